// The end-of-game panel: score and best lines, stars, the stored best, the
// leaderboard report, the mission badge and the advert offer.
#include <gtest/gtest.h>

#include "app_world.h"

#include <filesystem>

#include "core/ads/ads_network.h"
#include "core/endgame/end_game.h"
#include "core/endgame/end_game_panel.h"
#include "core/endgame/service_hooks.h"
#include "core/save/temp_save.h"
#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/theme.h"
#include "platform/utility/game_services.h"

namespace ostrel::test {
namespace {

namespace fs = std::filesystem;

// Gives the same answer, todays, for whatever number it is asked about, and counts the questions,
// so a test can tell a mission that was refused from one that was never asked for.
struct FakeMissions : Behaviour<FakeMissions, "FakeMissions">, MissionTracker {
    bool todays = true;
    int calls = 0;
    bool AMissionCompleted(int) override {
        ++calls;
        return todays;
    }
};

// Plays every test as game 17, which is why the stored keys read Leaderboard17 and
// BestStarOfTheGame17. It does not build on CoreTest, so the wall clock is not frozen here.
class EndGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here ends SetUp early, and the test body is then skipped, so no test runs with
        // panel and over still null.
        ASSERT_TRUE(resetAppWorld());
        ads::setAvailability(ads::Availability::None);
        // Must be set before a game ends, because the panel's preference keys and leaderboard id
        // carry this number.
        tempSave::playingGame = 17;
        GameObject* canvas = ui::makeCanvas("Canvas");
        panel = buildEndGamePanel(canvas, "_YouWin", [this] { ++replays; }, "ClickReplay()");
        over = panel->get<EndGame>();
    }
    void TearDown() override {
        World::get().reset();
        // The resource roots and cache are static and outlive the world, so they are emptied
        // separately.
        Resources::setRoots({});
        Resources::clearCache();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // The tracker is looked up by its object's name, so call this before end(), or the panel finds
    // no missions and shows no badge.
    FakeMissions* missionsObject() {
        GameObject* o = GameObject::create(tempSave::dailyMissionName);
        World::get().keepAcrossScenes(o);
        return o->add<FakeMissions>();
    }
    // Ends a game and shows the panel, as a game does.
    void end(int score) {
        // The score goes in before the panel is switched on. The frame afterwards lets the work
        // that follows activation finish before a test looks.
        over->showTheOver(score);
        panel->setActive(true);
        frames();
    }
    int starsShown() {
        int n = 0;
        // Each star adds 0 or 1 from its own flag, so the count does not depend on whether the
        // panel around it is active.
        for (auto& s : over->stars) n += s->activeSelf();
        return n;
    }
    bool badge() { return over->dlCompletion->activeSelf(); }
    std::string cScore() { return over->cScore->text; }
    std::string bScore() { return over->bScore->text; }
    // The default of -1 tells a key that is missing from one that holds 0.
    int pref(const std::string& k, int d = -1) { return prefs::current().getInt(k, d); }

    GameObject* panel = nullptr;
    EndGame* over = nullptr;
    int replays = 0;
};

TEST_F(EndGameTest, NoScoreStoresNothingButStillOffersTheAdvert) {
    auto* missions = missionsObject();
    GameObject* adsObj = GameObject::create(tempSave::adObjectName);
    adsObj->add<AdsNetwork>();
    frames();
    ads::setAvailability(ads::Availability::Ready);
    prefs::current().setInt("Leaderboard17", 9);
    // With no score the stored 9 is shown and kept, no star entry is written and the mission
    // tracker is not even asked.
    end(0);
    EXPECT_EQ(cScore(), "No score this time");
    EXPECT_EQ(bScore(), "Best: 9");
    EXPECT_EQ(starsShown(), 0);
    EXPECT_FALSE(badge());
    EXPECT_EQ(missions->calls, 0);
    EXPECT_EQ(pref("Leaderboard17"), 9);
    EXPECT_FALSE(prefs::current().has("BestStarOfTheGame17"));
    EXPECT_TRUE(ads::showing());
    EXPECT_EQ(ads::showingKind(), ads::Kind::Interstitial);
}

TEST_F(EndGameTest, AFirstScoreIsANewBestStoredWithItsStarsAndReported) {
    // Seven points earn one star, and with nothing stored before, the score counts as a new best.
    end(7);
    EXPECT_EQ(cScore(), "Score: 7");
    EXPECT_EQ(bScore(), "New best score!");
    EXPECT_EQ(starsShown(), 1);
    EXPECT_EQ(pref("Leaderboard17"), 7);
    EXPECT_EQ(pref("BestStarOfTheGame17"), 1);
    EXPECT_FALSE(badge());
    EXPECT_EQ(over->ldbID, "Leaderboard17");
    auto top = utility::GameServices::topScores("Leaderboard17", 1);
    ASSERT_FALSE(top.empty());
    // At least 7 rather than exactly 7, so a higher score already on the board does not fail the
    // test.
    EXPECT_GE(top[0], 7);
}

TEST_F(EndGameTest, AScoreEqualToTheBestIsNoNewBest) {
    missionsObject();
    prefs::current().setInt("Leaderboard17", 12);
    end(12);
    EXPECT_EQ(cScore(), "Score: 12");
    EXPECT_EQ(bScore(), "Best: 12");
    EXPECT_EQ(starsShown(), 2);
    // The stars are stored only along with a new best, so a tie shows two stars but writes no star
    // entry.
    EXPECT_FALSE(prefs::current().has("BestStarOfTheGame17"));
    EXPECT_TRUE(badge());  // the mission counts all the same
}

TEST_F(EndGameTest, TheBadgeNeedsTwoStarsAndOneOfTodaysMissions) {
    struct Case {
        bool service, todays;
        int score;
        bool badge;
    };
    // 10 and 9 lie on either side of the second star. The two cases with 25 points have stars
    // enough and fail only for want of a matching mission or of a tracker.
    for (Case c : {Case{true, true, 10, true}, Case{true, true, 9, false}, Case{true, false, 25, false},
                   Case{false, true, 25, false}}) {
        // The tracker of the previous case goes first, with a frame for the destruction to take
        // effect. Otherwise the case without a service would still find one by name.
        if (GameObject* old = World::get().find(tempSave::dailyMissionName)) {
            destroy(old);
            frames();
        }
        if (c.service) missionsObject()->todays = c.todays;
        // Puts the best back to 0 so that each case is a new best; after the 10 of the first case,
        // the 9 would not be.
        prefs::current().setInt("Leaderboard17", 0);
        end(c.score);
        EXPECT_EQ(badge(), c.badge) << c.score << " service " << c.service << " todays " << c.todays;
        EXPECT_EQ(over->badgeShown, c.badge);
    }
}

TEST_F(EndGameTest, AReplayInTheSceneClearsTheStarsAndBadgeOfTheLastGame) {
    missionsObject();
    end(30);
    EXPECT_EQ(starsShown(), 3);
    EXPECT_TRUE(badge());
    // The panel is never hidden between games, so the three stars and the badge earned with 30
    // points would still show here if nothing cleared them.
    end(6);
    EXPECT_EQ(starsShown(), 1);
    EXPECT_FALSE(badge());
    end(0);
    EXPECT_EQ(starsShown(), 0);
    EXPECT_EQ(bScore(), "Best: 30");
}

TEST_F(EndGameTest, TheButtonsReplayGoHomeAndShowTheGamesLeaderboard) {
    end(5);
    EXPECT_NE(panel->findDeep("ClickReplay()"), nullptr);
    EXPECT_NE(panel->findDeep("toHome()"), nullptr);
    // The button bears the name that SetUp passed to buildEndGamePanel, and its click runs the
    // callback given there.
    panel->findDeep("ClickReplay()")->get<ui::Button>()->click();
    EXPECT_EQ(replays, 1);
    panel->findDeep("clickLeaderBoard()")->get<ui::Button>()->click();
    EXPECT_EQ(utility::GameServices::view(), utility::GameServices::View::OneLeaderboard);
    EXPECT_EQ(utility::GameServices::viewedBoard(), "Leaderboard17");
    panel->findDeep("clickAchive()")->get<ui::Button>()->click();
    EXPECT_EQ(utility::GameServices::view(), utility::GameServices::View::Achievements);
    utility::GameServices::closeView();

    // Without a replay of its own the panel reloads the scene.
    Scenes::clearRegistry();
    int builds = 0;
    Scenes::add({"GM17", [&builds] {
                     ++builds;
                     GameObject* canvas = ui::makeCanvas("Canvas");
                     // With no callback and no button name given, the button is called replay()
                     // and its click loads the active scene again.
                     buildEndGamePanel(canvas, "_Over", nullptr);
                 }});
    Scenes::loadNow("GM17");
    // A plain find could miss the panel, which stays hidden until a game ends.
    GameObject* over2 = World::get().findIncludingInactive("_Over");
    ASSERT_NE(over2->findDeep("replay()"), nullptr);
    over2->setActive(true);
    over2->findDeep("replay()")->get<ui::Button>()->click();
    frames();
    // The first build is loadNow, the second is the reload asked for by the click, which is done
    // by the end of the frame.
    EXPECT_EQ(builds, 2);
    // The registered scene holds a reference to the local builds, so it has to go before the test
    // returns.
    Scenes::clearRegistry();
}

TEST_F(EndGameTest, TheFinishedPanelLooksRight) {
    missionsObject();
    // Siblings are drawn in order, so index 0 puts the background behind the panel.
    ui::makeBackground(World::get().find("Canvas"))->setSiblingIndex(0);
    end(30);
    fs::path dir = fs::path(OSTREL_BINARY_DIR) / "shots/endgame";
    fs::create_directories(dir);
    // Only the saving is checked. The pictures are for a person to look at, and nothing compares
    // their pixels.
    ASSERT_TRUE(render::saveScreenshot((dir / "new_best.png").string()));
    prefs::current().setInt("Leaderboard17", 40);
    end(0);
    ASSERT_TRUE(render::saveScreenshot((dir / "no_score.png").string()));
}

}  // namespace
}  // namespace ostrel::test
