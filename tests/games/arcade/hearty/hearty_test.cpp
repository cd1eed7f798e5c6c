// Hearty in a clean world per test, the scene "GM22" loaded as the launcher
// loads it; taps go through the slots' buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "../arcade_game_test.h"
#include "games/arcade/hearty/heart_control.h"
#include "games/arcade/hearty/heart_mem.h"
#include "games/arcade/hearty/heart_scene.h"
#include "platform/ui/button.h"

namespace ostrel::test {
namespace {

class HeartyTest : public ArcadeGameTest {
protected:
    void SetUp() override {
        loadGame(22, buildHeartyScene);
        nextQuestion();
    }
    HeartControl* control() { return comp<HeartControl>("HeartControl"); }
    TimerControl* timer() { return control()->theTimer.get(); }
    void nextQuestion() { step(int(HeartControl::kQuestionDelay * 120) + 2); }
    void click(int slot) { comp<ui::Button>("HeartClick(" + std::to_string(slot) + ")")->click(); }
    std::vector<int> chosen() {
        std::vector<int> out;
        for (size_t i = 0; i < control()->chosenHeart.size(); ++i)
            if (control()->chosenHeart[i]) out.push_back(int(i));
        return out;
    }
    int wrongSlot() {
        for (size_t i = 0; i < control()->chosenHeart.size(); ++i)
            if (!control()->chosenHeart[i]) return int(i);
        return -1;
    }
    // Finds every heart of the question, then waits for the next one.
    void solve() {
        for (int s : chosen()) click(s);
        nextQuestion();
    }
};

// The first question is one heart, upright; its tap starts the 45 s and
// also solves it. Wrong taps before that cost nothing.
TEST_F(HeartyTest, TheFirstRightTapStartsTheClockAndScores) {
    HeartControl* c = control();
    EXPECT_EQ(c->session.state, HeartState::ReadyToPlay);
    ASSERT_EQ(chosen().size(), 1u);
    EXPECT_EQ(c->sampleHeart->transform().localRotation, 0);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_FALSE(shown("_CountdownTxt"));
    click(wrongSlot());
    EXPECT_FALSE(timer()->counting);
    EXPECT_EQ(c->session.state, HeartState::ReadyToPlay);
    click(chosen()[0]);
    EXPECT_EQ(c->session.state, HeartState::Playing);
    EXPECT_TRUE(timer()->counting);
    EXPECT_FLOAT_EQ(timer()->totalTime, 45);
    EXPECT_FALSE(shown("_Pregame"));
    EXPECT_TRUE(shown("_CountdownTxt"));
    EXPECT_EQ(c->session.score, 1);
}

// A question of two hearts takes both: a heart tapped twice counts once,
// and taps between a solved question and the next do nothing.
TEST_F(HeartyTest, EveryHeartOfTheQuestionIsFoundOnce) {
    HeartControl* c = control();
    solve();  // the first question: play begins
    ASSERT_EQ(c->roundCount, 2);
    std::vector<int> hearts = chosen();
    ASSERT_EQ(hearts.size(), 2u);
    EXPECT_EQ(c->totalShownHearts, 2);
    click(hearts[0]);
    click(hearts[0]);
    EXPECT_EQ(c->totalClickedHeart, 1);
    EXPECT_EQ(c->session.score, 1);
    click(hearts[1]);
    EXPECT_EQ(c->session.score, 2);
    // The next question is not up yet: no tap counts, right or wrong.
    double left = timer()->remaining();
    for (int s = 0; s < int(c->chosenHeart.size()); ++s) click(s);
    EXPECT_EQ(c->session.score, 2);
    EXPECT_EQ(c->totalClickedHeart, 2);
    EXPECT_NEAR(timer()->remaining(), left, 1e-6);
    nextQuestion();
    EXPECT_EQ(c->totalClickedHeart, 0);
    EXPECT_TRUE(c->acceptingTaps);
}

// The hearts and tilt of each question by the questions asked before it;
// from the eighth on every question has two hearts.
TEST_F(HeartyTest, HeartsAndTiltFollowTheQuestionsAsked) {
    HeartControl* c = control();
    struct Tier {
        int minHearts, maxHearts;
        float tilt;
    };
    auto tierOf = [](int asked) -> Tier {
        if (asked == 0) return {1, 1, 0};
        if (asked <= 2) return {2, 2, 15};
        if (asked <= 4) return {2, 3, 45};
        if (asked <= 6) return {1, 3, 65};
        return {2, 2, 85};
    };
    for (int q = 0; q < 30; ++q) {
        const int asked = c->roundCount - 1;
        const Tier t = tierOf(asked);
        const int hearts = int(chosen().size());
        EXPECT_GE(hearts, t.minHearts) << "question " << asked;
        EXPECT_LE(hearts, t.maxHearts) << "question " << asked;
        EXPECT_EQ(c->totalShownHearts, hearts);
        EXPECT_LE(std::fabs(c->sampleHeart->dtnAng), t.tilt) << "question " << asked;
        solve();
    }
    EXPECT_EQ(c->session.score, 30);
}

// The sample tilts and turns toward the opposite angle, read back in
// [0, 360): a picture tilted below zero turns the long way round.
TEST_F(HeartyTest, TheSampleTurnsTowardTheOppositeTilt) {
    HeartMem* sample = control()->sampleHeart.get();
    sample->CallForAnge(-20, 3);
    EXPECT_EQ(sample->transform().localRotation, -20);
    EXPECT_EQ(sample->dtnAng, 20);
    EXPECT_GE(sample->rtSpeed, 2);
    EXPECT_LE(sample->rtSpeed, 4);
    step();
    EXPECT_NEAR(sample->transform().localRotation, 340 - sample->rtSpeed / 120, 1e-3);
    sample->transform().localRotation = 20.001f;
    step();
    EXPECT_EQ(sample->transform().localRotation, 20);
    step();
    EXPECT_FALSE(sample->calledRotate);
}

// A wrong tap costs a second; one in the last second ends the game at once,
// and after that no tap does anything.
TEST_F(HeartyTest, AWrongTapInTheLastSecondEndsTheGame) {
    HeartControl* c = control();
    solve();
    double left = timer()->remaining();
    click(wrongSlot());
    EXPECT_NEAR(timer()->remaining(), left - 1, 1e-4);
    timer()->endTime = Time::time() + 0.8;
    click(wrongSlot());
    EXPECT_EQ(c->session.state, HeartState::Over);
    EXPECT_FALSE(timer()->counting);
    int score = c->session.score;
    for (int s : chosen()) c->AHeartClicked(s);
    EXPECT_EQ(c->session.score, score);
    step(61);
    EXPECT_TRUE(shown("_Over"));
    EXPECT_FALSE(shown("_PlayUI"));
    World::get().find("ResetTheGame()")->get<ui::Button>()->click();
    step();
    EXPECT_EQ(c->session.state, HeartState::ReadyToPlay);
    EXPECT_EQ(c->session.score, 0);
    EXPECT_TRUE(shown("_PlayUI"));
    EXPECT_TRUE(shown("_Pregame"));
    nextQuestion();
    EXPECT_EQ(chosen().size(), 1u);
}

}  // namespace
}  // namespace ostrel::test
