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
    Ref<GameObject> _CTNLoading, _CTNPick, _CTNResult;
    std::array<Ref<GameObject>, kSignCount> _HITems;  // an image with a label as its first child
    std::array<std::shared_ptr<render::Sprite>, kSignCount> _ZodiacSigns;
    Ref<ui::Image> _ZLogo;
    Ref<ui::Text> _ZName, _ZBirth, _ZContent;
    // On the loading panel: what went wrong, and a button to try again.
    Ref<GameObject> _LoadFailed;
    std::array<std::string, kSignCount> _Prophets;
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
        f.refs(myContainer, _CTNLoading, _CTNPick, _CTNResult, _HITems, _ZLogo, _ZName, _ZBirth, _ZContent,
               _LoadFailed);
    }

private:
    Task download();
    void showGrid();
    SequenceId downloadSeq_ = 0;
    int downloads_ = 0;  // feed requests made in this visit
    net::RequestPtr request_;
};

}  // namespace ostrel::vibe
