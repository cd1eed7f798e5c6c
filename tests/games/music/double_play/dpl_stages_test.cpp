/*
 * Plays each stage in the table to a loss and to a win, then checks finer rules of single stages.
 * The table pairs a stage's name with a function that wins it and one that loses it; the
 * parameterised test puts that stage in half 0, stops the timer of half 1, runs the function and
 * reads score and lives from the shared control. The rule tests start their stage the same way
 * through run() and then drive its members directly. A result counts only after kResult has
 * passed, so tests let that time go by before they read the score.
 */
#include <functional>

#include "dpl_fixture.h"
#include "games/music/double_play/dpl_dino_stage.h"
#include "games/music/double_play/dpl_drop_stage.h"
#include "games/music/double_play/dpl_place.h"
#include "games/music/double_play/dpl_quiz_stages.h"
#include "games/music/double_play/dpl_rain_stage.h"
#include "games/music/double_play/dpl_song_stage.h"
#include "games/music/double_play/dpl_tap_stages.h"
#include "platform/ui/button.h"

namespace ostrel::test {
namespace {

using namespace DoublePlay;

// A stage in half 0 (half 1 holds a stage whose countdown stands still),
// played to a win or a loss.
struct StageCase {
    const char* name;
    // Each receives the running test, but the entries below ignore it and go through
    // DoublePlayTest's static members.
    std::function<void(DoublePlayTest&)> win, lose;
};

void press(const std::string& button) { DoublePlayTest::object(button)->get<ui::Button>()->click(); }
// The extra 0.05 s carries the clock past the end of the countdown, so rounding to whole frames
// cannot leave it just short.
void waitOut(const char* stageName) { DoublePlayTest::seconds(DoublePlayTest::game(stageName)->myDuration + 0.05); }

// Wrong answers are derived from the right one: with three choices, (2 + 1) % 3 gives 0, which
// stays in range and is never the right one. Where no wrong answer is given, the loss comes from
// letting the countdown run out.
const StageCase kCases[] = {
    {"DPLSMath", [](auto&) { auto* s = DoublePlayTest::stage<DPLSMath>("DPLSMath"); s->UserAnswer(s->rightPos); },
     [](auto&) { auto* s = DoublePlayTest::stage<DPLSMath>("DPLSMath"); s->UserAnswer((s->rightPos + 1) % 3); }},
    {"DPLSBirth", [](auto&) { auto* s = DoublePlayTest::stage<DPLSBirth>("DPLSBirth"); s->UserAnswer(s->rightPos); },
     [](auto&) { waitOut("DPLSBirth"); }},
    {"DPLSColor", [](auto&) { auto* s = DoublePlayTest::stage<DPLSColor>("DPLSColor"); s->UserAnswer(s->rightSwatch()); },
     [](auto&) { auto* s = DoublePlayTest::stage<DPLSColor>("DPLSColor"); s->UserAnswer((s->rightSwatch() + 1) % 3); }},
    {"DPLSMember", [](auto&) { auto* s = DoublePlayTest::stage<DPLSMember>("DPLSMember"); s->TapAnAnswer(s->member); },
     [](auto&) { auto* s = DoublePlayTest::stage<DPLSMember>("DPLSMember"); s->TapAnAnswer((s->member + 3) % 7); }},
    {"DPLSCountTap",
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSCountTap>("DPLSCountTap");
         for (int i = 0; i < s->required; ++i) press("TapIDol()");
         press("ClickSubmit()");
     },
     [](auto&) { waitOut("DPLSCountTap"); }},
    {"DPLSNumOrder",
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSNumOrder>("DPLSNumOrder");
         // nextButton() is asked again on each turn because a right tap moves it on to the
         // following number.
         for (int i = 0; i < s->count(); ++i) s->UserTapANumber(s->nextButton());
     },
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSNumOrder>("DPLSNumOrder");
         // One right tap first, so the loss comes from a wrong tap in the middle of the sequence.
         s->UserTapANumber(s->nextButton());
         s->UserTapANumber((s->nextButton() + 1) % s->count());
     }},
    {"DPLSShowUp",
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSShowUp>("DPLSShowUp");
         EXPECT_FALSE(s->photoObject->activeSelf());
         DoublePlayTest::seconds(s->revealAt + 0.05);
         // ASSERT leaves only this lambda: if the photo is not up, the press is skipped and play()
         // still goes on to its own checks.
         ASSERT_TRUE(s->photoObject->activeInHierarchy());
         press("WhenSuccess()");
     },
     [](auto&) { waitOut("DPLSShowUp"); }},
    {"DPLSSong", [](auto&) { auto* s = DoublePlayTest::stage<DPLSSong>("DPLSSong"); s->UserAnswer(s->rightPos); },
     [](auto&) { auto* s = DoublePlayTest::stage<DPLSSong>("DPLSSong"); s->UserAnswer((s->rightPos + 1) % 4); }},
    {"DPLSDrop",
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSDrop>("DPLSDrop");
         s->moveSpeed = 0;  // the box waits under the ball
         placeAt(s->box.get(), {s->ballStart.x, placeOf(s->box.get()).y});
         for (int ball = 0; ball < DPLSDrop::kBallsToWin; ++ball) {
             press("ClickDrop()");
             // A press is ignored while a ball falls, so each fall gets time to end before the
             // next one.
             DoublePlayTest::seconds(0.8);
         }
     },
     [](auto&) { waitOut("DPLSDrop"); }},
    {"DPLSDino",
     [](auto&) {
         DoublePlayTest::stage<DPLSDino>("DPLSDino")->movingSpeed = 0;  // no tree ever comes
         // Surviving the countdown is the win here, the reverse of the stages lost by waiting.
         waitOut("DPLSDino");
     },
     [](auto&) { DoublePlayTest::seconds(3); }},  // the first tree, never jumped
    {"DPLSRain",
     [](auto&) {
         DoublePlayTest::stage<DPLSRain>("DPLSRain")->movingSpeed = 0;
         waitOut("DPLSRain");
     },
     [](auto&) {
         auto* s = DoublePlayTest::stage<DPLSRain>("DPLSRain");
         // Puts a drop in the character's own column at height 90, so that it comes down on the
         // character within the second below.
         placeAt(s->drops[0].get(), {s->characterX(), 90});
         DoublePlayTest::seconds(1);
     }},
};

