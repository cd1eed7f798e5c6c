// The banner service and the banner: the feed's titles and thumbnails, the
// rotation of news and promotions, the stored promotion index, and taps.
#include <gtest/gtest.h>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/promo/banner.h"
#include "home/promo/my_ad.h"
#include "home/promo/my_promotion.h"
#include "home/promo/news_text.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"
#include "platform/render/texture.h"
#include "platform/services/services.h"
#include "platform/utility/browser.h"

namespace ostrel {
namespace {

// The suffix is a space, the long dash, a space and the site's name, and it has to match exactly
// at the end. A title that is nothing but the suffix becomes empty, which the service treats as an
// item without a headline.
TEST(NewsText, TheSiteSuffixIsRemovedFromTheEndOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ostrel win Best Group Performance \u2013 Quillet", "Ostrel win Best Group Performance"},
        {"Ostrel win Best Group Performance", "Ostrel win Best Group Performance"},
        {"Quillet \u2013 Quillet talks", "Quillet \u2013 Quillet talks"},
        {"A - Quillet", "A - Quillet"},  // a hyphen is not the site's dash
        {" \u2013 Quillet", ""},
    };
    for (const auto& [title, shown] : cases) EXPECT_EQ(promo::withoutSiteSuffix(title), shown) << title;
}

// The address is what stands in quotes, single or double, between src and a class that follows it.
// It needs at least 10 characters: 9 give no thumbnail, 10 do. A class that comes before the
// picture does not count.
TEST(NewsText, TheThumbnailIsCutFromTheDescription) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<p><img src="http://n.test/t0.jpg" class="wp-post-image" alt="" /></p>)", "http://n.test/t0.jpg"},
        {R"(<img width="4" src='https://a.b/c/d.png' class="x">)", "https://a.b/c/d.png"},
        {R"(<img src="a/b.jpg" class="x">)", ""},       // 7 characters: no thumbnail
        {R"(<img src="abcdefghi" class="x">)", ""},      // 9
        {R"(<img src="abcdefghij" class="x">)", "abcdefghij"},  // 10
        {R"(<p>No picture today.</p>)", ""},
        {R"(<img src="http://n.test/t0.jpg">)", ""},    // no class
        {R"(<b class="x">a</b><img src="http://n.test/t0.jpg">)", ""},  // out of order
    };
    for (const auto& [description, thumb] : cases) EXPECT_EQ(promo::thumbnailOf(description), thumb) << description;
}

// The titles carry the site suffix, so a test that reads "News 0" from the banner also proves that
// it was removed. The img tag is escaped because it is text inside the XML, and becomes markup
// again once the feed is parsed.
std::string feed(int items) {
    std::string x = "<rss version=\"2.0\"><channel><title>Quillet</title>";
    for (int i = 0; i < items; ++i)
        x += "<item><title>News " + std::to_string(i) + " \u2013 Quillet</title><link>https://quillet.test/a/" +
             std::to_string(i) + "</link><description>&lt;img src=\"http://127.0.0.1:9/t" + std::to_string(i) +
             ".jpg\" class=\"x\"&gt;</description></item>";
    return x + "</channel></rss>";
}

// Each entry has a different link per platform, so the link on the banner tells both which entry
// was taken and which platform's link was chosen. The inner braces turn into one JSON object per
// entry, as each pair starts with a string.
nlohmann::json promotions(int n) {
    auto a = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        const std::string c = "game" + std::to_string(i);
        a.push_back({{"AdCode", c}, {"ImageLink", "http://127.0.0.1:9/" + c + ".png"},
                     {"Android", "https://store.test/android/" + c}, {"iOS", "https://store.test/ios/" + c},
                     {"Other", 1}});
    }
    return a;
}

