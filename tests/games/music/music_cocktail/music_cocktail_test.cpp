/*
 * Plays rounds of a quiz in which three songs sound at once and the player marks which of six
 * options they are, first as a backwards game and then as a forwards variant. A round runs from a
 * wheel result through ready, listening and marking to checking, and then goes to the next wheel
 * or to game over. The tests call the controls' methods directly, let simulated time pass, and
 * read the state, score and lives. Most of them aim at calls that come twice or at the wrong
 * moment, which must change nothing. The mixing of options is checked by itself, without a scene.
 */
#include <algorithm>
#include <array>

#include "../quiz_fixture.h"
#include "games/music/music_cocktail/amu_control.h"
#include "games/music/music_cocktail/cocktail_control.h"
#include "games/music/music_cocktail/cocktail_mix.h"
#include "games/music/music_cocktail/music_cocktail_scene.h"
#include "platform/engine/random.h"
#include "platform/render/display.h"

namespace ostrel::test {
namespace {

// Both controls live in the one scene, so each test drives just the one it is about. A round must
// go through StartANewRound and readyRound before ClickPlayCocktail can start the songs.
class MusicCocktail : public QuizScene {
protected:
    void SetUp() override {
        load(4, buildMusicCocktailScene);
        amu = component<AMUControl>("AMUControl");
        forwards = component<Cocktail>("Cocktail");
        ASSERT_TRUE(amu && forwards);
        render::setFrameRecording(false);  // rounds of many seconds: the rules, not the pictures
    }
    void TearDown() override {
        // Undoes the switch made in SetUp, so that tests run after this one record frames again.
        // The base TearDown must be called by hand, because this override replaces it and the
        // world would not be cleared.
        render::setFrameRecording(true);
        QuizScene::TearDown();
    }
    // A round up to its play button, the wheel having given `sc` seconds.
    void readyRound(int sc) {
        amu->resOfSpin(sc);
        seconds(0.6);
        // A failed ASSERT leaves only this helper and not the test that called it, so later
        // failures in the same test may stem from here.
        ASSERT_EQ(amu->currentState, AMUState::Ready);
    }
    // correctPicks holds places among the options, not song numbers, so `option` is an index from
    // 0.
    bool playingAt(int option) const {
        return std::find(amu->correctPicks.begin(), amu->correctPicks.end(), option) != amu->correctPicks.end();
    }
    // Marks three options, the playing ones when `right`, decoys otherwise.
    void markThree(bool right) {
        // Goes from the lowest index up, so the marks are the first three that fit. With songs at
        // 0, 2 and 5, `right` marks those and otherwise 1, 3 and 4 are marked.
        for (int i = 0, n = 0; i < AMUControl::kOptions && n < 3; ++i)
            if (playingAt(i) == right) {
                amu->UserPick(i);
                ++n;
            }
    }
    AMUControl* amu = nullptr;
    Cocktail* forwards = nullptr;
};

TEST(CocktailMix, ThePlayingSongsTakeEachPlaceEquallyOften) {
    Random::seed(20261225);
    const std::array<int, 3> playing{7, 42, 90};
    std::vector<int> decoys, options(6);
    std::array<int, 3> correct{};
    std::array<int, 6> held{};
    const int rounds = 600;
    for (int r = 0; r < rounds; ++r) {
        cocktail::decoysFor(playing, 99, decoys);
        // The 99 songs less the three playing leave 96, so a playing song cannot also turn up as a
        // decoy.
        ASSERT_EQ(decoys.size(), 96u);
        cocktail::mixOptions(playing, decoys, options, correct);
        ASSERT_TRUE(std::is_sorted(correct.begin(), correct.end()));
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(std::count(options.begin(), options.end(), playing[k]), 1);
            EXPECT_NE(std::find(playing.begin(), playing.end(), options[correct[k]]), playing.end());
            ++held[correct[k]];
        }
    }
    // Each place holds a playing song half the time. Chi-square, five
    // degrees of freedom: 15.09 is the 1% level.
    double chi = 0, expected = rounds * 0.5;
    // 600 rounds with three songs in six places expect 300 in each. One place at 350 and another
    // at 250 give (2500 + 2500) / 300 = 16.7 and fail; 340 and 260 give 10.7 and pass.
    for (int h : held) chi += (h - expected) * (h - expected) / expected;
    EXPECT_LT(chi, 15.09) << held[0] << " " << held[1] << " " << held[2] << " " << held[3] << " " << held[4] << " "
                          << held[5];
}

TEST_F(MusicCocktail, ASecondWheelResultAndADoubleSubmitCountOnce) {
    EXPECT_TRUE(shown("_Pregame"));
    amu->StartANewRound();
    frames();
    EXPECT_TRUE(shown("_Wheel"));
    amu->resOfSpin(5);
    amu->resOfSpin(8);  // a stray second result
    seconds(0.6);
    amu->resOfSpin(10);  // and one once the round has moved on
    seconds(0.6);
    EXPECT_EQ(amu->duraForListenning, 5);
    // Three songs are taken from the order each round, so a second accepted result would have left
    // 6 here.
    EXPECT_EQ(amu->libCount, 3);
    EXPECT_EQ(amu->currentState, AMUState::Ready);

    amu->ClickPlayCocktail();
    markThree(true);
    amu->ClickSubmit();
    amu->ClickSubmit();
    // The sum is 10.3 s, enough for the whole reveal and for the next wheel to open without a
    // call.
    seconds(0.5 + 6 * 0.4 + 3 * 2.0 + 3 * 0.4 + 0.2);
    EXPECT_EQ(amu->theScore, 3);
    EXPECT_EQ(amu->roundCount, 1);
    EXPECT_EQ(amu->lifeCount, 3);
    EXPECT_EQ(amu->currentState, AMUState::Wheel);
}

TEST_F(MusicCocktail, TwelveSecondsOnTheWheelPlayAtMostNineBackwards) {
    amu->StartANewRound();
    readyRound(12);
    EXPECT_TRUE(shown("ClickPlayCocktail()"));
    EXPECT_EQ(component<ui::Text>("ltInfo")->text,
              "you have 12 seconds to listen\n3 songs play reverse at the same time");
    amu->ClickPlayCocktail();
    for (auto& src : amu->mPlayers) {
        EXPECT_TRUE(src->isPlaying());
        EXPECT_FLOAT_EQ(src->pitch(), -1);
        EXPECT_NEAR(src->time(), 9.0, 0.05);
    }
    amu->ClickPlayCocktail();  // once a round
    // The clips run from 9 s down to 0, but the listening time is still the wheel's 12 s. At 9.3 s
    // the sources are silent and the round is listening; it is still so at 11.9 s and has ended at
    // 12.1 s.
    seconds(9.3);
    for (auto& src : amu->mPlayers) EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(amu->currentState, AMUState::Listening);
    seconds(2.6);
    EXPECT_TRUE(amu->cocktailIsPlaying);
    seconds(0.2);
    EXPECT_FALSE(amu->cocktailIsPlaying);
    EXPECT_EQ(amu->currentState, AMUState::Marking);
    EXPECT_TRUE(amu->canPick);
    for (auto& src : amu->mPlayers) EXPECT_FLOAT_EQ(src->pitch(), 1);
}

TEST_F(MusicCocktail, MarksStopAtThreeAndSubmittingEarlyStopsTheSongs) {
    amu->StartANewRound();
    readyRound(10);
    amu->UserPick(0);  // not before the songs play
    EXPECT_EQ(amu->pickCount, 0);
    amu->ClickPlayCocktail();
    for (int i = 0; i < 4; ++i) amu->UserPick(i);
    EXPECT_EQ(amu->pickCount, 3);
    EXPECT_FALSE(amu->picked[3]);
    EXPECT_TRUE(shown("ClickSubmit()"));
    amu->UserPick(1);  // unmarked: Submit goes until a third mark again
    EXPECT_FALSE(shown("ClickSubmit()"));
    // Only 0 and 2 are marked now, so this is refused even though the method is called past the
    // hidden button. The pick of 5 below brings the count back to three.
    amu->ClickSubmit();
    EXPECT_EQ(amu->currentState, AMUState::Listening);
    amu->UserPick(5);
    seconds(1);
    amu->ClickSubmit();
    EXPECT_EQ(amu->currentState, AMUState::Checking);
    EXPECT_TRUE(shown("_STChecking"));
    for (auto& src : amu->mPlayers) EXPECT_FALSE(src->isPlaying());
    // Option 2 is already marked, so an accepted tap would unmark it and leave a count of 2.
    amu->UserPick(2);  // no marking while checking
    EXPECT_EQ(amu->pickCount, 3);
}

TEST_F(MusicCocktail, TheLastLifeLostEndsTheRevealThere) {
    amu->StartANewRound();
    readyRound(4);
    amu->lifeCount = 1;
    amu->ClickPlayCocktail();
    markThree(false);
    // The lowest decoy is also the first one markThree marked, so the reveal, going up from 0,
    // takes the last life there.
    int firstDecoy = 0;
    while (playingAt(firstDecoy)) ++firstDecoy;
    amu->ClickSubmit();
    seconds(12);
    EXPECT_EQ(amu->currentState, AMUState::Over);
    EXPECT_TRUE(shown("_Over"));
    EXPECT_FALSE(shown("_PlayUI"));
    // Options after the decoy that took the last life were not revealed.
    EXPECT_EQ(amu->opBacks[firstDecoy]->color, amu->aColor[3]);
    for (int i = firstDecoy + 1; i < AMUControl::kOptions; ++i) {
        EXPECT_EQ(amu->opBacks[i]->color, amu->aColor[amu->picked[i] ? 1 : 0]) << i;
        EXPECT_NE(amu->opLine[i]->color, amu->aColor[4]) << i;
    }
    // Replay: a fresh game from the wheel; the song order goes on.
    int at = amu->libCount;
    amu->ClickReplay();
    frames();
    EXPECT_EQ(amu->lifeCount, 3);
    EXPECT_EQ(amu->theScore, 0);
    EXPECT_TRUE(shown("_Wheel"));
    readyRound(4);
    EXPECT_EQ(amu->libCount, at + 3);
}

TEST_F(MusicCocktail, TheOrderStartsAgainWhenFewerThanThreeSongsAreLeft) {
    amu->StartANewRound();
    amu->libCount = 96;  // 32 rounds played
    readyRound(5);
    // Going on from 96 would have given 99; 3 shows that the round took its songs from the start.
    // rdArray is read after the round, so the next check holds with or without a new shuffle.
    EXPECT_EQ(amu->libCount, 3);
    EXPECT_EQ(amu->playing, (std::array<int, 3>{amu->rdArray[0], amu->rdArray[1], amu->rdArray[2]}));
}

TEST_F(MusicCocktail, TheForwardsVariantPausesAndEndsOnce) {
    forwards->LetStartANewGame();
    frames();
    EXPECT_FALSE(shown("_Pregame"));
    EXPECT_TRUE(shown("CocktailPlayUI"));
    EXPECT_EQ(forwards->currentState, CKState::Playing);
    for (auto& src : forwards->mPlayers) {
        EXPECT_TRUE(src->isPlaying());
        EXPECT_FLOAT_EQ(src->pitch(), 1);
    }
    forwards->clickPause();
    EXPECT_TRUE(shown("_Pause"));
    for (auto& src : forwards->mPlayers) EXPECT_FALSE(src->isPlaying());
    forwards->clickResume();
    EXPECT_FALSE(shown("_Pause"));
    EXPECT_TRUE(forwards->mPlayers[0]->isPlaying());

    // Three wrong ticks with one life left: one game over.
    forwards->lifeCount = 1;
    for (int i = 0, n = 0; i < forwards->optionCount() && n < 3; ++i)
        if (std::find(forwards->correctPicks.begin(), forwards->correctPicks.end(), i) == forwards->correctPicks.end()) {
            forwards->userPickASong(i);
            ++n;
        }
    EXPECT_TRUE(shown("clickPlaySubmit()"));
    forwards->clickPlaySubmit();
    forwards->clickPlaySubmit();
    forwards->clickPause();  // not while checking
    EXPECT_EQ(forwards->currentState, CKState::Checking);
    seconds(15);
    EXPECT_EQ(forwards->currentState, CKState::Over);
    // Three wrong ticks against one life must stop at 0 and not go on to -2. The panel named
    // _YouWin is shown for a lost game too.
    EXPECT_EQ(forwards->lifeCount, 0);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_FALSE(shown("CocktailPlayUI"));
    EXPECT_EQ(shownScore("_YouWin"), "No score this time");
}

}  // namespace
}  // namespace ostrel::test