class DoublePlayStage : public DoublePlayTest, public ::testing::WithParamInterface<StageCase> {
protected:
    // One full round of the case's stage. It can run twice in one test because it starts by
    // resetting the score and lives; otherwise the win would begin with the 4 lives the loss left.
    void play(bool toWin) {
        const StageCase& c = GetParam();
        control->GameStatReset();
        // The second name fills half 1 and must differ from the tested one, hence the swap for
        // DPLSMath. The std::string makes == compare the text and not two pointers.
        startWith({c.name, std::string(c.name) == "DPLSMath" ? "DPLSMember" : "DPLSMath"});
        // With its timer stopped the neighbour cannot run out and cost a life, so a changed score
        // or life count comes from half 0.
        control->timers[1]->onPause();
        ASSERT_EQ(control->stageIn(0), indexOf(c.name));
        (toWin ? c.win : c.lose)(*this);
        seconds(kResult + 0.1);
        EXPECT_EQ(control->theScore, toWin ? 1 : 0) << c.name << (toWin ? " won" : " lost");
        EXPECT_EQ(control->myLives, toWin ? 5 : 4) << c.name << (toWin ? " won" : " lost");
        // Won or lost, half 0 must have moved on to a different stage.
        EXPECT_NE(control->stageIn(0), indexOf(c.name));
    }
};

// The loss first: a win may slow the stage down for good (trees that stay).
TEST_P(DoublePlayStage, LosesAndWins) {
    play(false);
    play(true);
}

// The stage name becomes the test's suffix, so names in kCases must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStage, DoublePlayStage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One stage of the order in half 0, for the cases below.
class DoublePlayStageRules : public DoublePlayTest {
protected:
    template <class T>
    T* run(const char* name) {
        // Resets neither score nor lives: a test that calls run() more than once has to do that
        // itself.
        startWith({name, std::string(name) == "DPLSMath" ? "DPLSMember" : "DPLSMath"});
        control->timers[1]->onPause();
        return stage<T>(name);
    }
};

