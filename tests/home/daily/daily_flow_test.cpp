// The missions through the home screen and the end-of-game panel, and the
// reward photo downloaded from ostrel-server, saved and shared.
#include <chrono>
#include <filesystem>

#include "../home_fixture.h"
#include "core/save/my_utils.h"
#include "home/app_quit.h"
#include "home/daily/daily_display.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/gallery.h"
#include "server_process.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;
using ostrel::testing::ServerProcess;

// Follows a daily mission from the dialog on the home screen through a game to its end panel, and
// a completed one on to its reward photo. The wall clock is frozen, so a run across midnight
// cannot change the missions. Services point at a dead address unless a test starts a server, so
// downloads fail by default. Game progress needs frames(), while downloads need framesUntil(),
// which drives the network as well.
class DailyFlowTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        WallClock::freezeAt(std::chrono::system_clock::now());
        services::configure("http://127.0.0.1:9");  // nothing listens there
    }
    void TearDown() override {
        // Requests are dropped first, so none can report back to a home screen that is being torn
        // down.
        net::cancelAll();
        WallClock::unfreeze();
        HomeTest::TearDown();
    }
    DailyMission* missions() {
        GameObject* o = World::get().find("DailyMissions");
        return o ? o->get<DailyMission>() : nullptr;
    }
    DailyDisplay* display() {
        // Inactive objects are searched too, since the dialog is often closed when a test needs
        // its component.
        GameObject* o = World::get().findIncludingInactive("myContainer");
        return o ? o->get<DailyDisplay>() : nullptr;
    }
    // Frames with the network driven, until done holds (false after 20 s).
    bool framesUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            net::waitForProgress(0.01);
            frames();
        }
        return true;
    }
    // The score buttons that make a score of the given stars in game g.
    static std::vector<std::string> scoreFor(int g, int stars) {
        // Finds the lowest score that earns the stars by trying 1, 2, 3 and so on; it relies on
        // such a score existing for the game.
        int s = 1;
        while (MyUtils::CalculateBestStar(g, s) < stars) ++s;
        std::vector<std::string> taps;
        // Takes the largest button first: a score of 17 becomes 10, 5, 1, 1.
        for (int step : {10, 5, 1})
            for (; s >= step; s -= step) taps.push_back("AddScore(" + std::to_string(step) + ")");
        return taps;
    }
    // Plays mission 0 from the dialog on the score scene and ends it.
    void playMission0(const std::vector<std::string>& taps) {
        // A failed ASSERT leaves only this helper, and the calling test goes on, so later failures
        // there may stem from this one.
        ASSERT_NE(shown("myContainer"), nullptr);
        for (int g : missions()->myMissionGameID) addGame(g);
        press("ClickOnMission(0)");
        frames(2);
        ASSERT_EQ(Scenes::activeName(), "GM" + std::to_string(missions()->myMissionGameID[0]));
        for (const auto& t : taps) press(t);
        press("EndTheGame()");
    }
};

TEST_F(DailyFlowTest, FirstVisitOfTheDayOpensTheDialogAndTwoStarsCompleteAMission) {
    settled(true, false);
    loadHome();
    ASSERT_NE(missions(), nullptr);
    EXPECT_NE(shown("myContainer"), nullptr);
    EXPECT_EQ(text("hRemain"), "3");
    for (int i = 0; i < 3; ++i) {
        const int g = missions()->myMissionGameID[i];
        EXPECT_EQ(text("_txtMissions[" + std::to_string(i) + "]"), "Get 2 stars in " + tempSave::listGameNames[g]);
        EXPECT_NE(shown("_IconPlay[" + std::to_string(i) + "]"), nullptr);
    }

    // One star completes nothing.
    const int game = missions()->myMissionGameID[0];
    // scoreFor() starts at 1, which gives the lowest one-star score only if 0 earns no star.
    ASSERT_EQ(MyUtils::CalculateBestStar(game, 0), 0);
    // One star is below the target of two in the mission text, so the mission must stay open.
    playMission0(scoreFor(game, 1));
    EXPECT_EQ(field("_YouWin", "shownStars"), "1");
    EXPECT_EQ(field("_YouWin", "badgeShown"), "false");
    EXPECT_FALSE(missions()->ThisMissionIsCompleted(0));
    press("ClickReplay()");
    // The full score is tapped in again, as the replay starts from nothing.
    for (const auto& t : scoreFor(game, 2)) press(t);
    press("EndTheGame()");
    EXPECT_EQ(field("_YouWin", "shownStars"), "2");
    EXPECT_EQ(field("_YouWin", "badgeShown"), "true");
    EXPECT_NE(shown("_DLCompletion"), nullptr);

    press("toHome()");
    frames(2);
    EXPECT_EQ(shown("myContainer"), nullptr) << "not a new day: the dialog waits for the button";
    // One of the three missions is done.
    EXPECT_EQ(text("hRemain"), "2");
    press("ClickOpenDailyMission()");
    EXPECT_NE(shown("_IconCompletes[0]"), nullptr);
    EXPECT_EQ(shown("_IconPlay[0]"), nullptr);
}

