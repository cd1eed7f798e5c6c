/*
 * Carries a reader from the chosen webtoon to a scrolling column of images. CallToShow fills both
 * chapter dropdowns, and WhenPickChap builds the slot pool on the first pick, then copies the
 * choice to the reading dropdown. WhenChangeChap takes the chapter from that dropdown, empties the
 * slots and gives them new addresses. Slots answer through RebuildColumn when an image is in and
 * through SlotFailed when it is not, which either ends the chapter or asks the user to try again.
 */
#include "online/vibe/vibe_webtoon.h"

#include "core/ads/ads_network.h"
#include "core/ads/vibe_ads.h"
#include "core/save/my_utils.h"
#include "online/vibe/vibe_lazy_load.h"
#include "online/vibe/vibe_toon_image.h"
#include "platform/render/display.h"
#include "platform/services/services.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/utility/dialogs.h"

namespace ostrel::vibe {

void VibeWebtoon::awake() {
    poolSeq_ = 0;
    dialogOpen_ = false;
}

void VibeWebtoon::start() {
    if (prefixLink.empty()) prefixLink = services::webtoonRoot();
    if (myContainer) myContainer->setActive(false);
}

// ---- Opening a webtoon and picking a chapter ----

void VibeWebtoon::CallToShow(int tid) {
    if (tid < 0 || tid >= kToonCount) return;
    readingID = tid;
    auto k = std::size_t(tid);
    if (myContainer) myContainer->setActive(true);
    if (ctnPickChap) ctnPickChap->setActive(true);
    for (auto* p : {&ctnRead, &ctnLoading})
        if (GameObject* o = p->get()) o->setActive(false);
    if (ui::Image* logo = toonLogo.get()) {
        logo->sprite = logoOfToon[k];
        logo->color = {1, 1, 1, logoOfToon[k] ? 1.f : 0.f};
    }
    if (toonDisplayName) toonDisplayName->text = nameOfToon[k];
    // Entry 0 is the prompt, so a dropdown's value is the chapter number itself and 0 means that
    // nothing is picked.
    std::vector<std::string> options = chapterOptions(numbOfChaps[k]);
    for (ui::Dropdown* d : {drPickChap.get(), drReadingChap.get()})
        if (d) {
            d->options = options;
            d->setValue(0, false);
        }
}

void VibeWebtoon::WhenPickChap() {
    if (!drPickChap || drPickChap->value() == 0) return;
    if (ctnPickChap) ctnPickChap->setActive(false);
    if (ctnRead) ctnRead->setActive(true);
    if (!createdImages) {
        // A pick made while the pool is being built starts no second one. CreatePool reads the
        // picker at its end, so the latest pick is the one that opens.
        if (!(poolSeq_ && sequenceRunning(poolSeq_))) poolSeq_ = startSequence(CreatePool());
        return;
    }
    goToPickedChapter();
}

Task VibeWebtoon::CreatePool() {
    if (ctnLoading) ctnLoading->setActive(true);
    // The clones are made in one go after this wait, with the loading panel already switched on.
    co_await endOfFrame();
    scrWidth = render::Display::canvasSize().x;
    GameObject* column = scrContent ? &scrContent->gameObject() : nullptr;
    std::vector<Ref<VibeToonImage>> slots;
    if (column && prfImage) {
        for (int i = 0; i < kPoolSize; ++i) {
            GameObject* o = prfImage->clone(column);
            o->setName("Image" + std::to_string(i));
            ui::rectOf(o)->setSize({scrWidth, kSlotHeight});
            auto* slot = o->get<VibeToonImage>();
            // The prefab must carry a VibeToonImage. Addresses go by position in poolImages and
            // failures by myIDInPool, and the two agree as long as no clone is skipped.
            if (!slot) continue;
            slot->myIDInPool = i;
            slot->wControl = this;
            slots.emplace_back(slot);
        }
    }
    // Copied first, because the next line moves the local list into the trigger area.
    poolImages = slots;
    if (VibeLazyLoad* trigger = objTrigger.get()) trigger->Watch(std::move(slots));
    createdImages = true;
    if (ctnLoading) ctnLoading->setActive(false);
    goToPickedChapter();
}

// The reading picker goes through 0 so that its change always fires, also
// for the chapter already open.
void VibeWebtoon::goToPickedChapter() {
    ui::Dropdown* reading = drReadingChap.get();
    if (!reading || !drPickChap) return;
    reading->setValue(0, false);
    reading->setValue(drPickChap->value(), true);
}

// ---- A chapter ----

void VibeWebtoon::WhenChangeChap() {
    ui::Dropdown* reading = drReadingChap.get();
    int c = reading ? reading->value() : 0;
    // The prompt entry opens nothing and leaves the current chapter as it is. goToPickedChapter
    // passes through it on the way to the real value.
    if (c == 0) return;
    chapter_ = c;
    // "Try again" reopens this chapter, whichever way it was reached.
    if (drPickChap) drPickChap->setValue(c, false);

    // 1. Nothing of the last chapter shows.
    if (GameObject* t = objTrigger ? &objTrigger->gameObject() : nullptr) t->setActive(false);
    for (auto& s : poolImages)
        if (VibeToonImage* slot = s.get()) slot->gameObject().setActive(false);
    if (scrView) scrView->setVerticalNormalizedPosition(1);
    if (pnPickChap) pnPickChap->setActive(false);

    // 2. Every slot empty, at the column's width; its old download cancelled.
    for (auto& s : poolImages)
        if (VibeToonImage* slot = s.get()) {
            // Loaded images have changed their slots' heights, so each slot goes back to the
            // placeholder size.
            if (ui::RectTransform* r = slot->myRect.get()) r->setSize({scrWidth, kSlotHeight});
            slot->wControl = this;
            slot->CallReset();
            // Must come before step 3, since CallLoadYourPhoto does nothing on a slot that is
            // inactive in the hierarchy.
            slot->gameObject().setActive(true);
        }
    RebuildColumn();

    // 3. Addresses; the first few load at once.
    const std::string& folder = prefixFolders[std::size_t(readingID)];
    for (std::size_t k = 0; k < poolImages.size(); ++k)
        if (VibeToonImage* slot = poolImages[k].get()) {
            // Images count from 1 and slots from 0: slot 4 of chapter 7 asks for
            // "chap007/image-005.jpg" in the webtoon's folder.
            slot->SetInfo(toonImageAddress(prefixLink, folder, c, int(k) + 1));
            slot->readyToLoad = true;
            // With the default of 3, slots 0 to 2 start here. The others keep readyToLoad set, so
            // a later CallLoadYourPhoto can still start them.
            if (int(k) < amountLoadImmediately) slot->CallLoadYourPhoto();
        }

    // 4. The trigger area and the chapter buttons.
    if (GameObject* t = objTrigger ? &objTrigger->gameObject() : nullptr) t->setActive(true);
    int last = numbOfChaps[std::size_t(readingID)];
    // The ends of the webtoon hide a button: with 15 chapters, chapter 1 has no previous and
    // chapter 15 no next.
    if (btnPrev) btnPrev->setActive(c > 1);
    if (btnNext) btnNext->setActive(c < last);

    // 5. Every third chapter of the visit offers an interstitial.
    if (VibeAds* service = ads.get()) service->CheckToShowAd();
}

void VibeWebtoon::ClickChangeChap(bool toNext) {
    ui::Dropdown* reading = drReadingChap.get();
    if (!reading || reading->options.empty()) return;
    int v = reading->value() + (toNext ? 1 : -1);
    // With 15 chapters the values run from 0 to 15, so next at 15 stays at 15. The check below
    // then leaves the dropdown alone and the chapter is not loaded again.
    v = std::clamp(v, 0, int(reading->options.size()) - 1);
    if (v != reading->value()) reading->setValue(v, true);
}

void VibeWebtoon::ClickCloseReader() {
    // Cancels running downloads and lets go of the images. The slots themselves stay, and
    // createdImages remains true, so the next pick skips CreatePool.
    for (auto& s : poolImages)
        if (VibeToonImage* slot = s.get()) slot->CallReset();
    chapter_ = 0;
    if (myContainer) myContainer->setActive(false);
}

void VibeWebtoon::RebuildColumn() {
    if (scrContent) ui::rebuildLayout(&scrContent->gameObject());
}

// ---- Failures ----

// Only a missing image ends the chapter, and only past the first few; any
// other failure is a connection problem.
void VibeWebtoon::SlotFailed(int slot, bool notFound) {
    // A 404 from slot 5 ends the chapter after images 1 to 5. A 404 from slot 4, or a status 500
    // from slot 7, opens the dialog.
    if (notFound && slot >= kFirstEndingSlot) {
        endChapterAt(slot);
        return;
    }
    showConnectionError();
}

void VibeWebtoon::endChapterAt(int slot) {
    // Starts at the reporting slot and runs to the end of the pool. Later slots still downloading
    // are cancelled by CallHide, so they report no failures of their own for this chapter.
    for (std::size_t k = std::size_t(std::max(slot, 0)); k < poolImages.size(); ++k)
        if (VibeToonImage* s = poolImages[k].get()) s->CallHide();
    RebuildColumn();
}

// One dialog at a time: slots that fail together ask once.
void VibeWebtoon::showConnectionError() {
    if (dialogOpen_) return;
    dialogOpen_ = true;
    // The answer may come after the reader is gone, so the callback holds a Ref and checks it
    // before use.
    Ref<VibeWebtoon> self(this);
    utility::Dialogs::show("Connection Error", "Fail to load photo", {"Try again", "Quit"}, [self](int b) {
        VibeWebtoon* w = self.get();
        if (!w) return;
        // Cleared before the chapter is reopened, so that a new failure can ask again.
        w->dialogOpen_ = false;
        if (b == 0)
            w->WhenPickChap();
        else
            MyUtils::toHome();
    });
}

std::string VibeWebtoon::requestedSlots() const {
    std::string out;
    for (const auto& s : poolImages)
        if (const VibeToonImage* slot = s.get(); slot && slot->requested())
            out += (out.empty() ? "" : ",") + std::to_string(slot->myIDInPool);
    return out;
}

}  // namespace ostrel::vibe
