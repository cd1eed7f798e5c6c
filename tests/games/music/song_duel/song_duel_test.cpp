/*
 * Checks a two-player match in which both halves of the screen show the same question and the
 * first tap decides it. Both players must be ready before the countdown starts, and after it the
 * control asks a question and accepts one answer. A right tap scores for the player who made it
 * and a wrong one for the rival, until someone has five points. The tests drive this through the
 * ready clicks, the halves' answer calls or injected touches, and read the result from the control
 * and from both halves. Song loading goes through the question's loader, which two tests replace.
 */
#include <array>

#include "../quiz_fixture.h"
#include "games/music/song_duel/mt_control.h"
#include "games/music/song_duel/song_duel_scene.h"
#include "platform/input/input.h"
#include "platform/ui/harness_access.h"

namespace ostrel::test {
namespace {

class SongDuel : public QuizScene {
protected:
    void SetUp() override {
        load(0, buildSongDuelScene);
        control = component<MT_Control>("MT_Control");
        ASSERT_TRUE(control);
        question = control->qControl.get();
    }
    void bothReady() {
        // A ready click is a toggle, so each player gets exactly one here; a second would take the
        // readiness back.
        control->ClickPreReady(0);
        control->ClickPreReady(1);
        frames();
    }
    void toQuestion() {
        seconds(MT_Control::delayToNext + 0.05);
        ASSERT_EQ(control->currentState, MTState::Asking);
    }
    MT_PlayUI* half(int p) const { return control->uiManagers[p].get(); }
    // The centre of player p's title button i, in canvas points.
    Vec2 buttonOf(int p, int i) const {
        return *ui::screenCenterOf(&half(p)->sAns[i]->gameObject());
    }
    MT_Control* control = nullptr;
    MT_Question* question = nullptr;
};

TEST_F(SongDuel, ReadyingStartsTheCountOnlyWhenTheSecondPlayerIsReady) {
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_TRUE(shown("_PNot[0]"));
    control->ClickPreReady(0);
    EXPECT_TRUE(shown("_PReady[0]"));
    control->ClickPreReady(0);  // not ready after all
    control->ClickPreReady(1);
    frames();
    // Player 0 clicked twice and is not ready again, so player 1 alone does not start the count.
    EXPECT_EQ(control->currentState, MTState::Pregame);
    EXPECT_TRUE(shown("_PNot[0]"));
    control->ClickPreReady(0);
    frames(2);
    EXPECT_EQ(control->currentState, MTState::Counting);
    EXPECT_FALSE(shown("_Pregame"));
    EXPECT_EQ(half(0)->nextCountdown->text, "3");
    seconds(1.2);
    EXPECT_EQ(half(1)->nextCountdown->text, "2");
    // 3.1 s after the start in all, when the count from 3 has run out and the question is up.
    seconds(1.9);
    EXPECT_TRUE(control->canAnswer);
    EXPECT_TRUE(half(1)->songQuestion->activeInHierarchy());
    EXPECT_TRUE(control->mPlayer->isPlaying());
    // Half of 720 - 140 shared among the five points of a match: 290 / 5 = 58 units for each
    // point.
    EXPECT_FLOAT_EQ(control->scStep, (720 - 140) * 0.5f / 5);
}

TEST_F(SongDuel, TwoFingersAtTheSameInstantCountOnce) {
    bothReady();
    toQuestion();
    const int right = control->currentCorrectChoice;
    // Both touches are queued before a frame runs, so they reach the game together; the one
    // injected first, player 0's, takes the point.
    input::inject::pointerDown(0, buttonOf(0, right));
    input::inject::pointerDown(1, buttonOf(1, right));
    frames();
    input::inject::pointerUp(0);
    input::inject::pointerUp(1);
    frames();
    EXPECT_EQ(control->score, (std::array<int, 2>{1, 0}));
    EXPECT_FALSE(control->canAnswer);
    EXPECT_FALSE(control->mPlayer->isPlaying());
    EXPECT_TRUE(half(1)->lossTurn->activeInHierarchy());
    EXPECT_FALSE(half(0)->lossTurn->activeInHierarchy());
    EXPECT_EQ(half(0)->sAns[right]->color, half(0)->ansColor[1]);
    // The right title is coloured on the half that tapped it, while the other half keeps its plain
    // colour.
    EXPECT_EQ(half(1)->sAns[right]->color, half(1)->ansColor[0]);
    seconds(1.05);
    EXPECT_NEAR(half(0)->scoreScale->size().x, control->scStep, 0.5);
    EXPECT_EQ(half(0)->sTxt->text, "1");
    EXPECT_EQ(control->currentState, MTState::Counting);
}

TEST_F(SongDuel, AWrongAnswerAtFourPointsForTheRivalGivesHimTheMatch) {
    bothReady();
    toQuestion();
    // Set by hand so that one more point for player 1 makes five and ends the match.
    control->score = {2, 4};
    half(0)->UserAnswer((control->currentCorrectChoice + 1) % 4);
    seconds(1.05);
    EXPECT_EQ(control->currentState, MTState::Over);
    EXPECT_EQ(control->score, (std::array<int, 2>{2, 5}));
    EXPECT_TRUE(shown("_Over"));
    EXPECT_TRUE(shown("_Winner[1]"));
    EXPECT_FALSE(shown("_Winner[0]"));
    EXPECT_FALSE(shown("_PlayUI"));

    // A rematch starts the count at once, from nothing.
    control->ClickRetry();
    frames(2);
    EXPECT_EQ(control->currentState, MTState::Counting);
    EXPECT_EQ(control->score, (std::array<int, 2>{0, 0}));
    EXPECT_FLOAT_EQ(half(1)->scoreScale->size().x, 0);
    EXPECT_EQ(half(1)->sTxt->text, "0");
    EXPECT_FALSE(shown("_Winner[1]"));
}

TEST_F(SongDuel, ASongWithoutItsClipIsPassedOver) {
    const int missing = question->order.rdArray[0];
    const int next = question->order.rdArray[1];
    // A copy taken before the loader is replaced; a wrapper that called question->loader would
    // call itself without end.
    auto packaged = question->loader;
    question->loader = [&](int song) { return song == missing ? nullptr : packaged(song); };
    bothReady();
    toQuestion();
    // The first song in the order has no clip, so the second is asked and its title stands in the
    // right place.
    EXPECT_EQ(question->askedSong, next);
    EXPECT_TRUE(half(0)->songQuestion->activeInHierarchy());
    EXPECT_EQ(half(0)->sAnswer[control->currentCorrectChoice]->text, tempSave::SongList[next]);
    EXPECT_TRUE(control->mPlayer->isPlaying());

    // No clip anywhere: the titles still show, so the tap can come.
    question->loader = [](int) { return nullptr; };
    half(1)->UserAnswer(control->currentCorrectChoice);
    // One second for the answered turn, then the countdown to the next question, and a little
    // over.
    seconds(1 + MT_Control::delayToNext + 0.1);
    EXPECT_TRUE(control->canAnswer);
    EXPECT_TRUE(half(1)->songQuestion->activeInHierarchy());
    EXPECT_FALSE(half(1)->sAnswer[0]->text.empty());
}

TEST_F(SongDuel, TheRightTitleTakesEachPlaceEquallyOften) {
    Random::seed(777);
    // A clip for each song, so that no question passes one over while places are counted.
    auto silence = audio::Clip::fromFloat(std::vector<float>(441, 0.f), 44100, 1);
    question->loader = [&](int) { return silence; };
    std::array<int, 4> at{};
    const int questions = 200;
    for (int k = 0; k < questions; ++k) {
        // Questions are made directly, without a match, so two hundred of them need no waiting.
        SongQuestion q = question->CallCreate();
        ASSERT_EQ(q.options[q.correct], tempSave::SongList[q.song]);
        ++at[q.correct];
    }
    // Chi-square, three degrees of freedom: 11.34 is the 1% level.
    double chi = 0, expected = questions / 4.0;
    // With 50 expected in each place, counts of 60, 40, 50 and 50 give 200 / 50 = 4, well below
    // the limit.
    for (int c : at) chi += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi, 11.34) << at[0] << " " << at[1] << " " << at[2] << " " << at[3];
}

}  // namespace
}  // namespace ostrel::test
