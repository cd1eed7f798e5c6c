/*
 * Plays the backwards-song quiz through its scene and checks sound, icons, round text and score
 * along the way. The fixture loads the scene, finds the control and keeps its answer panel. The
 * tests then start a game, answer through that panel and let time run, because the reveal, the
 * next round and the end panel come only after delays.
 */
#include "../quiz_fixture.h"
#include "games/music/reverse_song/reverse_song_scene.h"
#include "games/music/reverse_song/rv_control.h"

namespace ostrel::test {
namespace {

class ReverseSong : public QuizScene {
protected:
    void SetUp() override {
        load(16, buildReverseSongScene);
        control = component<RVControl>("RVControl");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null control.
        ASSERT_TRUE(control);
        panel = control->optionsManager.get();
    }
    // Answers and waits through the reveal to the next round or the end.
    void answerAndReveal(bool right) {
        answer(panel, right);
        // 0.2 s before the reveal, 3 s of song, 0.5 s to the next round, and 0.05 s to land
        // clearly past the change.
        seconds(0.2 + 3 + 0.5 + 0.05);
    }
    RVControl* control = nullptr;
    AnsOptions* panel = nullptr;
};

TEST_F(ReverseSong, BackwardsThenTheRevealForwardsRightOrWrong) {
    control->PrepareANewGame();
    frames();
    EXPECT_EQ(control->roundTxt->text, "round 1");
    auto* player = control->mPlayer.get();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->pitch(), -1);
    EXPECT_LT(player->time(), 9.0);
    EXPECT_GT(player->time(), 8.9);
    EXPECT_TRUE(shown("_ICReverse"));
    EXPECT_FALSE(shown("_ICNormal"));

    answer(panel, false);
    EXPECT_FALSE(player->isPlaying());
    seconds(0.25);
    // The reveal: the same song forwards from its start, pitch 1 again.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->pitch(), 1);
    // About 0.05 s into the reveal: a time this small shows a restart, since the backwards playing
    // stopped near 9 s.
    EXPECT_LT(player->time(), 0.2);
    EXPECT_TRUE(shown("_ICNormal"));
    EXPECT_FALSE(shown("_ICReverse"));
    seconds(3);
    EXPECT_FALSE(player->isPlaying());
    seconds(1.1);
    EXPECT_TRUE(shown("_Over"));
    EXPECT_EQ(shownScore("_Over"), "No score this time");
}

TEST_F(ReverseSong, ThreeRightAnswersAndAWrongOneScoreThree) {
    control->PrepareANewGame();
    frames();
    for (int k = 0; k < 3; ++k) answerAndReveal(true);
    EXPECT_EQ(control->roundTxt->text, "round 4");
    // The field counts from zero, so it is 3 while the text says round 4.
    EXPECT_EQ(control->round, 3);
    answer(panel, false);
    answer(panel, true);  // one tap a round
    seconds(5);
    EXPECT_EQ(control->currentState, RVState::Over);
    EXPECT_EQ(shownScore("_Over"), "Score: 3");
    // Replay from the end panel starts again at round 1.
    control->PrepareANewGame();
    frames();
    EXPECT_FALSE(shown("_Over"));
    EXPECT_EQ(control->roundTxt->text, "round 1");
}

}  // namespace
}  // namespace ostrel::test
