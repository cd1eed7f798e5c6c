// TrickyControl: the intro and the levels, success and wrong actions, the
// remembered solutions, reset, lives, the end of the quest and the test
// panel, with the faults it must not have.
#include "platform/ui/text_input.h"
#include "tq_fixture.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

// Calls TrickyControl and the level on screen directly, as buttons and level events would, then
// compares the flow state, stored progress, lives, coins and visible objects. Stages and stored
// progress count from 0 while the labels count from 1, so stage 6 reads "LEVEL 7". Delays and
// intros move only when a test steps frames, which lets a test act in the gap between two events.
class TrickyControlTest : public TrickyFixture {
protected:
    // Null while no level is built, as during the intro, after the last level and behind the test
    // panel. The control owns the level, so the pointer must not be kept past a level change.
    TrickyLevel* level() { return control()->currentLevel.get(); }
    bool solutionShown() { return level() && level()->mySolution && level()->mySolution->activeInHierarchy(); }
};

TEST_F(TrickyControlTest, AFreshStartPlaysTheIntroThenLevelOne) {
    open();
    // open() has stepped a single frame, so the intro has only begun.
    EXPECT_EQ(control()->flow.state, LevelState::Loading);
    step(120);  // into the fade
    EXPECT_EQ(control()->lvIntro->text, "LEVEL 1");
    EXPECT_GT(control()->lvIntro->color.a, 0);
    EXPECT_FALSE(level());
    EXPECT_FALSE(shown("ClickSolution()"));
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(control()->lvTxtNumber->text, "LEVEL 1");
    EXPECT_TRUE(level()->stillPlaying);
    EXPECT_TRUE(shown("ClickSolution()"));
    EXPECT_TRUE(shown("_BTNAsk"));
    EXPECT_FALSE(solutionShown());
    EXPECT_FALSE(World::get().findIncludingInactive("_TestPanel"));  // players never get it
}

TEST_F(TrickyControlTest, SuccessTwiceAdvancesOnceAndLaterWrongsCostNothing) {
    open();
    ASSERT_TRUE(untilPlaying());
    int before = lives();
    // The first success decides. The later one has a shorter delay, so it would come first if it
    // were accepted too.
    level()->CompleteTheRound(0.5f);
    level()->CompleteTheRound(0.1f);
    level()->AWrongAction();
    // 70 frames are about 0.58 s, past both delays (60 and 12 frames), so anything the second
    // success had started would show by now.
    step(70);
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(lives(), before);
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(control()->flow.currentStage, 1);
    EXPECT_EQ(progress(), 1);
}

TEST_F(TrickyControlTest, AWrongActionCostsALifeAndLivesBackRestartTheLevel) {
    open();
    ASSERT_TRUE(untilPlaying());
    int before = lives();
    level()->AWrongAction();
    EXPECT_EQ(lives(), before - 1);
    while (lives() > 0) level()->AWrongAction();
    EXPECT_EQ(control()->flow.state, LevelState::WaitingForLives);
    TrickyLevel* same = level();
    // Cleared by hand, so finding it true further down proves that the refill and resume set it
    // again.
    same->stillPlaying = false;
    control()->flow.lives->LivesToChange(5);
    control()->MakeResumeFromNoLife();
    // The level is resumed in place and not built anew.
    EXPECT_EQ(level(), same);
    EXPECT_TRUE(same->stillPlaying);
    EXPECT_EQ(control()->flow.state, LevelState::Playing);
    // A life back while playing changes nothing.
    same->stillPlaying = false;
    // The state is Playing this time, and a flag that stays false shows that the call did nothing.
    control()->MakeResumeFromNoLife();
    EXPECT_FALSE(same->stillPlaying);
}

TEST_F(TrickyControlTest, ABoughtSolutionIsShownOnEveryLaterVisitWithoutACharge) {
    open(3);
    ASSERT_TRUE(untilPlaying());
    int coins0 = coins();
    control()->ClickSolution();
    ASSERT_NE(utility::Dialogs::current(), nullptr);
    EXPECT_EQ(utility::Dialogs::current()->title, "Need help?");
    EXPECT_EQ(utility::Dialogs::current()->message, "Would you like to spend 100 coins for the solution?");
    utility::Dialogs::press(0);
    EXPECT_EQ(coins(), coins0 - 100);
    // The value stored is the price paid, 100, under a key that ends in the stage number counted
    // from 0.
    EXPECT_EQ(MyUtils::getSaveInt("TrickySolutionUnlocked3", 0), 100);
    EXPECT_TRUE(solutionShown());
    // Back at level 3 after a reset and three solves: shown at once, free.
    control()->ReplayTheQuest();
    ASSERT_EQ(utility::Dialogs::current()->title, "Replay the quest?");
    utility::Dialogs::press(0);
    EXPECT_EQ(progress(), 0);
    // Solves stages 0, 1 and 2 to get back to stage 3.
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(untilPlaying());
        control()->AStageComeplete();
    }
    ASSERT_TRUE(untilPlaying());
    ASSERT_EQ(control()->flow.currentStage, 3);
    // A bought solution still waits for the click; what the purchase saves is the dialog and the
    // charge.
    EXPECT_FALSE(solutionShown());
    control()->flow.wallet->GainSomeCash(0);
    int coins1 = coins();
    control()->ClickSolution();
    EXPECT_EQ(utility::Dialogs::current(), nullptr);
    EXPECT_TRUE(solutionShown());
    EXPECT_EQ(coins(), coins1);
}

