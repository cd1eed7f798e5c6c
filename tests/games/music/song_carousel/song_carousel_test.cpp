#include <array>

#include "../quiz_fixture.h"
#include "games/music/song_carousel/gmt_control.h"
#include "games/music/song_carousel/song_carousel_scene.h"
#include "platform/render/display.h"
#include "platform/tween/tween.h"

namespace ostrel::test {
namespace {

class SongCarousel : public QuizScene {
protected:
    void SetUp() override {
        load(30, buildSongCarouselScene);
        control = component<GMTControl>("GMTControl");
        ASSERT_TRUE(control);
        // A short silent clip for every song: the rules, not the decoding.
        silence = audio::Clip::fromFloat(std::vector<float>(4410, 0.f), 44100, 1);
        control->loader = [this](int) { return silence; };
        // This switch is global to the renderer, so TearDown turns it back on for the tests that
        // follow.
        render::setFrameRecording(false);  // long games: the rules, not the pictures
    }
    void TearDown() override {
        render::setFrameRecording(true);
        QuizScene::TearDown();
    }
    void newGame() {
        control->MakeANewGame();
        frames();
        ASSERT_EQ(control->currentState, GMTState::Playing);
    }
    // The neighbour of the right card, wrapping from the last to the first, so it differs from the
    // right one whenever there are at least two cards.
    int wrongCard() const { return (control->lastCorrect + 1) % control->cardCount(); }
    // Through the check: the colours, the flip and the new right card.
    void throughTheCheck() { seconds(0.3 + 0.3 + 0.05); }
    GMTControl* control = nullptr;
    std::shared_ptr<audio::Clip> silence;
};

TEST_F(SongCarousel, TheCardsTurnThroughTheirHomePlaces) {
    EXPECT_TRUE(shown("_Pregame"));
    newGame();
    const auto& places = control->posiForIdols;
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(control->theTimer->txtCount->text, "40");
    EXPECT_TRUE(control->mPlayer->isPlaying());
    EXPECT_TRUE(control->mPlayer->loop());
    // Stops 0.01 s short of the end of the first roll, when card 0 should be within 4 units of the
    // second place.
    seconds(GMTControl::movingDuration - 0.01);
    EXPECT_EQ(control->currentRollCount, 1);
    ui::RectTransform* first = ui::rectOf(control->sGroup[0].get());
    EXPECT_NEAR(first->anchoredPosition.x, places[1].x, 4);
    EXPECT_NEAR(first->anchoredPosition.y, places[1].y, 4);
}

TEST_F(SongCarousel, ARightTapChangesOneCardAWrongTapTwo) {
    newGame();
    auto before = control->optInt;
    int right = control->lastCorrect;
    control->UserAnswer(right);
    control->UserAnswer(right);  // one tap a check
    throughTheCheck();
    EXPECT_EQ(control->sCombo->theScore, 2);
    for (int i = 0; i < control->cardCount(); ++i)
        if (i == right)
            EXPECT_EQ(control->optInt[i], control->order.rdArray[6]);
        else
            EXPECT_EQ(control->optInt[i], before[i]);
    EXPECT_EQ(control->currentState, GMTState::Playing);
    EXPECT_TRUE(control->mPlayer->isPlaying());

    before = control->optInt;
    right = control->lastCorrect;
    const int wrong = wrongCard();
    double left = control->theTimer->remaining();
    control->UserAnswer(wrong);
    EXPECT_EQ(control->sBacks[wrong]->color, control->aColor[2]);
    EXPECT_EQ(control->sBacks[right]->color, control->aColor[1]);
    // A wrong tap costs one second of the clock.
    EXPECT_NEAR(control->theTimer->remaining(), left - 1, 0.02);
    throughTheCheck();
    // The right card is replaced before the wrong one, so they take entries 7 and 8 in that order.
    EXPECT_EQ(control->optInt[right], control->order.rdArray[7]);
    EXPECT_EQ(control->optInt[wrong], control->order.rdArray[8]);
    for (int i = 0; i < control->cardCount(); ++i) {
        if (i != right && i != wrong) EXPECT_EQ(control->optInt[i], before[i]);
        EXPECT_EQ(control->sBacks[i]->color, control->aColor[0]);
    }
    EXPECT_EQ(control->sCombo->theScore, 2);
}

TEST_F(SongCarousel, AWrongTapWithHalfASecondLeftEndsTheGameAtOnce) {
    newGame();
    // Half a second is left, so the one-second cost of a wrong tap uses up the clock at the tap
    // itself.
    seconds(39.5);
    const auto cards = control->optInt;
    const int at = control->order.qCount;
    control->UserAnswer(wrongCard());
    EXPECT_EQ(control->currentState, GMTState::Over);
    EXPECT_FALSE(control->mPlayer->isPlaying());
    // Far longer than the 0.6 s check, so a step still pending from the tap would have changed the
    // cards or the order by now.
    seconds(2);
    EXPECT_FALSE(control->mPlayer->isPlaying());
    EXPECT_EQ(control->optInt, cards);
    EXPECT_EQ(control->order.qCount, at);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_FALSE(shown("_PlayUI"));
    EXPECT_EQ(shownScore("_YouWin"), "No score this time");
}

TEST_F(SongCarousel, TimeUpWhileAnAnswerIsCheckedEndsTheGameForGood) {
    for (double during : {0.1, 0.45}) {  // in the colours' wait, in the flip
        newGame();
        // Leaves during + 0.05 s on the clock. For 0.1 the time ends 0.15 s after the tap, within
        // the 0.3 s of colours; for 0.45 it ends after 0.5 s, within the flip that follows.
        seconds(40 - during - 0.05);
        control->UserAnswer(control->lastCorrect);
        const int at = control->order.qCount;
        const auto cards = control->optInt;
        seconds(during + 0.1);
        EXPECT_EQ(control->currentState, GMTState::Over) << during;
        seconds(2);
        EXPECT_FALSE(control->mPlayer->isPlaying()) << during;
        EXPECT_EQ(control->order.qCount, at) << during;
        EXPECT_EQ(control->optInt, cards) << during;
        EXPECT_FALSE(control->canClick);
        for (auto& card : control->sGroup) EXPECT_FALSE(tween::isTweening(card.get()));
        EXPECT_TRUE(shown("_YouWin"));
        // The point for the right tap stands although its check never finished, and the second
        // pass shows 2 again because a new game clears the score.
        EXPECT_EQ(shownScore("_YouWin"), "Score: 2");
    }
}

TEST_F(SongCarousel, TheNextRightCardIsDrawnOverAllTheCards) {
    // A fixed seed makes the draws, and so the result of the statistical check, the same on every
    // run.
    Random::seed(99);
    std::array<int, 6> drawn{};
    int same = 0;
    const int answers = 180;
    newGame();
    for (int k = 0; k < answers; ++k) {
        // At 0.65 s an answer, a 40 s game holds about 61 answers, so 180 of them need several
        // games.
        if (control->currentState == GMTState::Over) newGame();
        const int right = control->lastCorrect;
        control->UserAnswer(right);
        throughTheCheck();
        // Time ran out during the check, so no new right card was drawn and there is nothing to
        // count.
        if (control->currentState != GMTState::Playing) continue;
        ++drawn[control->lastCorrect];
        same += control->lastCorrect == right;
    }
    double n = 0;
    for (int d : drawn) n += d;
    double chi = 0, expected = n / 6;
    // Equal counts give 0. With 30 expected on each card, one card at 40 and another at 20 would
    // give 200 / 30, about 6.7, which still passes.
    for (int d : drawn) chi += (d - expected) * (d - expected) / expected;
    EXPECT_LT(chi, 15.09);  // five degrees of freedom, the 1% level
    EXPECT_GT(same, 0);     // the card that just changed may be right again
    // An even draw repeats the card about one time in six, so half would mean it tends to stay.
    EXPECT_LT(same, n / 2);
}

}  // namespace
}  // namespace ostrel::test