TEST_F(DoublePlayStageRules, SumAnswersAreTenApart) {
    auto* s = run<DPLSMath>("DPLSMath");
    // Puts the right sum, 40, at position 2; the others step down by ten to its left, giving 20,
    // 30, 40.
    s->Ask(20, 20, 2);
    EXPECT_EQ(s->question->text, "20 + 20 = ?");
    EXPECT_EQ(s->answerTexts[0]->text, "20");
    EXPECT_EQ(s->answerTexts[1]->text, "30");
    EXPECT_EQ(s->answerTexts[2]->text, "40");
    s->UserAnswer(2);
    seconds(kResult);
    EXPECT_EQ(control->theScore, 1);
}

TEST_F(DoublePlayStageRules, BirthYearsAreConsecutiveAroundTheMembersYear) {
    auto* s = run<DPLSBirth>("DPLSBirth");
    int year = s->bYears[s->member];
    // With year 2000 and rightPos 1 the texts must read 1999, 2000, 2001.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->answerTexts[i]->text, std::to_string(year + i - s->rightPos));
    EXPECT_EQ(s->photo->sprite, s->mAvatar[s->member]);
}

TEST_F(DoublePlayStageRules, TheColourQuestionNamesTheShapeOfTheAskedColour) {
    auto* s = run<DPLSColor>("DPLSColor");
    int shape = -1;
    // shapeOrder gives the colour of each shape, so the shape is found by searching for the asked
    // colour. If none matches, -1 stays and the ASSERT stops before it is used as an index.
    for (int i = 0; i < 3; ++i)
        if (s->shapeOrder[i] == s->askedColor) shape = i;
    ASSERT_GE(shape, 0);
    EXPECT_EQ(s->question->text, "what color is the " + s->shapeNames[shape] + " ?");
    EXPECT_EQ(s->aBacks[s->rightSwatch()]->color, s->oColors[s->askedColor]);
}

TEST_F(DoublePlayStageRules, TheTapCountMustBeExact) {
    // One too few, one too many, then exact; the reset in each round keeps a lost life from
    // leaking into the next.
    for (int taps : {12, 14, 13}) {
        control->GameStatReset();
        auto* s = run<DPLSCountTap>("DPLSCountTap");
        s->Ask(13, 0);
        EXPECT_EQ(s->question->text, "Tap " + tempSave::members[0] + " 13 times");
        for (int i = 0; i < taps; ++i) s->TapIDol();
        s->ClickSubmit();
        seconds(kResult + 0.05);
        EXPECT_EQ(control->theScore, taps == 13 ? 1 : 0) << taps;
        EXPECT_EQ(control->myLives, taps == 13 ? 5 : 4) << taps;
    }
}

TEST_F(DoublePlayStageRules, DescendingNumbersStartFromTheHighest) {
    auto* s = run<DPLSNumOrder>("DPLSNumOrder");
    s->Ask(false);
    EXPECT_EQ(s->question->text, "Tap the numbers from the largest down");
    EXPECT_EQ(s->numTexts[s->nextButton()]->text, std::to_string(s->count()));
    // Kept from before the tap, since nextButton() points elsewhere afterwards.
    int first = s->nextButton();
    s->UserTapANumber(first);
    EXPECT_FALSE(s->numButtons[first]->activeSelf());
    EXPECT_EQ(s->numTexts[s->nextButton()]->text, std::to_string(s->count() - 1));
}

TEST_F(DoublePlayStageRules, AfterThreeBallsTheBoxAsksForTwoMore) {
    auto* s = run<DPLSDrop>("DPLSDrop");
    EXPECT_EQ(s->instruction->text, "drop 5 balls to the box");
    s->moveSpeed = 0;
    for (int ball = 0; ball < 3; ++ball) {
        s->ClickDrop();
        s->ClickDrop();  // a second press while the ball falls does nothing
        seconds(0.8);
    }
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->instruction->text, "drop 2 balls to the box");
    // A miss costs nothing.
    placeAt(s->box.get(), {-100, placeOf(s->box.get()).y});
    s->ClickDrop();
    seconds(0.8);
    EXPECT_EQ(s->count, 3);
    // The miss also frees the button again, so the player can go on dropping.
    EXPECT_TRUE(s->canDrop);
    EXPECT_EQ(control->myLives, 5);
}

