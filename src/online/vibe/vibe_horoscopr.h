// The horoscope panel of the "Vibe" scene: on first opening it downloads
// the horoscope feed once, files each item under its sign and shows the
// grid of the twelve signs; a picked sign shows its logo, name, dates and
// text. The texts are kept for the visit.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "online/vibe/horoscope_feed.h"
#include "platform/engine/object.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace ostrel::ui {
class Image;
class Text;
}

namespace ostrel::vibe {

class VibeHoroscopr : public Behaviour<VibeHoroscopr, "VibeHoroscopr"> {
public:
    Ref<GameObject> myContainer;
    Ref<GameObject> ctnLoading, ctnPick, ctnResult;
    std::array<Ref<GameObject>, kSignCount> hiTems;  // an image with a label as its first child
    std::array<std::shared_ptr<render::Sprite>, kSignCount> zodiacSigns;
    Ref<ui::Image> zLogo;
    Ref<ui::Text> zName, zBirth, zContent;
    // On the loading panel: what went wrong, and a button to try again.
    Ref<GameObject> loadFailed;
    std::array<std::string, kSignCount> prophets;
    bool infoLoaded = false;
    std::string feedLink;  // default: the services' horoscope feed

    void awake() override;
    void start() override;

    void CallToShow();
    void ItemPicked(int hid);
    void ClickBackToSigns();
    void ClickClose();

    bool downloading() const;

    template <class F>
    void fields(F& f) {
        f.field("infoLoaded", infoLoaded);
        f.field("feedLink", feedLink);
        f.computed("downloading", [this] { return std::string(downloading() ? "true" : "false"); });
        f.computed("downloads", [this] { return std::to_string(downloads_); });
        f.refs(myContainer, ctnLoading, ctnPick, ctnResult, hiTems, zLogo, zName, zBirth, zContent,
               loadFailed);
    }

private:
    Task download();
    void showGrid();
    SequenceId downloadSeq_ = 0;
    int downloads_ = 0;  // feed requests made in this visit
    net::RequestPtr request_;
};

}  // namespace ostrel::vibe
