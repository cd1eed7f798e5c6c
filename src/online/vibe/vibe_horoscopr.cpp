#include "online/vibe/vibe_horoscopr.h"

#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel::vibe {

void VibeHoroscopr::awake() {
    downloadSeq_ = 0;
    downloads_ = 0;
    request_.reset();
}

void VibeHoroscopr::start() {
    if (feedLink.empty()) feedLink = services::horoscopeFeed();
    if (myContainer) myContainer->setActive(false);
}

bool VibeHoroscopr::downloading() const { return downloadSeq_ && sequenceRunning(downloadSeq_); }

void VibeHoroscopr::CallToShow() {
    if (myContainer) myContainer->setActive(true);
    for (auto* p : {&_CTNLoading, &_CTNPick, &_CTNResult})
        if (GameObject* o = p->get()) o->setActive(false);
    if (infoLoaded) {
        showGrid();
        return;
    }
    if (_CTNLoading) _CTNLoading->setActive(true);
    if (_LoadFailed) _LoadFailed->setActive(false);
    // A second opening while the feed comes waits for the same download.
    if (!downloading()) downloadSeq_ = startSequence(download());
}

Task VibeHoroscopr::download() {
    ++downloads_;
    request_ = net::getText(feedLink);
    auto req = request_;
    co_await waitFor(req);
    request_.reset();
    // An answer that is no RSS is a failure as much as no answer.
    auto texts = req->succeeded() ? readHoroscopes(req->text()) : std::nullopt;
    if (!texts) {
        // The loading panel stays; the next opening downloads again.
        if (_LoadFailed) _LoadFailed->setActive(true);
        co_return;
    }
    _Prophets = std::move(*texts);
    infoLoaded = true;
    if (_CTNLoading) _CTNLoading->setActive(false);
    for (int i = 0; i < kSignCount; ++i) {
        GameObject* item = _HITems[std::size_t(i)].get();
        if (!item) continue;
        if (auto* img = item->get<ui::Image>(); img && _ZodiacSigns[std::size_t(i)]) {
            img->sprite = _ZodiacSigns[std::size_t(i)];
            img->color = {1, 1, 1, 1};
        }
        if (GameObject* label = item->child(0))
            if (auto* t = label->get<ui::Text>()) t->text = _NamesOfSigns[std::size_t(i)];
    }
    showGrid();
}

void VibeHoroscopr::showGrid() {
    if (_CTNResult) _CTNResult->setActive(false);
    if (_CTNPick) _CTNPick->setActive(true);
}

void VibeHoroscopr::ItemPicked(int hid) {
    if (hid < 0 || hid >= kSignCount || !infoLoaded) return;
    auto k = std::size_t(hid);
    if (_CTNPick) _CTNPick->setActive(false);
    if (_CTNResult) _CTNResult->setActive(true);
    if (ui::Image* logo = _ZLogo.get()) {
        logo->sprite = _ZodiacSigns[k];
        logo->color = {1, 1, 1, _ZodiacSigns[k] ? 1.f : 0.f};
    }
    if (_ZName) _ZName->text = _NamesOfSigns[k];
    if (_ZBirth) _ZBirth->text = _BirthOfSigns[k];
    if (_ZContent) _ZContent->text = _Prophets[k];
}

void VibeHoroscopr::ClickBackToSigns() {
    if (infoLoaded) showGrid();
}

void VibeHoroscopr::ClickClose() {
    if (myContainer) myContainer->setActive(false);
}

}  // namespace ostrel::vibe
