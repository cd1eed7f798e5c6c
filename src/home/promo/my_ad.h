// The banner placed in screens: each time it shows it asks the "MyPROMO"
// service for an item (news with its thumbnail and headline, or a promoted
// game's picture) and opens the item's link when tapped: the news site's
// pages in the in-app browser, anything else in the system browser.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class MyAd : public Behaviour<MyAd, "MyAd"> {
public:
    Ref<ui::Image> bannerGame;    // the promotion picture
    Ref<GameObject> bannerNews;   // the news layout
    Ref<ui::Image> newsThumb;
    Ref<ui::Text> newsTitls;
    Ref<GameObject> bannerNote;   // the small label ("Text" inside)
    bool iHaveLink = false;
    std::string myURL;

    // Harness: what the banner shows ("none", "news", "cross").
    std::string shownKind = "none";

    void awake() override;
    void onEnable() override;

    void ShowTheCross(std::shared_ptr<render::Sprite> thePhoto, const std::string& theLink);
    void ShowTheNews(std::shared_ptr<render::Sprite> thePhoto, const std::string& theTit, const std::string& theLink);
    void pickMe();

    template <class F>
    void fields(F& f) {
        f.field("myURL", myURL);
        f.field("iHaveLink", iHaveLink);
        f.field("shownKind", shownKind);
        f.refs(bannerGame, bannerNews, newsThumb, newsTitls, bannerNote);
    }

private:
    // The picture an image was built with, shown again when an item has none.
    struct Look {
        bool kept = false;
        std::shared_ptr<render::Sprite> sprite;
        Color color;
    };
    void clear();
    void showPicture(ui::Image* image, Look& built, std::shared_ptr<render::Sprite> photo);
    void setNote(const std::string& text);
    Task askForItem();

    Look builtGame_, builtThumb_;
};

}  // namespace ostrel
