// MV Scenes in a clean world per test, its stills from a real
// ostrel-server: the level order, the deal and the roll, wrong picks,
// lives, and the reset that stops what the level left running.
#include <gtest/gtest.h>

#include "app_world.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/mv_scenes/mvs_control.h"
#include "games/puzzle/mv_scenes/mvs_scene.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/utility/dialogs.h"
#include "../server_level_game.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

class MVSControlTest : public ServerLevelGame {
protected:
    void SetUp() override {
        ServerLevelGame::SetUp();
        Scenes::add({"GM34", [] { buildMVScenesScene(); }});
    }
    void open(int progress = 0) {
        MyUtils::updateSaveInt(MyUtils::prKeyScene, progress);
        tempSave::playingGame = 34;
        Scenes::loadNow("GM34");
        frames(1);
        c = World::get().findIncludingInactive("MVSControl")->get<MVSControl>();
    }
    bool dealt() { return c->flow.playing() && c->ctnDice->activeSelf(); }
    void rollToTheEnd() {
        c->ClickDice();
        ASSERT_TRUE(c->rolling);
        // About 2.4 seconds: each wait ends on the frame after its time.
        for (int i = 0; i < 2 * MVSControl::kFlashes * int(MVSControl::dGap * 120) && c->rolling; ++i) frames(1);
        ASSERT_FALSE(c->rolling);
    }
    int hiddenBlocks() {
        int n = 0;
        for (auto& b : c->blocksOBJs) n += !b->gameObject().activeSelf();
        return n;
    }
    int option(bool right, int skip = 0) {
        for (int k = 0; k < int(c->awNames.size()); ++k)
            if ((c->awNames[size_t(k)]->text == c->theCorrectAnswer) == right && c->pickAble[size_t(k)] && skip-- == 0)
                return k;
        return -1;
    }
    int lives() { return c->flow.lives->myLivesLeft; }

    MVSControl* c = nullptr;
};

TEST_F(MVSControlTest, LevelsFollowTheOrderAndADealUncoversThreeBlocksAndTakesEachWrongTitleOnce) {
    open();
    ASSERT_TRUE(until([&] { return dealt(); }));
    EXPECT_EQ(c->lvTxtNumber->text, "LEVEL 1");
    EXPECT_EQ(c->theCorrectAnswer, c->libMVName[0]);
    EXPECT_EQ(hiddenBlocks(), 0);
    rollToTheEnd();
    EXPECT_EQ(hiddenBlocks(), 3);
    EXPECT_TRUE(c->ctnQuiz->activeSelf());
    EXPECT_FALSE(c->ctnDice->activeSelf());
    c->ClickDice();  // no second roll in one deal
    EXPECT_FALSE(c->rolling);
    // A wrong title once costs a life; picked again it costs nothing.
    int wrong = option(false);
    c->UserAnswer(wrong);
    c->UserAnswer(wrong);
    EXPECT_EQ(lives(), 4);
    // The third wrong title: every block back and a new roll needed.
    c->UserAnswer(option(false));
    c->UserAnswer(option(false));
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(hiddenBlocks(), 0);
    EXPECT_TRUE(c->ctnDice->activeSelf());
    EXPECT_FALSE(c->ctnQuiz->activeSelf());
    rollToTheEnd();
    c->UserAnswer(option(true));
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyScene, 0), 1);
    EXPECT_EQ(hiddenBlocks(), int(c->blocksOBJs.size()));
    EXPECT_TRUE(c->ctnComplete->activeSelf());
    EXPECT_EQ(c->ads.chanceToShowAd, 1);
    c->CallNewLevelIfHave();
    ASSERT_TRUE(until([&] { return dealt(); }));
    EXPECT_EQ(c->lvTxtNumber->text, "LEVEL 2");
    EXPECT_EQ(c->theCorrectAnswer, c->libMVName[19]);
}

TEST_F(MVSControlTest, AResetStopsTheRollAndTheStillOnItsWayBeforeLevelOneLoads) {
    open(5);
    ASSERT_TRUE(until([&] { return dealt(); }));
    c->ClickDice();
    frames(60);  // halfway through the flashes
    ASSERT_TRUE(c->rolling);
    c->ClickReset();
    EXPECT_FALSE(c->rolling);
    EXPECT_EQ(c->flow.state, LevelState::Loading);
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyScene, -1), 0);
    frames(MVSControl::kFlashes * 20);  // the old roll never uncovers blocks of the new level
    EXPECT_EQ(hiddenBlocks(), 0);
    ASSERT_TRUE(until([&] { return dealt(); }));
    EXPECT_EQ(c->theCorrectAnswer, c->libMVName[0]);
    // During the still's fetch of level 6: level 1's still lands, not level 6's.
    open(5);
    ASSERT_EQ(c->flow.state, LevelState::Loading);
    c->ClickReset();
    ASSERT_TRUE(until([&] { return dealt(); }));
    frames(30);
    EXPECT_EQ(c->lvTxtNumber->text, "LEVEL 1");
    EXPECT_EQ(c->theCorrectAnswer, c->libMVName[0]);
    EXPECT_EQ(c->flow.currentStage, 0);
}

TEST_F(MVSControlTest, TheLastLifeWaitsForLivesAndLivesBackDealAgain) {
    open();
    ASSERT_TRUE(until([&] { return dealt(); }));
    c->flow.lives->LivesToChange(-4);
    rollToTheEnd();
    c->UserAnswer(option(false));
    EXPECT_EQ(lives(), 0);
    EXPECT_EQ(c->flow.state, LevelState::WaitingForLives);
    EXPECT_EQ(c->ads.chanceToShowAd, 1);
    c->UserAnswer(option(true));  // nothing while waiting
    EXPECT_EQ(MyUtils::getSaveInt(MyUtils::prKeyScene, 0), 0);
    c->flow.lives->LivesToChange(+5);
    frames(1);
    EXPECT_TRUE(dealt());
    EXPECT_EQ(hiddenBlocks(), 0);
}

TEST_F(MVSControlTest, PastTheLastLevelTheNoMoreLevelPanelShows) {
    open(28);
    EXPECT_EQ(c->flow.state, LevelState::NoMoreLevel);
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
    c->CallNewLevelIfHave();
    EXPECT_TRUE(c->flow.noMoreLevel->activeSelf());
    EXPECT_FALSE(c->flow.playArea->activeSelf());
}

}  // namespace
}  // namespace ostrel::test
