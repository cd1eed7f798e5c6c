/*
 * Runs one slot's download as a coroutine and hands the outcome to the reader. CallReset empties
 * the slot, the reader then sets an address and readyToLoad, and CallLoadYourPhoto uses that flag
 * up, so repeated calls start one download. A loaded image has the reader lay the column out
 * again, while a failed one goes to SlotFailed.
 */
#include "online/vibe/vibe_toon_image.h"

#include "online/common/web_image.h"
#include "online/vibe/vibe_webtoon.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::vibe {

void VibeToonImage::awake() {
    seq_ = 0;
    request_.reset();
    requested_ = false;
    if (!myRect) myRect = ui::rectOf(&gameObject());
}

void VibeToonImage::cancel() {
    if (seq_) stopSequence(seq_);
    seq_ = 0;
    if (request_) request_->cancel();
    request_.reset();
}

void VibeToonImage::CallReset() {
    cancel();
    loaded = false;
    readyToLoad = false;
    requested_ = false;
    if (ui::Image* img = myPhoto.get()) {
        img->sprite = nullptr;
        img->color = ui::theme().palette.surfaceAlt;
    }
    if (myLoading) myLoading->setActive(true);
}

void VibeToonImage::SetInfo(const std::string& theURL) { myURL = theURL; }

void VibeToonImage::CallLoadYourPhoto() {
    if (!readyToLoad || loaded || !gameObject().activeInHierarchy()) return;
    readyToLoad = false;
    requested_ = true;
    seq_ = startSequence(DownloadPhoto());
}

void VibeToonImage::CallHide() {
    cancel();
    readyToLoad = false;
    gameObject().setActive(false);
}

Task VibeToonImage::DownloadPhoto() {
    request_ = net::getImage(myURL);
    // The local copy outlives request_, which is reset below before the result is read.
    auto req = request_;
    co_await waitFor(req);
    request_.reset();
    if (req->isCancelled()) co_return;
    auto tex = online::textureOf(*req);
    VibeWebtoon* reader = wControl.get();
    if (!tex) {
        if (reader) reader->SlotFailed(myIDInPool, req->isHttpError() && req->status() == 404);
        co_return;
    }
    loaded = true;
    // Keeps the width and takes the image's proportions: 800 x 1200 pixels in a slot 400 wide give
    // a height of 600.
    if (ui::RectTransform* r = myRect.get()) r->setHeight(r->size().x * float(tex->height()) / float(tex->width()));
    online::showWhole(myPhoto.get(), tex);
    if (myLoading) myLoading->setActive(false);
    if (reader) reader->RebuildColumn();
}

}  // namespace ostrel::vibe
