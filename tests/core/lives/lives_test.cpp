// Lives as buildLivesBar makes them: hearts, regeneration from the stored
// anchor in exact 120-second steps, the dialog and both restores.
#include "../core_fixture.h"
#include "core/ads/ads_network.h"
#include "core/lives/life_manager.h"
#include "core/lives/lives_builder.h"
#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"

namespace ostrel::test {
namespace {

// Tests write the stored count and anchor first and call make() afterwards, since the bar takes
// its state from the store when it starts.
class LivesTest : public CoreTest {
protected:
    // Builds the wallet, the bar and a game controller; runs the first frame.
    LifeManager* make() {
        // The controller comes first because the bar is given it as the receiver of its resume
        // message. Listener counts only the names passed here.
        game = GameObject::create("GameControl")->add<Listener>(std::vector<std::string>{"MakeResumeFromNoLife"});
        wallet = buildWallet(canvas)->get<FlowerManager>();
        lm = buildLivesBar(canvas, wallet, &game->gameObject())->get<LifeManager>();
        // This frame is not neutral: with fewer than five lives and an old enough anchor it
        // already gives one life back, and with no anchor it stores one.
        frame();
        return lm;
    }
    // Empty when the key is absent as well as when its text cannot be read as a time.
    std::optional<WallClock::TimePoint> anchor() const { return MyUtils::ReadTimeStamp("KeyLastTimeLostLife"); }
    int fullHearts() const {
        int n = 0;
        // Entry 0 of clForHeart is the colour of a full heart, so hearts are counted by colour and
        // not by whether they are active.
        for (auto& h : lm->heartHeader) n += h->color == lm->clForHeart[0];
        return n;
    }
    bool dialogShown() const { return lm->myDialog->activeSelf(); }
    int resumes() const { return game->count("MakeResumeFromNoLife"); }

