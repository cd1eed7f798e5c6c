#include "core/widgets/auto_load_photo.h"

#include <vector>

#include "core/widgets/auto_ratio_photo.h"

namespace ostrel {

void AutoLoadPhoto::awake() {
    loadSeq_ = 0;
    request_.reset();
}

void AutoLoadPhoto::onEnable() {
    if (runOnEnable) CallToLoadPhoto(theURL, false);
}

bool AutoLoadPhoto::loading() const { return loadSeq_ && sequenceRunning(loadSeq_); }

void AutoLoadPhoto::CallToLoadPhoto(const std::string& theLink, bool andReshapeRatio) {
    reRatioAfterLoad = andReshapeRatio;
    // Another photo: nothing of the last one shows, or opens full size, while
    // this one loads or after it fails. The same one again keeps its picture.
    if (theLink != theURL) ClearPhoto();
    theURL = theLink;
    if (GameObject* f = ctnFail.get()) f->setActive(false);
    if (GameObject* l = ctnLoading.get()) l->setActive(true);
    reloadWhenTap = false;
    startLoad();
}

// One load at a time: a new one replaces the one in flight.
void AutoLoadPhoto::startLoad() {
    if (loadSeq_) stopSequence(loadSeq_);
    if (request_) request_->cancel();
    loadSeq_ = startSequence(load());
}

Task AutoLoadPhoto::load() {
    evWhenStart.invoke();
    request_ = net::getImage(theURL);
    auto req = request_;
    co_await waitFor(req);
    if (GameObject* l = ctnLoading.get()) l->setActive(false);
    std::shared_ptr<render::Texture> tex;
    if (req->succeeded()) {
        auto bytes = req->bytes();
        tex = render::Texture::fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                         net::limits().maxImageSide);
    }
    request_.reset();
    // Network and HTTP errors, and answers that are no picture, all fail.
    if (!tex) {
        evWhenLoadFail.invoke();
        reloadWhenTap = true;
        if (GameObject* f = ctnFail.get()) f->setActive(true);
        co_return;
    }
    showImage(tex);
    evWhenSuccess.invoke();
    if (GameObject* f = ctnFail.get()) f->setActive(false);
}

void AutoLoadPhoto::showImage(std::shared_ptr<render::Texture> tex) {
    theTexture2D = tex;
    loadSprite = render::Sprite::whole(tex);
    loadSprite->pivot = {0.5f, 0.5f};
    if (ui::Image* img = thePhoto.get()) {
        img->sprite = loadSprite;
        img->color = {1, 1, 1, 1};
    }
    if (reRatioAfterLoad)
        if (auto* fit = gameObject().get<AutoRatioPhoto>()) fit->ReshapeRatio(tex);
}

void AutoLoadPhoto::ClearPhoto() {
    theTexture2D.reset();
    loadSprite.reset();
    if (ui::Image* img = thePhoto.get()) {
        img->sprite = nullptr;
        img->color = {1, 1, 1, 0};
    }
}

void AutoLoadPhoto::CallToShowSprite(std::shared_ptr<render::Texture> nTXT, bool andReshapeRatio) {
    reRatioAfterLoad = andReshapeRatio;
    if (!nTXT) return;
    showImage(std::move(nTXT));
    evWhenSuccess.invoke();
    if (GameObject* f = ctnFail.get()) f->setActive(false);
    if (GameObject* l = ctnLoading.get()) l->setActive(false);
}

// The loading overlay is not shown again for a retry.
void AutoLoadPhoto::TapOnReload() {
    if (reloadWhenTap) startLoad();
}

void AutoLoadPhoto::ClickCallViewFull() {
    sendMessage(fullTargetOBJ.get(), viewFullMSG, theTexture2D, Receiver::Required);
}

}  // namespace ostrel
