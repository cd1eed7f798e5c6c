#include <algorithm>

#include "dpl_fixture.h"
#include "games/music/double_play/dpl_dino_stage.h"
#include "games/music/double_play/dpl_quiz_stages.h"

namespace ostrel::test {
namespace {

using DoublePlay::DPLSDino;
using DoublePlay::DPLSMath;
using DoublePlay::DPLSMember;

class DoublePlayFrame : public DoublePlayTest {
protected:
    void SetUp() override {
        DoublePlayTest::SetUp();
        startWith({"DPLSMath", "DPLSMember"});
        math = stage<DPLSMath>("DPLSMath");
        member = stage<DPLSMember>("DPLSMember");
    }
    void loseBoth() {
        math->UserAnswer((math->rightPos + 1) % 3);
        member->TapAnAnswer((member->member + 1) % 7);
    }
    int heartsShown() const {
        return int(std::count_if(control->hearts.begin(), control->hearts.end(),
                                 [](auto& h) { return h->activeSelf(); }));
    }
    DPLSMath* math = nullptr;
    DPLSMember* member = nullptr;
};

TEST_F(DoublePlayFrame, StartFillsBothHalvesWithTheirCountdowns) {
    EXPECT_FALSE(control->pregame->activeSelf());
    EXPECT_TRUE(control->playUI->activeSelf());
    EXPECT_EQ(control->stageIn(0), indexOf("DPLSMath"));
    EXPECT_EQ(control->stageIn(1), indexOf("DPLSMember"));
    EXPECT_EQ(game("DPLSMath")->myCTNID, 0);
    EXPECT_EQ(game("DPLSMember")->myCTNID, 1);
    EXPECT_EQ(control->timers[0]->theControl.get(), &math->gameObject());
    EXPECT_FLOAT_EQ(control->timers[1]->totalTime, game("DPLSMember")->myDuration);
    EXPECT_EQ(control->gCount, 2);
    EXPECT_EQ(heartsShown(), 5);
}

// Both halves lose in one frame with one life left: the lives stop at 0,
// the game ends once and the score reaches the end panel once.
TEST_F(DoublePlayFrame, BothHalvesLosingTheLastLifeTogetherEndTheGameOnce) {
    math->UserAnswer(math->rightPos);
    seconds(kResult + 0.05);
    control->myLives = 1;
    loseBoth();
    seconds(kResult + 0.1);
    EXPECT_EQ(control->myLives, 0);
    EXPECT_TRUE(control->gameIsOver());
    EXPECT_TRUE(control->over->activeSelf());
    EXPECT_FALSE(control->playUI->activeSelf());
    EXPECT_EQ(reportsOfThisGame(), 1);
    seconds(3);
    EXPECT_EQ(control->myLives, 0);
    EXPECT_EQ(control->theScore, 1);
    EXPECT_EQ(reportsOfThisGame(), 1);
    EXPECT_EQ(heartsShown(), 0);
}

// The last life goes in one half while the other half's result is still
// on its way: that result is dropped at game over, its stage is hidden and
// nothing refills the halves.
TEST_F(DoublePlayFrame, GameOverDropsTheOtherHalfsPendingResult) {
    control->myLives = 1;
    math->UserAnswer((math->rightPos + 1) % 3);
    seconds(1.4);
    member->TapAnAnswer(member->member);  // a win, whose point would come after the end
    seconds(kResult - 1.4 + 0.05);
    ASSERT_TRUE(control->gameIsOver());
    EXPECT_EQ(control->theScore, 0);
    for (auto& g : control->smallGames) EXPECT_FALSE(g->gameObject().activeSelf()) << g->gameObject().name();
    seconds(3);
    EXPECT_EQ(control->theScore, 0);
    EXPECT_FALSE(control->signCRR[1]->activeSelf());
    EXPECT_EQ(control->stageIn(0), -1);
    EXPECT_EQ(control->stageIn(1), -1);
}

// The fifth loss ends the game after its result display; the stage still
// running in the other half is hidden then.
TEST_F(DoublePlayFrame, TheFifthLossEndsTheGameAndHidesTheOtherStage) {
    control->timers[1]->onPause();  // half 1 plays on without running out
    for (int lost = 0; lost < 4; ++lost) {
        DPLGame* g = control->smallGames[control->stageIn(0)].get();
        g->WhenFail();
        seconds(kResult + 0.05);
        ASSERT_FALSE(control->gameIsOver());
    }
    EXPECT_EQ(control->myLives, 1);
    int other = control->stageIn(1);
    ASSERT_GE(other, 0);
    control->smallGames[control->stageIn(0)]->WhenFail();
    seconds(kResult - 0.1);
    EXPECT_TRUE(control->smallGames[other]->gameObject().activeSelf());
    seconds(0.15);
    EXPECT_TRUE(control->gameIsOver());
    EXPECT_FALSE(control->smallGames[other]->gameObject().activeSelf());
    EXPECT_FALSE(control->timers[1]->counting);
}

TEST_F(DoublePlayFrame, TimeUpLosesUnlessTheStageWinsByLasting) {
    // Half 0: the sum's countdown runs out, a loss.
    control->timers[1]->onPause();
    seconds(game("DPLSMath")->myDuration + 0.05);
    EXPECT_FALSE(game("DPLSMath")->running());
    seconds(kResult);
    EXPECT_EQ(control->myLives, 4);
    // A runner whose trees never come lasts to the end: a win.
    control->rdArray[control->gCount % int(control->rdArray.size())] = indexOf("DPLSDino");
    game("DPLSMember")->WhenSuccess();
    seconds(kResult + 0.05);
    ASSERT_EQ(control->stageIn(1), indexOf("DPLSDino"));
    stage<DPLSDino>("DPLSDino")->movingSpeed = 0;
    int score = control->theScore;
    seconds(game("DPLSDino")->myDuration + kResult);
    EXPECT_EQ(control->theScore, score + 1);
}

// Whatever ends a stage first ends it: a second answer, or the countdown in
// the same frame, changes nothing.
TEST_F(DoublePlayFrame, AStageEndsOncePerStart) {
    math->UserAnswer(math->rightPos);
    math->UserAnswer((math->rightPos + 1) % 3);
    game("DPLSMath")->onTimeUp();
    seconds(kResult + 0.05);
    EXPECT_EQ(control->theScore, 1);
    EXPECT_EQ(control->myLives, 5);
    EXPECT_EQ(control->gCount, 3);
}

// The order wraps to its start unshuffled, and passes over the stage that
// runs in the other half.
TEST_F(DoublePlayFrame, ThePlayOrderWrapsAndPassesOverTheOtherHalfsStage) {
    control->GameStatReset();
    control->rdArray = {indexOf("DPLSMath"), indexOf("DPLSMember"), indexOf("DPLSBirth")};
    control->ClickStart();
    frames();
    auto endHalf0 = [&] {
        control->smallGames[control->stageIn(0)]->WhenSuccess();
        seconds(kResult + 0.05);
        return control->stageIn(0);
    };
    EXPECT_EQ(endHalf0(), indexOf("DPLSBirth"));
    EXPECT_EQ(endHalf0(), indexOf("DPLSMath"));  // wrapped, same order
    // Next in the order is the member stage, still running in half 1.
    EXPECT_EQ(endHalf0(), indexOf("DPLSBirth"));
    EXPECT_EQ(control->stageIn(1), indexOf("DPLSMember"));
}

TEST_F(DoublePlayFrame, ReplayStartsAfresh) {
    math->UserAnswer(math->rightPos);
    control->myLives = 1;
    member->TapAnAnswer((member->member + 1) % 7);
    seconds(kResult + 0.1);
    ASSERT_TRUE(control->gameIsOver());
    control->ClickReplay();
    frames();
    EXPECT_FALSE(control->gameIsOver());
    EXPECT_FALSE(control->over->activeSelf());
    EXPECT_EQ(control->theScore, 0);
    EXPECT_EQ(control->myLives, 5);
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(control->gCount, 2);
    EXPECT_GE(control->stageIn(0), 0);
    EXPECT_GE(control->stageIn(1), 0);
    EXPECT_TRUE(control->timers[0]->counting);
}

}  // namespace
}  // namespace ostrel::test