    Listener* game = nullptr;
    FlowerManager* wallet = nullptr;
    LifeManager* lm = nullptr;
};

TEST_F(LivesTest, FreshInstallShowsFiveHeartsAndNoCountdown) {
    make();
    EXPECT_EQ(lm->GetTheLives(), 5);
    EXPECT_EQ(fullHearts(), 5);
    EXPECT_EQ(lm->lifeRestore->text, "");
    EXPECT_FALSE(prefs::current().has("KeyLastTimeLostLife"));
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(lm->nextLifeLabel->activeSelf());
    lm->LivesToChange(-1);
    EXPECT_TRUE(lm->nextLifeLabel->activeSelf());
}

// One life lost at 10:00:00, a second at 10:01:00: lives come back at
// 10:02:00 and 10:04:00, the anchor moving in exact steps.
TEST_F(LivesTest, LivesComeBackEvery120SecondsFromTheFirstLoss) {
    make();
    lm->LivesToChange(-1);
    EXPECT_EQ(lm->myLivesLeft, 4);
    EXPECT_EQ(fullHearts(), 4);
    // The fixture froze the wall clock at 10:00:00, so the moment of the loss is known exactly.
    EXPECT_EQ(anchor(), localTime(10, 0, 0));
    frame();
    EXPECT_EQ(lm->lifeRestore->text, "02:00");
    EXPECT_EQ(lm->statusDialog->text, "02:00");
    // The countdown sits over the first empty heart.
    EXPECT_EQ(ui::rectOf(&lm->lifeRestore->gameObject())->anchoredPosition,
              ui::rectOf(&lm->heartHeader[4]->gameObject())->anchoredPosition);
    // 55 of the 120 seconds have passed, which leaves 65, shown as 01:05.
    clockTo(10, 0, 55);
    frame();
    EXPECT_EQ(lm->lifeRestore->text, "01:05");

    clockTo(10, 1, 0);
    lm->LivesToChange(-1);
    EXPECT_EQ(lm->myLivesLeft, 3);
    // A second loss during a wait does not restart it, so the first life still comes back at
    // 10:02:00.
    EXPECT_EQ(anchor(), localTime(10, 0, 0));
    // With three lives left the first empty heart is index 3, so the index of the countdown's
    // heart equals the number of lives.
    EXPECT_EQ(ui::rectOf(&lm->lifeRestore->gameObject())->anchoredPosition,
              ui::rectOf(&lm->heartHeader[3]->gameObject())->anchoredPosition);

    clockTo(10, 2, 0);
    frame();
    EXPECT_EQ(lm->myLivesLeft, 3);  // not later than the step yet
    // One 120th of a second past the step is enough, because the comparison is strict.
    clockTo(10, 2, 0, 1.0 / 120);
    frame();
    EXPECT_EQ(lm->myLivesLeft, 4);
    // The anchor moves by exactly 120 seconds and not to the current time, so a late frame does
    // not delay the lives that follow.
    EXPECT_EQ(anchor(), localTime(10, 2, 0));
    EXPECT_EQ(resumes(), 1);
    EXPECT_EQ(MyUtils::getSaveInt("KeyLivesLeft", 0), 4);

    clockTo(10, 4, 0, 1.0 / 120);
    frame();
    EXPECT_EQ(lm->myLivesLeft, 5);
    EXPECT_EQ(lm->lifeRestore->text, "");
    clockTo(10, 30, 0);
    frame(3);
    EXPECT_EQ(lm->myLivesLeft, 5);
    EXPECT_EQ(anchor(), localTime(10, 4, 0));  // regeneration stopped at 5
}

TEST_F(LivesTest, LivesMissedWhileClosedAreCreditedOneAFrame) {
    MyUtils::updateSaveInt("KeyLivesLeft", 3);
    MyUtils::UpdateSaveString("KeyLastTimeLostLife", stampAt(localTime(10, 0, 0)));
    // Nine minutes hold four whole steps, but only two lives are missing. The anchor therefore
    // stops at 10:04:00 and the remaining time earns nothing.
    clockTo(10, 9, 0);
    make();  // its first frame
    EXPECT_EQ(lm->myLivesLeft, 4);
    EXPECT_EQ(anchor(), localTime(10, 2, 0));
    frame();
    EXPECT_EQ(lm->myLivesLeft, 5);
    EXPECT_EQ(anchor(), localTime(10, 4, 0));
    frame(5);
    EXPECT_EQ(lm->myLivesLeft, 5);
    EXPECT_EQ(anchor(), localTime(10, 4, 0));
}

TEST_F(LivesTest, ChangesStayBetweenZeroAndFive) {
    struct Case {
        int start, delta, after;
        bool dialog;
    };
    // 2 - 3 would be -1 and is held at 0, and 4 + 2 would be 6 and is held at 5. Reaching 0 opens
    // the dialog.
    const Case cases[] = {{1, -1, 0, true}, {2, -3, 0, true}, {4, 2, 5, false}, {5, -1, 4, false}, {0, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.delta));
        World::get().reset();
        // The reset takes the old canvas away with the world, so the fixture's pointer has to be
        // renewed before make() uses it.
        canvas = ui::makeCanvas("Canvas");
        MyUtils::updateSaveInt("KeyLivesLeft", c.start);
        make();
        // Opened by hand so that the last case can show that gaining a life closes it.
        if (c.start == 0) lm->ClickShowDialog();
        lm->LivesToChange(c.delta);
        EXPECT_EQ(lm->myLivesLeft, c.after);
        EXPECT_EQ(MyUtils::getSaveInt("KeyLivesLeft", -1), c.after);
        EXPECT_EQ(fullHearts(), c.after);
        EXPECT_EQ(dialogShown(), c.dialog);
        // Only a gain tells the game to resume; a loss sends nothing.
        EXPECT_EQ(resumes(), c.delta > 0 ? 1 : 0);
    }
}

TEST_F(LivesTest, AStoredCountOutsideTheRangeIsPutRight) {
    for (auto [stored, lives] : {std::pair{-1, 0}, std::pair{9, 5}}) {
        SCOPED_TRACE(stored);
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        MyUtils::updateSaveInt("KeyLivesLeft", stored);
        make();
        EXPECT_EQ(lm->myLivesLeft, lives);
        // The corrected count is also written back. The default of -5 matches neither expected
        // value, so a missing key would fail.
        EXPECT_EQ(MyUtils::getSaveInt("KeyLivesLeft", -5), lives);
        EXPECT_EQ(fullHearts(), lives);
    }
}

TEST_F(LivesTest, CloseGoesHomeOnlyWithoutLives) {
    bool homeBuilt = false;
    Scenes::add({"Home", [&] { homeBuilt = true; }});
    Scenes::add({"GM18", [] {}});
    Scenes::loadNow("GM18");
    // Loading a scene replaces the objects of the one before, the fixture's canvas among them.
    canvas = ui::makeCanvas("Canvas");
    // The order matters: closing with 0 lives leaves GM18 for Home, so that case has to come last.
    for (int lives : {2, 0}) {
        MyUtils::updateSaveInt("KeyLivesLeft", lives);
        make();
        lm->ClickShowDialog();
        lm->CLickCLose();
        frame();
        EXPECT_EQ(Scenes::activeName(), lives ? "GM18" : "Home") << lives;
        EXPECT_EQ(homeBuilt, lives == 0);
        // Without lives the bar went away with its scene, so lm may be looked at only in the other
        // case.
        if (lives) {
            EXPECT_FALSE(dialogShown());
        }
    }
}

TEST_F(LivesTest, RestoreForThirtyCoins) {
    // 30 is exactly the price and leaves 0 coins. 29 is one short, so the coins, the lives and the
    // open dialog stay as they were and the coin dialog opens as well.
    for (int coins : {30, 29}) {
        World::get().reset();
        utility::Dialogs::closeAll();
        canvas = ui::makeCanvas("Canvas");
        MyUtils::updateSaveInt("CashSave", coins);
        MyUtils::updateSaveInt("KeyLivesLeft", 0);
        make();
        lm->ClickShowDialog();
        lm->ClickSpendToRestore();
        bool paid = coins >= 30;
        EXPECT_EQ(lm->myLivesLeft, paid ? 5 : 0) << coins;
        EXPECT_EQ(MyUtils::getSaveInt("CashSave", -1), paid ? 0 : 29);
        EXPECT_EQ(dialogShown(), !paid);
        EXPECT_EQ(resumes(), paid ? 1 : 0);
        EXPECT_EQ(dialogTitle(), paid ? "" : "Oops!");
        EXPECT_EQ(wallet->dialogCollect->activeSelf(), !paid);
    }
}

TEST_F(LivesTest, RestoreByVideoOnlyWhenWatched) {
    for (auto mode : {ads::Availability::Ready, ads::Availability::Skip, ads::Availability::None}) {
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        AdsNetwork::createServiceObject();
        ads::setAvailability(mode);
        MyUtils::updateSaveInt("KeyLivesLeft", 1);
        MyUtils::UpdateSaveString("KeyLastTimeLostLife", stampAt(localTime(10, 0, 0)));
        make();
        lm->ClickWatchAds();
        // Only the engine clock moves, which ends the advert while the wall clock stays at
        // 10:00:00. No life can regenerate meanwhile, so a rise from 1 to 5 comes from the reward
        // alone.
        run(ads::kRewardedSeconds + 0.1, false);
        bool watched = mode == ads::Availability::Ready;
        EXPECT_EQ(lm->myLivesLeft, watched ? 5 : 1);
        EXPECT_EQ(resumes(), watched ? 1 : 0);
        EXPECT_EQ(anchor(), localTime(10, 0, 0));  // a restore leaves the anchor
        EXPECT_EQ(wallet->myCurrentCash, 100);     // the wallet did not take this reward
    }
}

// A count below full with no anchor (0 lives included) counts its wait from
// the first frame that sees it, instead of showing an empty time for ever.
TEST_F(LivesTest, NoAnchorStartsTheWaitNow) {
    MyUtils::updateSaveInt("KeyLivesLeft", 0);
    make();
    EXPECT_EQ(anchor(), localTime(10, 0, 0));
    lm->ClickShowDialog();
    frame();
    EXPECT_EQ(lm->statusDialog->text, "02:00");
    // The life is due at 120 seconds. The half second beyond it stays credited to the next wait,
    // because the anchor becomes 10:02:00 and not 10:02:00.5.
    clock(120.5);
    frame();
    EXPECT_EQ(lm->myLivesLeft, 1);
    EXPECT_EQ(anchor(), localTime(10, 2, 0));
}

TEST(LivesFormat, TwoDigitMinutesAndSeconds) {
    // Fractions are cut off and not rounded, so 119.99 reads 01:59 and 0.4 reads 00:00.
    for (auto [s, text] : {std::pair{120.0, "02:00"}, std::pair{65.0, "01:05"}, std::pair{119.99, "01:59"},
                           std::pair{0.4, "00:00"}, std::pair{9.0, "00:09"}})
        EXPECT_EQ(LifeManager::format(s), text) << s;
}

}  // namespace
}  // namespace ostrel::test
