/*
 * Checks a 30-second quiz in which right answers lead on to the next song and a wrong one ends the
 * game. An answer stops the question and starts a 0.3 s pause, after which the control either asks
 * again or is over, so the tests step just past that pause. The remaining cases concern what may
 * interrupt this flow: the clock running out inside the pause, and the pause button or back key.
 */
#include "../quiz_fixture.h"
#include "core/widgets/score_combo.h"
#include "games/music/song_guess/song_control.h"
#include "games/music/song_guess/song_guess_scene.h"

namespace ostrel::test {
namespace {

class SongGuess : public QuizScene {
protected:
    void SetUp() override {
        load(1, buildSongGuessScene);
        control = component<SongControl>("SongControl");
        ASSERT_TRUE(control);
        panel = control->optionsManager.get();
    }
    void startGame() {
        control->ANewGame();
        frames();
    }
    SongControl* control = nullptr;
    AnsOptions* panel = nullptr;
};

TEST_F(SongGuess, AWrongFirstAnswerEndsTheGameWithNoScore) {
    EXPECT_TRUE(shown("_Pregame"));
    startGame();
    EXPECT_EQ(control->currentState, SGState::Asking);
    EXPECT_TRUE(control->mPlayer->isPlaying());
    EXPECT_TRUE(control->mPlayer->loop());
    answer(panel, false);
    EXPECT_FALSE(control->mPlayer->isPlaying());
    seconds(0.31);
    EXPECT_EQ(control->currentState, SGState::Over);
    // The state is Over once the 0.3 s have passed, but the end panel comes up later.
    EXPECT_FALSE(shown("_YouWin"));
    seconds(0.5);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_EQ(shownScore("_YouWin"), "No score this time");
}

TEST_F(SongGuess, RightAnswersGoOnToTheNextSongAndScoreWithTheStreak) {
    startGame();
    int first = control->askedSong;
    for (int k = 0; k < 3; ++k) {
        answer(panel, true);
        seconds(0.31);
        ASSERT_EQ(control->currentState, SGState::Asking);
    }
    EXPECT_NE(control->askedSong, first);
    // The opening song and one more after each of the three right answers.
    EXPECT_EQ(control->order.qCount, 4);
    // The first two right answers earn 3 each and the third, with the streak, 4.
    EXPECT_EQ(control->sCombo->theScore, 3 + 3 + 4);
    // Replay: a fresh score and countdown, the order goes on.
    answer(panel, false);
    seconds(1);
    ASSERT_TRUE(shown("_YouWin"));
    control->ANewGame();
    frames();
    EXPECT_FALSE(shown("_YouWin"));
    EXPECT_EQ(control->sCombo->theScore, 0);
    // The replay draws the next song of the same order instead of starting it again, so the count
    // goes from 4 to 5.
    EXPECT_EQ(control->order.qCount, 5);
    EXPECT_NEAR(control->theTimer->remaining(), 30, 0.05);
}

TEST_F(SongGuess, TimeUpBetweenARightAnswerAndTheNextQuestionEndsTheGameForGood) {
    startGame();
    // Leaves 0.2 s on the clock, less than the 0.3 s before the next question would be asked.
    seconds(29.8);
    answer(panel, true);
    int asked = control->askedSong, at = control->order.qCount;
    seconds(0.25);  // time is up inside the 0.3 s pause
    EXPECT_EQ(control->currentState, SGState::Over);
    // Long past the end of the pause, so a next question still waiting to be asked would show in
    // the song and the count.
    seconds(2);
    EXPECT_EQ(control->currentState, SGState::Over);
    EXPECT_EQ(control->askedSong, asked);
    EXPECT_EQ(control->order.qCount, at);
    EXPECT_FALSE(control->mPlayer->isPlaying());
    EXPECT_FALSE(panel->canClick);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_EQ(shownScore("_YouWin"), "Score: 3");
}

TEST_F(SongGuess, PausingKeepsTheTimeAndIsOpenOnlyWhileAQuestionWaits) {
    startGame();
    seconds(5);
    double left = control->theTimer->remaining();
    back();  // the back key pauses
    EXPECT_EQ(control->currentState, SGState::Paused);
    EXPECT_TRUE(shown("_Pause"));
    EXPECT_FALSE(control->mPlayer->isPlaying());
    seconds(20);
    control->clickResume();
    frames();
    EXPECT_EQ(control->currentState, SGState::Asking);
    // The 20 s spent paused cost nothing; the 1/120 s is the frame run after resuming.
    EXPECT_NEAR(control->theTimer->remaining(), left - 1.0 / 120, 0.02);
    EXPECT_TRUE(control->mPlayer->isPlaying());
    EXPECT_TRUE(panel->canClick);

    // Between an answer and the next question neither the button nor the
    // back key pauses.
    answer(panel, true);
    control->clickPause();
    back();
    EXPECT_EQ(control->currentState, SGState::Answered);
    EXPECT_FALSE(shown("_Pause"));
    seconds(0.3);
    EXPECT_EQ(control->currentState, SGState::Asking);
}

}  // namespace
}  // namespace ostrel::test