TEST_F(TrickyControlTest, AShortWalletLeavesTheSolutionHiddenAndTheKeyAbsent) {
    open(2);
    ASSERT_TRUE(untilPlaying());
    // Leaves exactly 40 coins, less than the price of 100.
    control()->flow.wallet->SpendCash(coins() - 40);
    control()->ClickSolution();
    utility::Dialogs::press(0);
    utility::Dialogs::closeAll();  // the wallet's own alert
    EXPECT_FALSE(solutionShown());
    EXPECT_FALSE(MyUtils::getSaveBool("TrickySolutionUnlocked2"));
    EXPECT_EQ(coins(), 40);
}

TEST_F(TrickyControlTest, AHelpAnswerAfterItsLevelIsGoneChargesAndStoresNothing) {
    open(4);
    ASSERT_TRUE(untilPlaying());
    int coins0 = coins();
    control()->ClickSolution();
    ASSERT_NE(utility::Dialogs::current(), nullptr);
    control()->AStageComeplete();  // solved another way while the dialog is up
    ASSERT_TRUE(untilPlaying());
    // Accepts an offer made for stage 4 while stage 5 is on screen, so neither stage may be
    // charged or unlocked.
    utility::Dialogs::press(0);
    EXPECT_EQ(coins(), coins0);
    EXPECT_FALSE(MyUtils::getSaveBool("TrickySolutionUnlocked4"));
    EXPECT_FALSE(MyUtils::getSaveBool("TrickySolutionUnlocked5"));
    EXPECT_FALSE(solutionShown());
    // Nor is help sold once the level on screen is solved, in the pause
    // before the next one.
    control()->ClickSolution();
    ASSERT_NE(utility::Dialogs::current(), nullptr);
    // The delay is 1 s and no frame is stepped after it, so the solved level is still on screen
    // when the answer arrives.
    level()->CompleteTheRound(1);
    utility::Dialogs::press(0);
    EXPECT_EQ(coins(), coins0);
    control()->ClickSolution();
    EXPECT_EQ(utility::Dialogs::current(), nullptr);
}

TEST_F(TrickyControlTest, ASecondLoadDuringTheIntroCancelsTheFirst) {
    open();
    step(60);  // level 1's intro is under way
    control()->LoadTheLevel(6);
    // 5 s, long enough for both intros to end. Had the first load survived, its level would sit in
    // playFrame as a second child.
    for (int i = 0; i < 600; ++i) step();
    EXPECT_EQ(control()->flow.currentStage, 6);
    EXPECT_EQ(control()->playFrame->children().size(), 1u);
    EXPECT_EQ(control()->lvTxtNumber->text, "LEVEL 7");
    EXPECT_EQ(control()->keyOfTrickySolutionUnlocked, "TrickySolutionUnlocked6");
}

TEST_F(TrickyControlTest, SolvingTheLastLevelShowsTheNoMoreLevelPanel) {
    open(40);
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(control()->lvTxtNumber->text, "LEVEL 41");
    control()->AStageComeplete();
    step(2);
    EXPECT_EQ(progress(), 41);
    EXPECT_EQ(control()->flow.state, LevelState::NoMoreLevel);
    EXPECT_TRUE(shown("_NoMoreLevel"));
    EXPECT_FALSE(shown("_PlayArea"));
    EXPECT_FALSE(level());
}

TEST_F(TrickyControlTest, NoLivesAtStartShowsOnlyTheNoLivesDialog) {
    // Set before open(), because the lives are read when the scene starts.
    MyUtils::updateSaveInt(LifeManager::lastTimeLivesKey, 0);
    open();
    // 2.5 s, longer than the intro, so a level that was going to load would be there.
    step(300);
    EXPECT_EQ(control()->flow.state, LevelState::WaitingForLives);
    EXPECT_FALSE(level());
    EXPECT_FALSE(shown("_Loading"));
}

TEST_F(TrickyControlTest, TheTestPanelLoadsOnlyALevelNumberFromZeroToForty) {
    open(0, true);
    ASSERT_TRUE(untilPlaying());
    // Five clicks do nothing visible; the sixth opens the panel and removes the level.
    for (int i = 0; i < 5; ++i) control()->ClickShowTest();
    EXPECT_FALSE(shown("_TestPanel"));
    control()->ClickShowTest();
    EXPECT_TRUE(shown("_TestPanel"));
    EXPECT_FALSE(level());
    int coins0 = coins();
    // Besides the numbers just out of range, these are texts such as "3.5", " 3" and "1e1" that a
    // lenient number reader would accept in whole or in part.
    for (const char* bad : {"41", "-1", "3.5", " 3", "3 ", "abc", "", "1e1"}) {
        control()->testInputField->text = bad;
        control()->ClickLoadTest();
        EXPECT_TRUE(shown("_TestPanel")) << bad;
    }
    EXPECT_EQ(coins(), coins0);
    control()->testInputField->text = "40";
    control()->ClickLoadTest();
    EXPECT_FALSE(shown("_TestPanel"));
    // A successful load from the panel also adds 50 coins, which is why the refused inputs are
    // checked for an unchanged balance.
    EXPECT_EQ(coins(), coins0 + 50);
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(control()->flow.currentStage, 40);
    EXPECT_EQ(progress(), 0);  // stored only once solved
}

}  // namespace
}  // namespace ostrel::test
