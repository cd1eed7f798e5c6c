// The webtoon reader: which images a chapter asks for and when, where a
// chapter ends, failures, the chapter buttons and the interstitial cadence.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "core/ads/ads_network.h"
#include "online/vibe/vibe_toon_image.h"
#include "online/vibe/vibe_webtoon.h"
#include "platform/ads/ads.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/utility/dialogs.h"
#include "vibe_fixture.h"

namespace ostrel::vibe {
namespace {

using test::FakeWeb;
using test::runScript;

VibeWebtoon* reader() { return World::get().find("VibeWebtoon")->get<VibeWebtoon>(); }
VibeToonImage* slot(int k) { return reader()->poolImages[std::size_t(k)].get(); }

// Opens webtoon 0 at chapter c (the pool is made on the first one).
void openChapter(int c) {
    runScript("load Vibe\nframes 2\npress CallToShow(0)\nchoose _DRPickChap " + std::to_string(c) + "\nframes 3\n");
}

bool requestedImage(FakeWeb& web, const std::string& tail) {
    auto r = web.requested();
    return std::any_of(r.begin(), r.end(), [&](const std::string& p) { return p.ends_with(tail); });
}

TEST(Webtoon, AChapterAsksForThreeImagesAtOnceAndTheRestAsTheyReachTheTrigger) {
    FakeWeb web;
    web.image = [](const std::string&, int, int) { return FakeWeb::Answer{200, FakeWeb::png(100, 400)}; };
    openChapter(7);
    VibeWebtoon* w = reader();
    ASSERT_EQ(w->poolImages.size(), 120u);
    EXPECT_EQ(slot(0)->gameObject().name(), "Image0");
    EXPECT_EQ(slot(119)->gameObject().name(), "Image119");
    EXPECT_EQ(slot(0)->myURL, web.base() + "/Webtoon/seven-days/chap007/image-001.jpg");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(slot(k)->requested()) << k;
    EXPECT_FALSE(slot(3)->requested());
    EXPECT_FALSE(slot(119)->requested());
    runScript("wait 2\n");
    for (const char* tail : {"chap007/image-001.jpg", "chap007/image-002.jpg", "chap007/image-003.jpg"})
        EXPECT_TRUE(requestedImage(web, tail)) << tail;
    EXPECT_TRUE(slot(0)->loaded);
    EXPECT_FLOAT_EQ(ui::rectOf(&slot(0)->gameObject())->size().y, 720 * 4);  // 100 x 400 at the column's width
    EXPECT_FALSE(requestedImage(web, "image-012.jpg"));

    // A slot scrolled to the trigger area loads; so does the last one at
    // the end of the column.
    EXPECT_FALSE(slot(3)->requested());
    w->scrView->scrollTo(&slot(3)->gameObject());
    runScript("frames 6\n");
    EXPECT_TRUE(slot(3)->requested());
    EXPECT_FALSE(slot(119)->requested());
    w->scrView->setVerticalNormalizedPosition(0);
    runScript("frames 6\n");
    EXPECT_TRUE(slot(119)->requested());
}

TEST(Webtoon, TheFirstMissingImageEndsTheChapter) {
    FakeWeb web;
    static const std::string picture = FakeWeb::png(100, 50);
    web.image = [](const std::string&, int, int k) {
        return k <= 37 ? FakeWeb::Answer{200, picture} : FakeWeb::Answer{404, "", "text/plain"};
    };
    openChapter(2);
    for (int k = 0; k < 40; ++k) slot(k)->CallLoadYourPhoto();
    runScript("wait 3\nexpect nodialog\n");
    EXPECT_TRUE(slot(36)->gameObject().activeSelf());
    EXPECT_TRUE(slot(36)->loaded);
    for (int k : {37, 38, 60, 119}) EXPECT_FALSE(slot(k)->gameObject().activeSelf()) << k;
}

// A missing image among the first five, or any failure that is not a
// missing image, asks about the connection, once for all failing slots;
// "Try again" opens the chapter again.
TEST(Webtoon, OtherFailuresAskAboutTheConnectionOnce) {
    FakeWeb web;
    static const std::string picture = FakeWeb::png(100, 50);
    web.image = [](const std::string&, int c, int k) {
        if (c == 3 && k == 2) return FakeWeb::Answer{404, "", "text/plain"};
        if (c == 4 && k >= 6) return FakeWeb::Answer{500, "", "text/plain"};
        return FakeWeb::Answer{200, picture};
    };
    openChapter(3);
    runScript("wait 2\nexpect dialog Connection Error\n");
    EXPECT_EQ(utility::Dialogs::openCount(), 1u);
    runScript("dialog 1\nframes 3\nexpect scene Home\n");

    openChapter(4);
    for (int k = 5; k < 9; ++k) slot(k)->CallLoadYourPhoto();
    runScript("wait 2\nexpect dialog Connection Error\n");
    EXPECT_EQ(utility::Dialogs::openCount(), 1u);
    EXPECT_TRUE(slot(8)->gameObject().activeSelf());  // not the end of the chapter
    web.image = [](const std::string&, int, int) { return FakeWeb::Answer{200, picture}; };  // back up
    runScript("dialog 0\nwait 1\nexpect nodialog\nexpect field VibeWebtoon chapter 4\n");
    EXPECT_TRUE(slot(0)->loaded);
    EXPECT_FALSE(slot(8)->requested());
}

TEST(Webtoon, AChangedChapterCancelsTheOldDownloads) {
    FakeWeb web;
    static const std::string first = FakeWeb::png(100, 50), second = FakeWeb::png(100, 300);
    // Chapter 1's answers are held back until chapter 2 is on screen.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    web.image = [released](const std::string&, int c, int) {
        if (c == 1) released.wait();
        return FakeWeb::Answer{200, c == 1 ? first : second};
    };
    openChapter(1);
    runScript("press ClickChangeChap(true)\nwait 2\nexpect field VibeWebtoon chapter 2\n");
    EXPECT_TRUE(slot(0)->loaded);
    EXPECT_FLOAT_EQ(ui::rectOf(&slot(0)->gameObject())->size().y, 720 * 3);
    release.set_value();
    runScript("wait 1\n");  // chapter 1's answers, had they been waited for, would be here now
    EXPECT_FLOAT_EQ(ui::rectOf(&slot(0)->gameObject())->size().y, 720 * 3);
}

TEST(Webtoon, ChapterButtonsAtTheEndsAndAnAdvertEveryThirdChapter) {
    FakeWeb web;
    if (!AdsNetwork::find()) AdsNetwork::createServiceObject();
    runScript(R"(ads ready
load Vibe
frames 2
press CallToShow(1)
choose _DRPickChap 1
frames 3
expect inactive ClickChangeChap(false)
expect active ClickChangeChap(true)
expect field VibeAds aCount 1
press ClickChangeChap(true)
expect active ClickChangeChap(false)
expect active ClickChangeChap(true)
expect field VibeAds aCount 2
)");
    EXPECT_FALSE(ads::showing());
    runScript("choose _DRReadingChap 15\nexpect inactive ClickChangeChap(true)\nexpect field VibeAds aCount 3\n");
    EXPECT_TRUE(ads::showing());
    EXPECT_EQ(ads::showingKind(), ads::Kind::Interstitial);
}

}  // namespace
}  // namespace ostrel::vibe