// The dialog that opened by itself over the main screen: back closes it,
// and only the next back quits.
TEST_F(DailyFlowTest, BackClosesTheMissionDialogBeforeItQuits) {
    settled(true, false);
    loadHome();
    ASSERT_NE(shown("myContainer"), nullptr);
    // The requests are counted, so each press of back is judged by the change from this number.
    const int before = home::quitRequests();
    backKey();
    EXPECT_EQ(shown("myContainer"), nullptr);
    EXPECT_EQ(home::quitRequests(), before);
    backKey();
    EXPECT_EQ(home::quitRequests(), before + 1);
}

TEST_F(DailyFlowTest, LockedCatalogueDrawsTheMissionsWithoutOpeningTheDialog) {
    settled(false, false);
    loadHome();
    ASSERT_NE(missions(), nullptr);
    // The missions are drawn up for the day even though the dialog stays closed.
    EXPECT_TRUE(missions()->missionsAreReady);
    EXPECT_EQ(shown("myContainer"), nullptr);
}

TEST_F(DailyFlowTest, TheCompletedMissionsPhotoDownloadsSavesAndShares) {
    ServerProcess server;
    ASSERT_TRUE(server.running());
    // Replaces the dead address from SetUp before the home screen loads.
    services::configure(server.base());
    const fs::path pictures = ServerProcess::freshDir("daily-pictures");
    const fs::path share = ServerProcess::freshDir("daily-share");
    utility::setPicturesFolder(pictures);
    utility::setShareFolder(share);
    settled(true, false);
    loadHome();
    DailyMission* dm = missions();
    // Completes the mission without playing it, as only the reward matters here.
    ASSERT_TRUE(dm->AMissionCompleted(dm->myMissionGameID[1]));

    // Saving before any photo is there fails kindly.
    display()->ClickSavePhoto();
    EXPECT_EQ(dialogTitle(), "Error");
    utility::Dialogs::press(0);

    // For a completed mission the same button opens the reward view instead of starting the game.
    press("ClickOnMission(1)");
    EXPECT_EQ(shown("_DialogCTN"), nullptr);
    EXPECT_NE(shown("_RewardCTN"), nullptr);
    // A dialog ends the wait too, so a failed download is reported at once by its title and not
    // after 20 s.
    ASSERT_TRUE(framesUntil([&] { return display()->photoShown || utility::Dialogs::current(); }));
    ASSERT_TRUE(display()->photoShown) << dialogTitle();
    EXPECT_EQ(display()->currentLoading, "bgr0.jpg");
    EXPECT_NE(shown("thePhoto"), nullptr);
    ASSERT_TRUE(display()->currentTexture);
    EXPECT_EQ(display()->currentTexture->width(), 640);

    press("ClickSavePhoto()");
    EXPECT_EQ(dialogTitle(), "Successful");
    // The name is built from the day and the mission's index, here 1, so photos of different
    // missions do not overwrite each other.
    const fs::path saved = pictures / ("Ostrel Reward" + dm->todayString + "1.jpg");
    EXPECT_TRUE(fs::exists(saved)) << display()->savedPath;
    // Same length as the downloaded data held by the display.
    EXPECT_EQ(fs::file_size(saved), display()->currentBytes.size());
    utility::Dialogs::press(0);

    press("ClickSharePhoto()");
    EXPECT_TRUE(fs::exists(share / saved.filename()));
    shot("daily_photo_view");
}

TEST_F(DailyFlowTest, ADownloadFailureOffersTryAgainAndKeepsThePhoto) {
    settled(true, false);
    loadHome();
    DailyMission* dm = missions();
    ASSERT_TRUE(dm->AMissionCompleted(dm->myMissionGameID[0]));
    press("ClickOnMission(0)");
    // Nothing listens at the address set in SetUp, so the download fails and the dialog comes up.
    ASSERT_TRUE(framesUntil([&] { return utility::Dialogs::current() != nullptr; }));
    EXPECT_EQ(dialogTitle(), "Cannot load the photo");
    EXPECT_EQ(utility::Dialogs::current()->buttons, (std::vector<std::string>{"Try again", "Cancel"}));
    // "Try again" closes the dialog and starts a new download, so the next wait ends on a second
    // failure.
    utility::Dialogs::press(0);
    ASSERT_TRUE(framesUntil([&] { return utility::Dialogs::current() != nullptr; }));
    utility::Dialogs::press(1);
    frames();
    EXPECT_EQ(shown("myContainer"), nullptr);
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    // The photo stays assigned to the mission after the failure and the cancel, so a later try
    // asks for the same one.
    EXPECT_EQ(dm->myRewards[0], "bgr0.jpg");
    // The default of -9 tells a stored 0, the first photo, from a value that was not saved.
    EXPECT_EQ(MyUtils::getSaveInt("TheLastRewardOrder", -9), 0);
}

}  // namespace
}  // namespace ostrel::test
