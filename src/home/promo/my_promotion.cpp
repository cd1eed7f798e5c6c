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

std::string member(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Once a run: the service object lives across scenes.
void MyPromotion::start() {
    if (!tempSave::_AllGameAreUnlocked()) return;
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
    _NewsTitles.clear();
    _NewsLinks.clear();
    _NewsThumbs.clear();
    for (const auto& item : *items) {
        _NewsTitles.push_back(promo::withoutSiteSuffix(item.title));
        _NewsLinks.push_back(item.link);
        _NewsThumbs.push_back(promo::thumbnailOf(item.description));
    }
    if (_NewsTitles.empty()) return;
    _NewsPhotos.assign(_NewsTitles.size(), nullptr);
    _ShowNewsCount = 0;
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
    _CRAdCode.clear();
    _CRThumbLink.clear();
    _CRAndroid.clear();
    _CRiOS.clear();
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        _CRAdCode.push_back(member(e, "AdCode"));
        _CRThumbLink.push_back(member(e, "ImageLink"));
        _CRAndroid.push_back(member(e, "Android"));
        _CRiOS.push_back(member(e, "iOS"));
    }
    // An empty list has nothing to serve: it stays not ready.
    if (_CRAdCode.empty()) return;
    _CRPhotos.assign(_CRAdCode.size(), nullptr);
    _initedCross = true;
    _ShowCRCount = MyUtils::getSaveInt(_CRKeyShow, 0);
    if (_ShowCRCount < 0 || _ShowCRCount >= int(_CRAdCode.size())) _ShowCRCount = 0;
    loadCrossPhoto();
}

void MyPromotion::CallToShowPromotion(MyAd* theAd) {
    const int c = allShowCount;
    if (c > 0 && c % 3 == 0) {
        if (_initedCross) {
#if defined(__ANDROID__)
            const std::string& link = _CRAndroid[_ShowCRCount];
#else
            const std::string& link = _CRiOS[_ShowCRCount];
#endif
            if (theAd) theAd->ShowTheCross(_CRPhotos[_ShowCRCount], link);
            _ShowCRCount = (_ShowCRCount + 1) % int(_CRAdCode.size());
            MyUtils::updateSaveInt(_CRKeyShow, _ShowCRCount);
            loadCrossPhoto();
        }
    } else if (_initedNews) {
        const int i = _ShowNewsCount;
        if (!_NewsTitles[i].empty() && !_NewsLinks[i].empty() && theAd)
            theAd->ShowTheNews(_NewsPhotos[i], _NewsTitles[i], _NewsLinks[i]);
        _ShowNewsCount = (_ShowNewsCount + 1) % int(_NewsTitles.size());
        loadNewsPhoto();
    }
    ++allShowCount;
}

void MyPromotion::loadNewsPhoto() {
    _NewsPhotos[_ShowNewsCount] = nullptr;
    const std::string& address = _NewsThumbs[_ShowNewsCount];
    if (address.size() > 5) startSequence(loadPicture(address, true, _ShowNewsCount));
}

void MyPromotion::loadCrossPhoto() {
    _CRPhotos[_ShowCRCount] = nullptr;
    const std::string& address = _CRThumbLink[_ShowCRCount];
    if (address.size() > 5) startSequence(loadPicture(address, false, _ShowCRCount));
}

Task MyPromotion::loadPicture(std::string address, bool news, int index) {
    auto picture = net::getImage(address);
    co_await waitFor(picture);
    if (!picture->succeeded()) co_return;
    auto texture = render::Texture::fromBytes(std::vector<uint8_t>(picture->bytes().begin(), picture->bytes().end()));
    if (!texture) co_return;
    auto& slots = news ? _NewsPhotos : _CRPhotos;
    if (index < int(slots.size())) slots[index] = render::Sprite::whole(texture, address);
}

}  // namespace ostrel
