/*
 * Plays a six-round quiz in which the player picks a kind of listening, hears the song that way
 * and then answers for a bonus that shrinks with time. SetUp already starts a game, so each test
 * begins at the choice of round 1. The control moves from Choosing through Listening to Answering,
 * and after the reveal either back to Choosing or to Over; the helpers carry a test over these
 * steps. The listening manager owns the two audio sources and counts the listenings that have
 * finished.
 */
#include "../quiz_fixture.h"
#include "games/music/song_challenges/scl_control.h"
#include "games/music/song_challenges/song_challenges_scene.h"

namespace ostrel::test {
namespace {

class SongChallenges : public QuizScene {
protected:
    void SetUp() override {
        load(38, buildSongChallengesScene);
        control = component<SCLControl>("SCLControl");
        ASSERT_TRUE(control);
        listen = control->listenManager.get();
        panel = control->optionsManager.get();
        control->PrepareANewGame();
        frames();
    }
    // Picks a kind and listens until the answers show.
    void listenTo(int kind) {
        control->AChallengePick(kind);
        // The kinds last different times, so this steps until the state changes, with a limit of
        // eight seconds at 120 frames a second in case it never does.
        for (int i = 0; i < 120 * 8 && control->currentState == SCLState::Listening; ++i) frames();
        ASSERT_EQ(control->currentState, SCLState::Answering);
    }
    void answerAndReveal(bool right) {
        answer(panel, right);
        seconds(3.05);
    }
    SCLControl* control = nullptr;
    SCLListen* listen = nullptr;
    AnsOptions* panel = nullptr;
};

TEST_F(SongChallenges, TheQuickerTheAnswerTheBiggerTheBonus) {
    EXPECT_EQ(control->roundTxt->text, "ROUND 1");
    listenTo(0);
    EXPECT_EQ(control->bonusPoint, 100);
    EXPECT_TRUE(shown("_AnswerContainer"));
    frames(282);  // 2.35 s after the answers appeared
    answerAndReveal(true);
    // The bonus falls by about ten points a second, so an answer after 2.35 s earns 76 of the 100.
    EXPECT_EQ(control->score, 76);
    EXPECT_EQ(control->roundTxt->text, "ROUND 2");

    // Past the bonus countdown the last bonus shown counts.
    listenTo(1);
    seconds(11);
    EXPECT_FALSE(control->countingDownBonus);
    EXPECT_LE(control->bonusPoint, 1);
    answerAndReveal(true);
    // 76 from the first round plus a last bonus of at most 1.
    EXPECT_LE(control->score, 77);
}

TEST_F(SongChallenges, EachKindOncePerGameAndOnePickARound) {
    control->AChallengePick(3);
    control->AChallengePick(4);  // the round's pick is made
    EXPECT_EQ(listen->theChalID, 3);
    EXPECT_TRUE(control->avaiChallenges[4]);
    EXPECT_FALSE(control->avaiChallenges[3]);
    // Waits here without listenTo, which would make another pick first.
    for (int i = 0; i < 120 * 6 && control->currentState == SCLState::Listening; ++i) frames();
    answerAndReveal(true);
    EXPECT_FALSE(control->challOBJs[3]->interactable);
    EXPECT_TRUE(control->challOBJs[4]->interactable);
    control->AChallengePick(3);  // used in round 1
    EXPECT_EQ(control->currentState, SCLState::Choosing);

    // The five kinds left after kind 3 in round 1, which brings the game to its sixth and last
    // round.
    for (int kind : {0, 1, 2, 4, 5}) {
        listenTo(kind);
        answerAndReveal(true);
    }
    EXPECT_EQ(control->roundCount, 6);
    EXPECT_EQ(control->currentState, SCLState::Over);
    EXPECT_TRUE(shown("_Over"));
    for (bool free : control->avaiChallenges) EXPECT_FALSE(free);

    control->PrepareANewGame();
    frames();
    for (bool free : control->avaiChallenges) EXPECT_TRUE(free);
    EXPECT_EQ(control->score, 0);
    EXPECT_FALSE(shown("_Over"));
}

TEST_F(SongChallenges, EveryListeningPlaysItsWayAndEndsOnce) {
    auto* first = listen->mPlayers[0].get();
    auto* second = listen->mPlayers[1].get();

    control->AChallengePick(1);  // triple speed from 0..4 s
    frames();
    EXPECT_FLOAT_EQ(first->pitch(), 3);
    EXPECT_GE(listen->pointOfStartMusic, 0);
    EXPECT_LE(listen->pointOfStartMusic, 4);
    // The marker moves 30 units for each second of the start point: a start at 4 s puts it at 120.
    EXPECT_FLOAT_EQ(listen->c1ActiveBack->anchoredPosition.x, 30 * listen->pointOfStartMusic);
    // At triple speed two seconds cover six seconds of song, so even the latest start, 4 s, ends
    // at 10 s.
    seconds(2.05);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(listen->finishedCount, 1);
    answerAndReveal(true);

    control->AChallengePick(2);  // forwards from 0 and backwards from 10 at once
    frames();
    EXPECT_TRUE(first->isPlaying() && second->isPlaying());
    EXPECT_FLOAT_EQ(second->pitch(), -1);
    EXPECT_LT(second->time(), 10.0);
    EXPECT_FLOAT_EQ(first->volume(), 0.4f);
    EXPECT_FLOAT_EQ(second->volume(), 0.6f);
    seconds(2.5);
    // Halfway through a five-second listening, so the fill is at one half.
    EXPECT_NEAR(listen->c2Forth->fillAmount, 0.5f, 0.02f);
    seconds(2.6);
    EXPECT_EQ(listen->finishedCount, 2);
    // The answer replays the song normally on the first source only.
    answer(panel, true);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->pitch(), 1);
    EXPECT_FALSE(second->isPlaying());
    seconds(3.05);

    control->AChallengePick(5);  // six pieces; they end the listening themselves
    seconds(3.3);
    EXPECT_EQ(control->currentState, SCLState::Listening);
    seconds(0.4);
    EXPECT_EQ(control->currentState, SCLState::Answering);
    EXPECT_EQ(listen->finishedCount, 3);
    // A second report of the same ending would raise the count to 4 in this time.
    seconds(2);
    EXPECT_EQ(listen->finishedCount, 3);
    for (auto& fill : listen->c5Fill) EXPECT_FLOAT_EQ(fill->fillAmount, 1);
}

TEST_F(SongChallenges, AWrongAnswerEndsTheGameWithTheScoreSoFar) {
    listenTo(4);
    answerAndReveal(true);
    int scored = control->score;
    // The answer comes as soon as the titles show, so hardly any of the 100 has gone.
    EXPECT_GT(scored, 90);
    listenTo(0);
    answerAndReveal(false);
    EXPECT_EQ(control->currentState, SCLState::Over);
    // A wrong answer adds no bonus and takes nothing away.
    EXPECT_EQ(control->score, scored);
    EXPECT_EQ(shownScore("_Over"), "Score: " + std::to_string(scored));
}

}  // namespace
}  // namespace ostrel::test
