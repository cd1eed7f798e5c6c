/*
 * Runs the horoscope panel as a switch between three views: loading, the grid of signs and one
 * sign's text. CallToShow opens the panel and starts the download sequence unless the texts are
 * there or on their way. When the sequence succeeds it stores the texts, dresses the grid and
 * shows it, and from then on infoLoaded lets the clicks move between grid and result. After a
 * failure infoLoaded stays false, so another CallToShow tries again.
 */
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
    // A link set beforehand wins over the service's default.
    if (feedLink.empty()) feedLink = services::horoscopeFeed();
    if (myContainer) myContainer->setActive(false);
}

bool VibeHoroscopr::downloading() const { return downloadSeq_ && sequenceRunning(downloadSeq_); }

void VibeHoroscopr::CallToShow() {
    if (myContainer) myContainer->setActive(true);
    for (auto* p : {&ctnLoading, &ctnPick, &ctnResult})
        if (GameObject* o = p->get()) o->setActive(false);
    if (infoLoaded) {
        showGrid();
        return;
    }
    if (ctnLoading) ctnLoading->setActive(true);
    if (loadFailed) loadFailed->setActive(false);
    // A second opening while the feed comes waits for the same download.
    if (!downloading()) downloadSeq_ = startSequence(download());
}

Task VibeHoroscopr::download() {
    ++downloads_;
    request_ = net::getText(feedLink);
    auto req = request_;
    // The local copy of the request is still read after request_ has been reset.
    co_await waitFor(req);
    request_.reset();
    // An answer that is no RSS is a failure as much as no answer.
    auto texts = req->succeeded() ? readHoroscopes(req->text()) : std::nullopt;
    if (!texts) {
        // The loading panel stays; the next opening downloads again.
        if (loadFailed) loadFailed->setActive(true);
        co_return;
    }
    prophets = std::move(*texts);
    infoLoaded = true;
    if (ctnLoading) ctnLoading->setActive(false);
    for (int i = 0; i < kSignCount; ++i) {
        GameObject* item = hiTems[std::size_t(i)].get();
        if (!item) continue;
        // Without a sprite the image keeps its colour, which the scene builder made fully
        // transparent.
        if (auto* img = item->get<ui::Image>(); img && zodiacSigns[std::size_t(i)]) {
            img->sprite = zodiacSigns[std::size_t(i)];
            img->color = {1, 1, 1, 1};
        }
        if (GameObject* label = item->child(0))
            if (auto* t = label->get<ui::Text>()) t->text = namesOfSigns[std::size_t(i)];
    }
    showGrid();
}

void VibeHoroscopr::showGrid() {
    if (ctnResult) ctnResult->setActive(false);
    if (ctnPick) ctnPick->setActive(true);
}

void VibeHoroscopr::ItemPicked(int hid) {
    // The range is checked before hid is used as an index into the sign arrays.
    if (hid < 0 || hid >= kSignCount || !infoLoaded) return;
    auto k = std::size_t(hid);
    if (ctnPick) ctnPick->setActive(false);
    if (ctnResult) ctnResult->setActive(true);
    if (ui::Image* logo = zLogo.get()) {
        logo->sprite = zodiacSigns[k];
        // A sign without a sprite gets alpha 0, as the image would otherwise show as a plain white
        // square.
        logo->color = {1, 1, 1, zodiacSigns[k] ? 1.f : 0.f};
    }
    if (zName) zName->text = namesOfSigns[k];
    if (zBirth) zBirth->text = birthOfSigns[k];
    if (zContent) zContent->text = prophets[k];
}

void VibeHoroscopr::ClickBackToSigns() {
    if (infoLoaded) showGrid();
}

// Only hides the panel; a running download goes on and its texts are ready at the next opening.
void VibeHoroscopr::ClickClose() {
    if (myContainer) myContainer->setActive(false);
}

}  // namespace ostrel::vibe
