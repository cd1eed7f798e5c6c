/*
 * Checks the browser, dialog, gallery and score services through their public calls, with the
 * outside world swapped for something a test can read: a recording launcher, a temporary folder
 * and a score store started afresh. Most of these services are process-wide, so what one test sets
 * or leaves open is visible to the next. The browser, dialog and score tests therefore clear or
 * restore that state themselves, and the gallery fixture sets new folders before each of its
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/utility/browser.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"
#include "platform/utility/gallery.h"
#include "platform/utility/notices.h"

namespace ostrel::utility {
namespace {
namespace fs = std::filesystem;

// The launcher only records, so no browser opens. Both open calls go through it, and a refused
// address must never reach it, hence exactly two entries. The scheme may be in capitals; another
// scheme, a missing host, a space inside or a leading character before the scheme is refused.
TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    setBrowserLauncher([&](const std::string& u, bool) { opened.push_back(u); });
    EXPECT_TRUE(openInSystemBrowser("https://example.org/news?id=3"));
    EXPECT_TRUE(openInAppBrowser("HTTP://example.org"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.org", "https://", "http:///x",
                            "https://a.org/ x", "mailto:a@b.c", "-https://a.org", ""})
        EXPECT_FALSE(openInSystemBrowser(bad)) << bad;
    EXPECT_EQ(opened.size(), 2u);
    // The launcher refers to the local list, so it must be removed before the test returns.
    setBrowserLauncher(nullptr);
}

// Dialogs wait in line and one is current at a time. A press on an existing button reports its
// index and moves on to the next dialog; an index out of range returns false and leaves the dialog
// open. With nothing in line, current is null and a press returns false.
TEST(DialogTest, PressReportsTheIndexAndOpensTheNextInLine) {
    std::vector<int> pressed;
    Dialogs::closeAll();
    Dialogs::show("Connection error", "Check your network", {"Try again", "Cancel"},
                  [&](int i) { pressed.push_back(i); });
    Dialogs::alert("Locked", "Complete the entrance quiz to unlock");
    ASSERT_NE(Dialogs::current(), nullptr);
    EXPECT_EQ(Dialogs::current()->title, "Connection error");
    EXPECT_FALSE(Dialogs::press(2));  // no third button
    EXPECT_TRUE(Dialogs::press(1));
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(Dialogs::current()->title, "Locked");
    EXPECT_TRUE(Dialogs::press(0));
    EXPECT_EQ(Dialogs::current(), nullptr);
    EXPECT_FALSE(Dialogs::press(0));
}

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder. Removing it
        // first clears what an interrupted run with the same id may have left.
        dir = fs::temp_directory_path() / ("ostrel-gallery-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        setPicturesFolder(dir / "Ostrel");
        setShareFolder(dir / "share");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    // Accepted as a picture by the saves below, while {1, 2, 3} is refused, so the content decides
    // and not the name.
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
};

// A taken name gets a number before its extension. Folder parts in a name never move the file out
// of the pictures folder: in " ../a b/c " the slashes become "_", the outer spaces and leading
// dots go, and "_a b_c" is left. A name with nothing left becomes "picture".
TEST_F(GalleryTest, SavingNeverOverwritesAndNamesAreMadeSafe) {
    auto a = saveBytesToGallery(jpeg, "bgr12.jpg");
    auto b = saveBytesToGallery(jpeg, "bgr12.jpg");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->filename(), "bgr12.jpg");
    EXPECT_EQ(b->filename(), "bgr12-1.jpg");
    auto c = saveBytesToGallery(jpeg, "../../etc/evil name");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent_path(), dir / "Ostrel");
    EXPECT_FALSE(saveBytesToGallery({1, 2, 3}, "not-a-picture"));
    EXPECT_EQ(safeFileName("Ostrel Reward202010151.jpg"), "Ostrel Reward202010151.jpg");
    EXPECT_EQ(safeFileName(" ../a b/c "), "_a b_c");
    EXPECT_EQ(safeFileName(""), "picture");
    EXPECT_EQ(safeFileName("..."), "picture");
}

TEST_F(GalleryTest, EncodedPixelsAndSharing) {
    // Two by two pixels of four bytes each make the 16 bytes.
    Pixels px{2, 2, std::vector<uint8_t>(16, 200)};
    auto saved = saveToGallery(px, "Chart photo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->extension(), ".jpg");
    auto shared = shareImage(jpeg, "nametag", "Look!");
    ASSERT_TRUE(shared);
    EXPECT_EQ(clipboard(), shared->string());
    // The toast says the picture is ready; its path is for the clipboard only.
    EXPECT_FALSE(lastToast().empty());
    EXPECT_EQ(lastToast().find(shared->string()), std::string::npos);
}

TEST(GameServicesTest, LocalProviderKeepsTheBestPerBoard) {
    GameServices::shutdown();
    GameServices::init(":memory:");
    GameServices::reportScore("Leaderboard17", 5);
    GameServices::reportScore("Leaderboard17", 12);
    GameServices::reportScore("Leaderboard0", 3);
    auto boards = GameServices::leaderboards();
    // The board reported last comes first, so the list does not follow the order of reports. The
    // size is asserted before indexing.
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[1].board, "Leaderboard17");
    EXPECT_EQ(boards[1].best, 12);
    EXPECT_EQ(GameServices::topScores("Leaderboard17", 1), std::vector<int64_t>{12});
    // Boards show under the namer's title, or their own name without one.
    EXPECT_EQ(GameServices::boardTitle("Leaderboard17"), "Leaderboard17");
    // An empty title from the namer counts as none, so Leaderboard0 falls back to its own name.
    GameServices::setBoardNamer([](const std::string& b) { return b == "Leaderboard17" ? "Angle Jump" : ""; });
    EXPECT_EQ(GameServices::boardTitle("Leaderboard17"), "Angle Jump");
    EXPECT_EQ(GameServices::boardTitle("Leaderboard0"), "Leaderboard0");
    GameServices::setBoardNamer(nullptr);
    GameServices::shutdown();
}

}  // namespace
}  // namespace ostrel::utility