class PromoTest : public ::testing::Test {
protected:
    // The service is created before the banner, so the banner can find it when it asks for its
    // first item. That first request finds no lists but is counted, so tests start with
    // allShowCount at 1.
    void SetUp() override {
        World::get().reset();
        prefs::setCurrent(prefs::inMemory());
        services::configure("http://127.0.0.1:9");
        utility::setBrowserLauncher([this](const std::string& url, bool inApp) { opened.push_back({url, inApp}); });
        promo = GameObject::create(tempSave::promoObjectName)->add<MyPromotion>();
        banner = home::buildBanner(nullptr);
        ad = banner->get<MyAd>();
        frames(2);  // the banner took its first item: none was ready
    }
    // Pending requests are cancelled before the world and its components go. The launcher is taken
    // back because its lambda holds a pointer to this fixture.
    void TearDown() override {
        net::cancelAll();
        utility::setBrowserLauncher(nullptr);
        World::get().reset();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Hides and shows the banner, as a screen change does; what it shows.
    std::string showAgain() {
        // The banner takes a new item each time it becomes active, so one call uses up one turn of
        // the rotation. The frame in between lets the hiding take effect first.
        banner->setActive(false);
        frames();
        banner->setActive(true);
        frames(2);
        if (ad->shownKind == "news") return ad->newsTitls->text;
        if (ad->shownKind == "cross") return ad->myURL;
        return "none";
    }
    // These belong to the world, not to the fixture, and are valid until TearDown resets it.
    MyPromotion* promo = nullptr;
    GameObject* banner = nullptr;
    MyAd* ad = nullptr;
    std::vector<std::pair<std::string, bool>> opened;
};

TEST_F(PromoTest, BannersOfARunAreNewsNewsNewsThenAPromotion) {
    EXPECT_EQ(promo->allShowCount, 1);
    EXPECT_EQ(ad->shownKind, "none");
    // The turn is chosen by this count: a multiple of 3 above zero is a promotion, the rest are
    // news. Starting from 0, counts 0 to 2 are news, 3 is a promotion, 4 and 5 are news and 6 is a
    // promotion. Three news in a row thus come only at the start.
    promo->allShowCount = 0;  // as if the lists had come before the first banner
    // The stored index has to be there before the list arrives, because that is when it is read
    // and checked.
    MyUtils::updateSaveInt("CrossPromotionShowCount", 1);
    promo->takeNewsFeed(feed(8));
    promo->takePromotionList(promotions(3));
    ASSERT_TRUE(promo->_initedNews && promo->_initedCross);
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) seen.push_back(showAgain());
    EXPECT_EQ(seen, (std::vector<std::string>{"News 0", "News 1", "News 2", "https://store.test/ios/game1", "News 3",
                                              "News 4", "https://store.test/ios/game2"}));
    // The promotions began at the stored 1, so game1 and game2 were shown. The next index, 3,
    // equals the size of the list and is stored as 0, which is why game0 follows below.
    EXPECT_EQ(MyUtils::getSaveInt("CrossPromotionShowCount", -1), 0);
    EXPECT_EQ(showAgain(), "News 5");
    EXPECT_EQ(showAgain(), "News 6");
    EXPECT_EQ(showAgain(), "https://store.test/ios/game0");
}

TEST_F(PromoTest, AStoredIndexBeyondTheListStartsAtTheFirstEntry) {
    // 5 does not fit a list of three, so the index falls back to 0 as the list is taken. Count 3
    // is a promotion turn: it shows game0 and stores 1.
    MyUtils::updateSaveInt("CrossPromotionShowCount", 5);
    promo->takePromotionList(promotions(3));
    EXPECT_EQ(promo->showCRCount, 0);
    promo->allShowCount = 3;
    EXPECT_EQ(showAgain(), "https://store.test/ios/game0");
    EXPECT_EQ(MyUtils::getSaveInt("CrossPromotionShowCount", -1), 1);
}

// An object, an empty array, text that is no XML and a feed without items all leave their list
// unready. Turns are counted all the same: 1 from the set-up and 4 here make 5.
TEST_F(PromoTest, ListsThatAreNoListsLeaveTheBannerEmpty) {
    promo->takePromotionList(nlohmann::json::object());
    promo->takePromotionList(nlohmann::json::array());
    EXPECT_FALSE(promo->_initedCross);
    promo->takeNewsFeed("not xml");
    promo->takeNewsFeed("<rss><channel></channel></rss>");
    EXPECT_FALSE(promo->_initedNews);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(showAgain(), "none");
    EXPECT_EQ(promo->allShowCount, 5);
    EXPECT_FALSE(banner->find("_BannerNews")->activeSelf());
    EXPECT_FALSE(banner->find("_BannerGame")->activeSelf());
    EXPECT_FALSE(banner->find("_BannerNote")->activeSelf());
}

