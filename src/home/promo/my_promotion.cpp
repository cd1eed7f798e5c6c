/*
 * Downloads news and promotions into parallel lists, where one index addresses the title, link and
 * picture of the same item. CallToShowPromotion hands the current item to a banner, steps that
 * list's index and starts fetching the picture for the next turn. Until a list is ready, its turns
 * leave the banner as it was.
 */
#include "home/promo/my_promotion.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/promo/my_ad.h"
#include "home/promo/news_text.h"
#include "platform/net/http.h"
#include "platform/net/rss.h"
#include "platform/net/url.h"
#include "platform/services/services.h"

namespace ostrel {
namespace {

// A missing key or a value of another type, such as a number, gives an empty string, so one odd
// field doesn't drop the entry.
std::string member(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<PromotionEntry> promotionEntries(const nlohmann::json& list) {
    std::vector<PromotionEntry> out;
    if (!list.is_array()) return out;
    for (const auto& e : list)
        if (e.is_object()) out.push_back({member(e, "AdCode"), member(e, "ImageLink"), member(e, "Android"), member(e, "iOS")});
    return out;
}

// Once a run: the service object lives across scenes.
void MyPromotion::start() {
    // When this returns early neither list is filled, and banners get no item.
    if (!tempSave::allGameAreUnlocked()) return;
    startSequence(downloadNews());
    startSequence(downloadPromotions());
}

Task MyPromotion::downloadNews() {
    auto feed = net::getText(services::newsFeed());
    co_await waitFor(feed);
    if (!feed->succeeded()) co_return;
    takeNewsFeed(feed->text());
}

void MyPromotion::takeNewsFeed(const std::string& rss) {
    auto items = net::parseRss(rss);
    if (!items) return;
    newsTitles.clear();
    newsLinks.clear();
    newsThumbs.clear();
    for (const auto& item : *items) {
        newsTitles.push_back(promo::withoutSiteSuffix(item.title));
        newsLinks.push_back(item.link);
        newsThumbs.push_back(promo::thumbnailOf(item.description));
    }
    if (newsTitles.empty()) return;
    // Sized to match the titles before loadNewsPhoto, which writes to a slot straight away.
    newsPhotos.assign(newsTitles.size(), nullptr);
    showNewsCount = 0;
    loadNewsPhoto();
    _initedNews = true;
}

Task MyPromotion::downloadPromotions() {
    auto list = net::getJson(services::promotionService() + "?action=GetMyAd&self=" + net::encodeComponent(mySelf));
    co_await waitFor(list);
    nlohmann::json j;
    if (!list->succeeded() || !net::parseJson(*list, j)) co_return;
    takePromotionList(j);
}

void MyPromotion::takePromotionList(const nlohmann::json& list) {
    if (!list.is_array()) return;
    crAdCode.clear();
    crThumbLink.clear();
    crAndroid.clear();
    cRiOS.clear();
    for (const auto& e : promotionEntries(list)) {
        crAdCode.push_back(e.adCode);
        crThumbLink.push_back(e.imageLink);
        crAndroid.push_back(e.android);
        cRiOS.push_back(e.iOS);
    }
    // An empty list has nothing to serve: it stays not ready.
    if (crAdCode.empty()) return;
    crPhotos.assign(crAdCode.size(), nullptr);
    _initedCross = true;
    showCRCount = MyUtils::getSaveInt(crKeyShow, 0);
    // The saved index may come from a longer list: a saved 5 with 4 entries restarts at 0. This
    // must precede loadCrossPhoto, which indexes with it.
    if (showCRCount < 0 || showCRCount >= int(crAdCode.size())) showCRCount = 0;
    loadCrossPhoto();
}

void MyPromotion::CallToShowPromotion(MyAd* theAd) {
    const int c = allShowCount;
    // Counts 0, 1 and 2 give news, 3 a promotion, 4 and 5 news, 6 a promotion.
    if (c > 0 && c % 3 == 0) {
        if (_initedCross) {
#if defined(__ANDROID__)
            const std::string& link = crAndroid[showCRCount];
#else
            const std::string& link = cRiOS[showCRCount];
#endif
            if (theAd) theAd->ShowTheCross(crPhotos[showCRCount], link);
            // Wraps at the end: with 4 entries, 3 goes to (3 + 1) % 4 = 0. The result is saved so
            // the next run continues from there.
            showCRCount = (showCRCount + 1) % int(crAdCode.size());
            MyUtils::updateSaveInt(crKeyShow, showCRCount);
            loadCrossPhoto();
        }
    } else if (_initedNews) {
        const int i = showNewsCount;
        // An item lacking a title or link is not shown, yet it still uses up this turn.
        if (!newsTitles[i].empty() && !newsLinks[i].empty() && theAd)
            theAd->ShowTheNews(newsPhotos[i], newsTitles[i], newsLinks[i]);
        showNewsCount = (showNewsCount + 1) % int(newsTitles.size());
        loadNewsPhoto();
    }
    // Counts requests, not items shown, so it also rises when nothing was ready.
    ++allShowCount;
}

void MyPromotion::loadNewsPhoto() {
    // Empties the slot first, so an item coming round again shows the banner's built look unless
    // its new download has finished.
    newsPhotos[showNewsCount] = nullptr;
    const std::string& address = newsThumbs[showNewsCount];
    if (address.size() > 5) startSequence(loadPicture(address, true, showNewsCount));
}

void MyPromotion::loadCrossPhoto() {
    crPhotos[showCRCount] = nullptr;
    const std::string& address = crThumbLink[showCRCount];
    if (address.size() > 5) startSequence(loadPicture(address, false, showCRCount));
}

// The address is taken by value because the coroutine outlives the caller's reference into the
// list. A picture that arrives after its item was served only fills the slot; the banner is not
// updated.
Task MyPromotion::loadPicture(std::string address, bool news, int index) {
    auto picture = net::getImage(address);
    co_await waitFor(picture);
    if (!picture->succeeded()) co_return;
    auto texture = render::Texture::fromBytes(std::vector<uint8_t>(picture->bytes().begin(), picture->bytes().end()));
    if (!texture) co_return;
    auto& slots = news ? newsPhotos : crPhotos;
    // The list may have been replaced by a shorter one during the download, so the index is
    // checked again.
    if (index < int(slots.size())) slots[index] = render::Sprite::whole(texture, address);
}

}  // namespace ostrel
