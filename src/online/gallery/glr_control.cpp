/*
 * Drives a visit to the gallery. start() reads the list, sets up the pages and fills the slots; a
 * tap goes to openPhoto, which shows a cached photo or starts loadPhoto, and both ways end in
 * showFullPhoto. A photo's id is its index in the links, thumbnails and caches, so these must keep
 * the same order and length. A slot is a position on the current page, and pIDOfCurrentPage turns
 * it into an id. One photo load is tracked at a time, and stopPhotoLoad ends it before another
 * photo opens or the view closes.
 */
#include "online/gallery/glr_control.h"

#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "online/common/web_image.h"
#include "online/gallery/gallery_list.h"
#include "online/gallery/glr_item.h"
#include "platform/render/display.h"
#include "platform/services/services.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/gallery.h"

namespace ostrel::gallery {

using utility::Dialogs;

void GLRControl::awake() {
    photoSeq_ = 0;
    photoRequest_.reset();
}

std::string GLRControl::pageOptions() const { return std::to_string(pDropdown ? pDropdown->options.size() : 0); }

std::string GLRControl::fullPhotoSide(int axis) const {
    if (!fullPhoto) return "0";
    // Measures the image's rectangle on the canvas, not the texture's pixels.
    Vec2 size = ui::rectOf(&fullPhoto->gameObject())->size();
    return std::to_string(int((axis == 0 ? size.x : size.y) + 0.5f));
}

void GLRControl::start() {
    SetUp();
    SetUpPages();
}

// ---- Set-up and pages ----

void GLRControl::SetUp() {
    for (int i = 0; i < iAmountPerPage; ++i)
        if (GLRItem* item = giTems[std::size_t(i)].get()) {
            item->myIDInGallery = i;
            item->theControl = this;
        }
    // The large photo takes 90% of the canvas width; showFullPhoto derives the height from it.
    wForFullPhoto = render::Display::canvasSize().x * 0.9f;
    if (costDisplay) costDisplay->text = std::to_string(costDownload);
    if (FlowerManager* fm = fManager.get()) fm->CheckCollect();

    GalleryList list = readGalleryList();
    pLinks.clear();
    pThumbs.clear();
    // Empty addresses are kept as they are instead of being skipped, so the index still equals the
    // photo id.
    for (const auto& a : list.photos) pLinks.push_back(a.empty() ? a : services::webPhoto(a));
    for (const auto& a : list.thumbnails) pThumbs.push_back(a.empty() ? a : services::webPhoto(a));
    totalPhotoOnline = int(pLinks.size());
    // All three panels are hidden first; SetUpPages then turns the gallery on.
    for (auto* p : {&loading, &ctnGallery, &ctnPhoto})
        if (GameObject* o = p->get()) o->setActive(false);
}

void GLRControl::SetUpPages() {
    totalPages = pagesFor(totalPhotoOnline, iAmountPerPage);
    // The options are the pages, whole: a second set-up (after "Try again")
    // must not add them again.
    if (ui::Dropdown* d = pDropdown.get()) {
        d->options.clear();
        for (int p = 1; p <= totalPages; ++p) d->options.push_back("Page " + std::to_string(p));
    }
    // Emptying the caches makes a retry fetch everything anew. All three get one entry per photo,
    // and validId, which tests loadedPhoto's size, also vouches for pLinks and photoBytes_.
    loadedThumbs.assign(std::size_t(totalPhotoOnline), nullptr);
    loadedPhoto.assign(std::size_t(totalPhotoOnline), nullptr);
    photoBytes_.assign(std::size_t(totalPhotoOnline), std::string());
    if (loading) loading->setActive(false);
    if (ctnGallery) ctnGallery->setActive(true);
    if (ui::Dropdown* d = pDropdown.get())
        d->setValue(0, false);
    LoadANewPage();
}

// Refills the slots for the page chosen in the dropdown, or page 0 without one.
void GLRControl::LoadANewPage() {
    int page = pDropdown ? pDropdown->value() : 0;
    for (int i = 0; i < iAmountPerPage; ++i) {
        int id = photoIdAt(totalPhotoOnline, iAmountPerPage, page, i);
        pIDOfCurrentPage[std::size_t(i)] = id;
        GLRItem* item = giTems[std::size_t(i)].get();
        if (!item) continue;
        std::string link = id >= 0 && id < int(pThumbs.size()) ? pThumbs[std::size_t(id)] : std::string();
        // On the last page the slots past id 0 get a negative id and an empty link. This loop just
        // switches slots on; the previous and next logic takes an inactive slot to mean there is
        // no photo.
        if (id >= 0) item->gameObject().setActive(true);
        item->CallLoadThumbnail(id, link);
    }
}

std::shared_ptr<render::Texture> GLRControl::thumbnailOf(int id) const {
    return id >= 0 && id < int(loadedThumbs.size()) ? loadedThumbs[std::size_t(id)] : nullptr;
}

void GLRControl::keepThumbnail(int id, std::shared_ptr<render::Texture> tex) {
    // An id out of range is dropped silently, so the slots need no check of their own.
    if (id >= 0 && id < int(loadedThumbs.size())) loadedThumbs[std::size_t(id)] = std::move(tex);
}

// ---- The large view ----

void GLRControl::AnItemClicked(int iid) { openPhoto(iid); }

// Resets the view to its loading state before looking at the cache, so the previous photo is never
// left under the new one. Both the slot, for previous and next, and the id, for loading and
// saving, are recorded here.
void GLRControl::openPhoto(int slot) {
    if (slot < 0 || slot >= iAmountPerPage) return;
    stopPhotoLoad();
    currentFullPhotoOrder = slot;
    online::clearImage(fullPhoto.get());
    if (ldSign) ldSign->setActive(true);
    if (btnSave) btnSave->setActive(false);  // offered once the photo is there
    GLRItem* next = slot + 1 < iAmountPerPage ? giTems[std::size_t(slot + 1)].get() : nullptr;
    // Photos fill a page from slot 0 without gaps, so looking at the next slot is enough; the last
    // slot has no next, as jumping stays within the page.
    if (btnNext) btnNext->setActive(next && next->gameObject().activeSelf());
    if (btnPrev) btnPrev->setActive(slot > 0);
    if (ctnPhoto) ctnPhoto->setActive(true);

    int id = pIDOfCurrentPage[std::size_t(slot)];
    idOfDisplayingFullPhoto = id;
    if (!validId(id)) return;
    if (auto cached = loadedPhoto[std::size_t(id)]) {
        showFullPhoto(cached);
        return;
    }
    photoSeq_ = startSequence(loadPhoto(id));
}

Task GLRControl::loadPhoto(int id) {
    photoRequest_ = net::getImage(pLinks[std::size_t(id)]);
    // The local copy keeps the request alive across the wait, since stopPhotoLoad may reset the
    // member meanwhile.
    auto req = photoRequest_;
    co_await waitFor(req);
    photoRequest_.reset();
    // A cancelled load ends quietly; without this test it would go on to the network error dialog.
    if (req->isCancelled()) co_return;
    auto tex = online::textureOf(*req);
    if (!tex) {
        showNetworkError();
        co_return;
    }
    loadedPhoto[std::size_t(id)] = tex;
    // The original bytes are kept next to the texture because saving writes them to the device as
    // they came.
    photoBytes_[std::size_t(id)] = std::string(req->text());
    // Only the photo still open is shown; one that arrives after the player
    // moved on stays in the cache.
    if (id == idOfDisplayingFullPhoto && ctnPhoto && ctnPhoto->activeSelf()) showFullPhoto(tex);
}

void GLRControl::showFullPhoto(const std::shared_ptr<render::Texture>& tex) {
    ui::Image* img = fullPhoto.get();
    // The width test protects the division below.
    if (!img || !tex || tex->width() <= 0) return;
    online::showWhole(img, tex);
    ui::rectOf(&img->gameObject())
        ->setSize({wForFullPhoto, wForFullPhoto * float(tex->height()) / float(tex->width())});
    if (ldSign) ldSign->setActive(false);
    if (btnSave) btnSave->setActive(true);
}

// Stops the waiting sequence before cancelling its request. Can be called with nothing running.
void GLRControl::stopPhotoLoad() {
    if (photoSeq_) stopSequence(photoSeq_);
    photoSeq_ = 0;
    if (photoRequest_) photoRequest_->cancel();
    photoRequest_.reset();
}

void GLRControl::ClickJumpToOtherPhoto(bool toNext) {
    int slot = currentFullPhotoOrder + (toNext ? 1 : -1);
    if (slot < 0 || slot >= iAmountPerPage) return;
    GLRItem* item = giTems[std::size_t(slot)].get();
    // The buttons are hidden at the ends, but the bounds and the slot are checked again here.
    if (!item || !item->gameObject().activeSelf()) return;
    openPhoto(slot);
}

void GLRControl::ClickCloseFullPhoto() {
    stopPhotoLoad();
    // With the id at -1 ClickDownloadPhoto has nothing to save and returns before taking coins.
    idOfDisplayingFullPhoto = -1;
    if (ctnPhoto) ctnPhoto->setActive(false);
}

void GLRControl::showNetworkError() {
    Ref<GLRControl> self(this);
    Dialogs::show("Connection Error", "Fail to load photos", {"Try again", "Quit"}, [self](int b) {
        GLRControl* c = self.get();
        if (!c) return;
        if (b == 0) {
            // The view is closed first, which ends any load before SetUpPages replaces the caches
            // it writes to.
            c->ClickCloseFullPhoto();
            c->SetUpPages();
        } else {
            c->QuitToHome();
        }
    });
}

// ---- Saving ----

void GLRControl::ClickDownloadPhoto() {
    int id = idOfDisplayingFullPhoto;
    // Checked before SpendCash, so no coins are taken while the photo is still loading.
    if (!validId(id) || !loadedPhoto[std::size_t(id)]) return;  // nothing to save yet
    FlowerManager* fm = fManager.get();
    if (!fm || !fm->SpendCash(costDownload)) return;
    const std::string& bytes = photoBytes_[std::size_t(id)];
    auto saved = utility::saveBytesToGallery(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                             "Ostrel " + std::to_string(id) + ".jpg");
    if (saved) {
        Dialogs::show("Successful", "Saved in your gallery", {"OK"});
        ClickCloseFullPhoto();
    } else {
        Dialogs::show("Error", "Got error when saving photo. Please try again", {"OK"});
    }
}

// Stops the slots' thumbnail loads and the large photo's load before leaving the scene.
void GLRControl::QuitToHome() {
    for (auto& item : giTems)
        if (GLRItem* i = item.get()) i->StopLoading();
    stopPhotoLoad();
    MyUtils::toHome();
}

}  // namespace ostrel::gallery