TEST_F(PromoTest, ANewsItemWithoutAHeadlineIsSkippedButCounted) {
    promo->takeNewsFeed("<rss><channel><item><title></title><link>https://q.test/0</link></item>"
                        "<item><title>B</title><link>https://q.test/1</link></item></channel></rss>");
    // 4 and 5 are both news turns, so the two calls below take the two news items one after the
    // other. The empty one moves the index from 0 to 1 and shows nothing; B moves it to 2, the
    // size of the list, and so back to 0.
    promo->allShowCount = 4;
    EXPECT_EQ(showAgain(), "none");
    EXPECT_EQ(promo->showNewsCount, 1);
    EXPECT_EQ(showAgain(), "B");
    EXPECT_EQ(promo->showNewsCount, 0);
}

TEST_F(PromoTest, TapsOpenTheNewsSiteInTheAppAndOtherLinksOutside) {
    const std::string site = services::newsSite();
    const std::pair<std::string, int> cases[] = {
        {site + "/article/3", 1},                 // in-app
        {"https://store.test/ios/game0", 2},      // system browser
        {site + ".evil.test/x", 2},               // only the site itself stays in the app
        {"http://a.bc", 0},                       // 11 characters: opened
        {"http://a.b", 0},                        // 10 characters: nothing
        {"", 0},
        {"javascript:alert(1)//long", 0},         // refused: not a web address
    };
    // All links go through ShowTheNews, so the way they open depends on the link and not on the
    // kind of item. A 0 in the table means that the way is not checked: either nothing opens, or,
    // for the 11 characters, just the opening counts.
    for (const auto& [link, how] : cases) {
        opened.clear();
        ad->ShowTheNews(nullptr, "T", link);
        ad->pickMe();
        if (link.size() <= 10 || link.rfind("javascript", 0) == 0) {
            EXPECT_TRUE(opened.empty()) << link;
        } else {
            // This has to stop the test on failure, as the lines after it read the first entry.
            ASSERT_EQ(opened.size(), 1u) << link;
            EXPECT_EQ(opened[0].first, link);
            if (how) {
                EXPECT_EQ(opened[0].second, how == 1) << link;
            }
        }
    }
}

TEST_F(PromoTest, TheBannerShowsItsItemAndClearsWhenShownAgain) {
    // The items are handed to the banner directly, past the service. Its lists stay empty, so
    // showing the banner again finds nothing and has to clear the link, the flag and the tap
    // target left by the last item.
    ad->ShowTheCross(nullptr, "https://store.test/ios/game0");
    EXPECT_TRUE(banner->find("_BannerGame")->activeSelf());
    EXPECT_EQ(banner->find("_BannerNote")->findDeep("Text")->get<ui::Text>()->text, "FREE TAMBORIL GAME");
    ad->ShowTheNews(nullptr, "Headline", "https://q.test/1");
    EXPECT_TRUE(banner->find("_BannerNews")->activeSelf());
    EXPECT_EQ(banner->find("_BannerNote")->findDeep("Text")->get<ui::Text>()->text, "TAMBORIL NEWS");
    EXPECT_EQ(showAgain(), "none");
    EXPECT_TRUE(ad->myURL.empty());
    EXPECT_FALSE(ad->iHaveLink);
    // Empty, it lets taps through to what lies under it (the quiz entry).
    EXPECT_FALSE(banner->get<ui::Image>()->raycastTarget);
    ad->ShowTheNews(nullptr, "Headline", "https://q.test/1");
    EXPECT_TRUE(banner->get<ui::Image>()->raycastTarget);
}

// An item whose picture has not arrived shows the banner's own picture, not
// the one of the item before it.
TEST_F(PromoTest, AnItemWithoutAPictureShowsTheBannersOwn) {
    auto* thumb = ad->newsThumb.get();
    auto* game = ad->bannerGame.get();
    // The banner's own pictures are noted before the first item replaces them. Each kind then gets
    // an item with a photo followed by one without, so a picture left over from the item before
    // would be noticed.
    const auto builtThumb = thumb->sprite, builtGame = game->sprite;
    auto photo = render::Sprite::whole(render::Texture::solid(4, 4, Color{1, 0, 0, 1}));
    ad->ShowTheNews(photo, "News 0", "https://q.test/0");
    EXPECT_EQ(thumb->sprite, photo);
    ad->ShowTheNews(nullptr, "News 1", "https://q.test/1");
    EXPECT_EQ(thumb->sprite, builtThumb);
    ad->ShowTheCross(photo, "https://store.test/ios/game0");
    ad->ShowTheCross(nullptr, "https://store.test/ios/game1");
    EXPECT_EQ(game->sprite, builtGame);
}

}  // namespace
}  // namespace ostrel
