// The app's own banner service, on the persistent "MyPROMO" object: at
// start (once a run, when the catalogue is unlocked) it downloads the news
// feed and the promotion list, then serves one item each time a banner
// shows: news, news, news, promotion, news, news, promotion, ... Pictures
// are fetched one ahead of the item that will show them. Every download
// failure is silent.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"

namespace ostrel {

class MyAd;

// One entry of the promotion service's list; a field that is absent or no
// text reads as empty.
struct PromotionEntry {
    std::string adCode, imageLink, android, iOS;
};
// The entries of the list (an array of objects); anything else is skipped.
std::vector<PromotionEntry> promotionEntries(const nlohmann::json& list);

class MyPromotion : public Behaviour<MyPromotion, "MyPromotion"> {
public:
    int allShowCount = 0;
    std::vector<std::string> newsTitles, newsLinks, newsThumbs;
    std::vector<std::shared_ptr<render::Sprite>> newsPhotos;
    int showNewsCount = 0;
    bool _initedNews = false;
    std::vector<std::string> crAdCode, crThumbLink, crAndroid, cRiOS;
    std::vector<std::shared_ptr<render::Sprite>> crPhotos;
    int showCRCount = 0;
    bool _initedCross = false;
    std::string mySelf = "ostrelzori";
    static inline const std::string crKeyShow = "CrossPromotionShowCount";
    void start() override;

    // Serves the next item into a banner.
    void CallToShowPromotion(MyAd* theAd);

    // The downloaded lists, taken in (the downloads call these).
    void takeNewsFeed(const std::string& rss);
    void takePromotionList(const nlohmann::json& list);


    template <class F>
    void fields(F& f) {
        f.computed("newsCount", [this] { return std::to_string(newsTitles.size()); });
        f.computed("crossCount", [this] { return std::to_string(crAdCode.size()); });
        f.field("allShowCount", allShowCount);
        f.field("_ShowNewsCount", showNewsCount);
        f.field("_ShowCRCount", showCRCount);
        f.field("_initedNews", _initedNews);
        f.field("_initedCross", _initedCross);
    }
private:
    Task downloadNews();
    Task downloadPromotions();
    void loadNewsPhoto();
    void loadCrossPhoto();
    Task loadPicture(std::string address, bool news, int index);
};

}  // namespace ostrel
