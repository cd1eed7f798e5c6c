/*
 * Fills one gallery slot with a picture and passes taps on to the gallery's control.
 * CallLoadThumbnail drops the work in progress, then either shows the control's cached texture at
 * once or starts the loadThumbnail sequence. Both paths end in ShowThumbnail. The sequence id and
 * the request belong together: StopLoading ends both, so an earlier download cannot fill a slot
 * that has moved on to another photo.
 */
#include "online/gallery/glr_item.h"

#include "core/save/my_utils.h"
#include "online/common/web_image.h"
#include "online/gallery/glr_control.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::gallery {

void GLRItem::awake() {
    loadSeq_ = 0;
    request_.reset();
}

std::string GLRItem::thumbSide(int axis) const {
    if (!theThumbnail) return "0";
    Vec2 size = ui::rectOf(&theThumbnail->gameObject())->size();
    // Adding 0.5 before the cut to int rounds to nearest: 149.6 becomes 150.1 and gives "150".
    return std::to_string(int((axis == 0 ? size.x : size.y) + 0.5f));
}

void GLRItem::TapOnMe() {
    if (GLRControl* c = theControl.get()) c->AnItemClicked(myIDInGallery);
}

void GLRItem::StopLoading() {
    if (loadSeq_) stopSequence(loadSeq_);
    loadSeq_ = 0;
    if (request_) request_->cancel();
    request_.reset();
    runningLoadPhoto = false;
}

void GLRItem::CallLoadThumbnail(int thePID, const std::string& theLink) {
    StopLoading();
    if (theLink.empty()) {
        loadingPhotoID = -1;
        loadingThumbLink.clear();
        gameObject().setActive(false);
        return;
    }
    loadingPhotoID = thePID;
    loadingThumbLink = theLink;
    online::clearImage(theThumbnail.get());
    if (myLoadingSign) myLoadingSign->setActive(true);
    GLRControl* c = theControl.get();
    if (auto cached = c ? c->thumbnailOf(thePID) : nullptr) {
        ShowThumbnail(cached);
        return;
    }
    runningLoadPhoto = true;
    loadSeq_ = startSequence(loadThumbnail(thePID, theLink));
}

Task GLRItem::loadThumbnail(int pid, std::string link) {
    // The link is a by-value parameter because the coroutine outlives the call that started it.
    request_ = net::getImage(link);
    // The local copy keeps the request alive after request_ is reset below, since the texture is
    // still read from it.
    auto req = request_;
    co_await waitFor(req);
    request_.reset();
    runningLoadPhoto = false;
    auto tex = online::textureOf(*req);
    if (!tex) {
        // The loading sign stays; a tap still opens the photo itself.
        MyUtils::debugOnEditor("gallery: no thumbnail from " + link);
        co_return;
    }
    if (GLRControl* c = theControl.get()) c->keepThumbnail(pid, tex);
    ShowThumbnail(tex);
}

void GLRItem::ShowThumbnail(const std::shared_ptr<render::Texture>& tex) {
    ui::Image* img = theThumbnail.get();
    if (!img || !tex || tex->width() <= 0) return;
    online::showWhole(img, tex);
    float w = ui::rectOf(&gameObject())->size().x;
    // The width check above guards this division. A 400 by 300 texture in a slot 200 wide becomes
    // 200 by 150.
    ui::rectOf(&img->gameObject())->setSize({w, w * float(tex->height()) / float(tex->width())});
    if (myLoadingSign) myLoadingSign->setActive(false);
}

}  // namespace ostrel::gallery