// A ball that lands on a rim lies there outside both areas: it goes back up.
TEST_F(DoublePlayStageRules, ABallRestingOnARimIsPutBackAtTheTop) {
    auto* s = run<DPLSDrop>("DPLSDrop");
    s->moveSpeed = 0;
    // Shifting the box left by rimOffsetX brings its right rim under the ball: with the ball at 0
    // and an offset of 30, the box stands at -30 and the rim at 0.
    placeAt(s->box.get(), {s->ballStart.x - s->rimOffsetX, placeOf(s->box.get()).y});
    s->ClickDrop();
    seconds(0.5);
    EXPECT_TRUE(s->resting);
    EXPECT_FALSE(s->canDrop);
    seconds(DPLSDrop::kRestSeconds);
    EXPECT_FALSE(s->resting);
    EXPECT_TRUE(s->canDrop);
    EXPECT_EQ(placeOf(s->ball.get()).y, s->ballStart.y);
    EXPECT_EQ(s->count, 0);
}

TEST_F(DoublePlayStageRules, AJumpInTheAirDoesNothing) {
    auto* s = run<DPLSDino>("DPLSDino");
    s->ClickJump();
    seconds(0.1);
    ASSERT_GT(s->runnerHeight(), DPLSDino::kGroundHeight);
    // No frame runs between this reading and the second press, so the speeds can be compared
    // exactly.
    float speed = s->runnerSpeed;
    s->ClickJump();
    EXPECT_EQ(s->runnerSpeed, speed);
    seconds(1);
    EXPECT_EQ(s->runnerHeight(), 0);
    s->ClickJump();
    EXPECT_EQ(s->runnerSpeed, s->jumpForce);
}

TEST_F(DoublePlayStageRules, JumpingOverTheTreesLastsTheStage) {
    auto* s = run<DPLSDino>("DPLSDino");
    // Jump whenever the next tree is close: the run lasts to the end and wins.
    for (int frame = 0; frame < int(s->myManager->myDuration * 120) + 6; ++frame) {
        for (auto& t : s->trees) {
            // A tree's place is relative to its group, so the group's x is added before the
            // runner's is taken off: 200 - 100 - (-50) puts the tree 150 ahead.
            float x = placeOf(t.get()).x + placeOf(s->treeGroup.get()).x - s->runnerStart.x;
            // This holds for several frames per tree; the repeated presses do nothing once the
            // runner is in the air.
            if (x > 30 && x < 70) s->ClickJump();
        }
        frames();
    }
    seconds(kResult);
    EXPECT_EQ(control->theScore, 1);
    EXPECT_EQ(control->myLives, 5);
}

TEST_F(DoublePlayStageRules, TwoRightMovesEndInTheRightLane) {
    auto* s = run<DPLSRain>("DPLSRain");
    s->movingSpeed = 0;
    s->ClickMove(true);
    seconds(0.2);
    s->ClickMove(true);  // within the slide: refused
    EXPECT_FALSE(s->canMove);
    // 0.35 s after the first press the slide is over, and the refused press has not been queued.
    seconds(0.15);
    EXPECT_EQ(s->characterX(), 100);
    EXPECT_TRUE(s->canMove);
    s->ClickMove(true);  // accepted, already in the right lane
    seconds(0.4);
    EXPECT_EQ(s->characterX(), 100);
    s->ClickMove(false);
    seconds(0.4);
    EXPECT_EQ(s->characterX(), 0);
}

TEST_F(DoublePlayStageRules, TheSongStopsWhenItsStageEnds) {
    auto* s = run<DPLSSong>("DPLSSong");
    ASSERT_TRUE(s->mPlayer->isPlaying());
    seconds(2);
    // Ends the stage directly, without waiting for the rest of its countdown.
    s->myManager->onTimeUp();
    EXPECT_FALSE(s->mPlayer->isPlaying());
    seconds(kResult);
    EXPECT_EQ(control->myLives, 4);
}

// A stage halted at game over before its photo showed keeps it hidden.
TEST_F(DoublePlayStageRules, TheRevealIsDroppedWhenTheStageEnds) {
    auto* s = run<DPLSShowUp>("DPLSShowUp");
    control->myLives = 1;
    // DPLSMath is the neighbour run() placed in half 1; failing it takes the last life and ends
    // the game for both halves.
    game("DPLSMath")->WhenFail();
    seconds(kResult + 0.05);
    ASSERT_TRUE(control->gameIsOver());
    seconds(s->revealAt + 1);
    EXPECT_FALSE(s->photoObject->activeSelf());
}

}  // namespace
}  // namespace ostrel::test
