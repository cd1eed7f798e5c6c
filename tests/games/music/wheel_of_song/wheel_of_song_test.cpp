/*
 * Plays rounds in which a wheel decides for how many seconds a song may be heard before the
 * answers appear. The wheel's result goes to the control, which hides the wheel and shows the
 * listening panel; the library then plays the song once and brings up the answers. A right answer
 * returns to the wheel for the next round, a wrong one ends the game. One test spins the real
 * wheel, while the others hand the control a result directly to choose the seconds.
 */
#include "../quiz_fixture.h"
#include "games/music/wheel_of_song/wh_control.h"
#include "games/music/wheel_of_song/wheel_of_song_scene.h"
#include "platform/wheel/prize_wheel.h"

namespace ostrel::test {
namespace {

class WheelOfSong : public QuizScene {
protected:
    void SetUp() override {
        load(10, buildWheelOfSongScene);
        control = component<WHControl>("WHControl");
        ASSERT_TRUE(control);
        lib = control->sLib.get();
        prize = component<wheel::PrizeWheel>("_Wheel");
        ASSERT_TRUE(prize);
    }
    // The wheel stops on `seconds`, then the player listens to the end.
    void listen(int seconds) {
        control->resOfSpin(seconds);
        // The parameter hides the fixture's seconds(), so the call needs this->.
        this->seconds(0.85);
        lib->callToPlay();
        this->seconds(seconds + 0.45);
    }
    WHControl* control = nullptr;
    WHLib* lib = nullptr;
    wheel::PrizeWheel* prize = nullptr;
};

TEST_F(WheelOfSong, TheWheelsSecondsFromTheOpeningThenTheAnswers) {
    EXPECT_EQ(control->txtRound->text, "round 1");
    EXPECT_TRUE(prize->armed());
    for (int v : prize->slices()) EXPECT_GT(v, 0);

    // With no spin time the wheel settles at once and two frames are enough to have its value.
    prize->spinDef.seconds = 0;
    prize->Spin();
    frames(2);
    int got = prize->lastValue();
    ASSERT_GT(got, 0);
    seconds(0.85);
    EXPECT_FALSE(shown("_Wheel"));
    EXPECT_TRUE(shown("_Listenning"));
    EXPECT_EQ(lib->txtPrepListen->text, "you have " + std::to_string(got) + " seconds to listen.\nBe ready");
    EXPECT_FALSE(shown("_Answers"));

    lib->callToPlay();
    frames();
    EXPECT_TRUE(lib->mPlayer->isPlaying());
    EXPECT_GE(lib->startedAt, 0);
    // The start leaves room for the whole listening within ten seconds of song: 4 seconds may
    // start no later than 6.
    EXPECT_LE(lib->startedAt, 10.0 - got);
    EXPECT_FALSE(lib->plButtonButton->interactable);
    seconds(got * 0.5);
    EXPECT_NEAR(lib->plButton->fillAmount, 0.5f, 0.02f);
    // If this call started the song again, it would still be playing at the check below.
    lib->callToPlay();  // once a round
    seconds(got * 0.5 + 0.05);
    EXPECT_FALSE(lib->mPlayer->isPlaying());
    EXPECT_FALSE(shown("_Answers"));
    seconds(0.4);
    EXPECT_FALSE(shown("_Listenning"));
    EXPECT_TRUE(shown("_Answers"));
    EXPECT_TRUE(lib->optionsManager->canClick);
}

TEST_F(WheelOfSong, TenSecondsOrMoreStartTheSongAtItsStart) {
    // 10 - 10 leaves no room for a later start and 10 - 12 is below zero; both must give 0.
    for (int value : {10, 12}) {
        listen(value);
        EXPECT_DOUBLE_EQ(lib->startedAt, 0) << value;
        answer(lib->optionsManager.get(), true);
        seconds(0.55);
        ASSERT_EQ(control->currentState, WHState::Spinning);
    }
    // Two rounds are finished, so the text already names the third.
    EXPECT_EQ(control->roundCount, 2);
    EXPECT_EQ(control->txtRound->text, "round 3");
    // Shown again for the new round, the wheel takes a spin again.
    EXPECT_TRUE(shown("_Wheel"));
    EXPECT_TRUE(prize->armed());
}

TEST_F(WheelOfSong, AWrongAnswerInRoundOneScoresNothing) {
    listen(3);
    answer(lib->optionsManager.get(), false);
    seconds(0.55);
    EXPECT_EQ(control->currentState, WHState::Over);
    EXPECT_FALSE(shown("_PlayUI"));
    EXPECT_TRUE(shown("_Over"));
    EXPECT_EQ(shownScore("_Over"), "No score this time");
    control->resOfSpin(5);  // a late wheel result changes nothing
    // Longer than the 0.85 s after which listen() expects the listening panel.
    seconds(1);
    EXPECT_FALSE(shown("_Listenning"));
}

}  // namespace
}  // namespace ostrel::test
