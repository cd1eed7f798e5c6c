#include <array>

#include "../quiz_fixture.h"
#include "core/endgame/service_hooks.h"
#include "games/music/song_marathon/mtm_birth.h"
#include "games/music/song_marathon/mtm_control.h"
#include "games/music/song_marathon/mtm_player.h"
#include "games/music/song_marathon/mtm_song.h"
#include "games/music/song_marathon/song_marathon_scene.h"

namespace ostrel::test {
namespace {

struct RecordedMissions : Behaviour<RecordedMissions, "RecordedMissions">, MissionTracker {
    int completedFor = -1;
    bool AMissionCompleted(int gameId) override {
        completedFor = gameId;
        return true;
    }
};

class SongMarathon : public QuizScene {
protected:
    void SetUp() override {
        load(35, buildSongMarathonScene);
        control = component<MTMControl>("MTMControl");
        ASSERT_TRUE(control);
        p0 = control->player(0);
        p1 = control->player(1);
    }
    // Both players choose, the boards come up, and the first turn (player
    // 0's) starts; the board is then laid out as `kinds` says.
    void startMatch(const std::string& kinds = "000000000000") {
        p0->UserPickAvatar(2);
        p1->UserPickAvatar(5);
        seconds(2.05);
        ASSERT_EQ(control->currentState, MTMState::PickingCard);
        control->challengesBySteps.clear();
        for (char k : kinds) control->challengesBySteps.push_back(k - '0');
    }
    // The current player picks a card; the move then made is `steps`
    // squares whatever the card said, so the test decides where it lands.
    void moveBy(int steps) {
        control->PlayerPickAMovement(0);
        seconds(MTMControl::kCardsHideAfter + 0.01);
        MTMPlayer* p = control->player(control->currentPlayer);
        p->YouHaveToGoBack(true);  // the dealt move has not made a step yet
        p->CallToMove(steps);
        throughMove(steps);
    }
    void throughMove(int steps) { seconds(steps * 1.2 + 0.6 + 0.05); }

    MTMControl* control = nullptr;
    MTMPlayer* p0 = nullptr;
    MTMPlayer* p1 = nullptr;
};

TEST_F(SongMarathon, EachPlayerPicksOneAvatarAndTheFirstTurnIsPlayerOnes) {
    EXPECT_TRUE(shown("_Intro"));
    p0->UserPickAvatar(2);
    p0->UserPickAvatar(4);  // a second tap of the same player counts for nothing
    EXPECT_EQ(p0->avatarPicked, 2);
    EXPECT_EQ(control->avatarsPicked, 1);
    EXPECT_EQ(control->currentState, MTMState::ChoosingAvatars);
    p1->UserPickAvatar(5);
    EXPECT_EQ(control->currentState, MTMState::ShowingBoards);
    // Twelve kinds: 1, 2, 3 twice each; 4 and 0 three times each.
    std::array<int, 5> counts{};
    for (int k : control->challengesBySteps) ++counts[std::size_t(k)];
    EXPECT_EQ(counts, (std::array<int, 5>{3, 2, 2, 2, 3}));
    seconds(2.05);
    EXPECT_EQ(control->currentPlayer, 0);
    EXPECT_EQ(control->plInfo->text, "PLAYER 1");
    EXPECT_TRUE(shown("_TWheel"));
    EXPECT_FLOAT_EQ(control->ctnTurn->transform().localRotation, 0);
}

TEST_F(SongMarathon, OneCardPickATurnAndTheTurnPanelFacesTheNextPlayer) {
    startMatch();
    control->PlayerPickAMovement(2);
    const int steps = control->pickedSteps;
    const std::string face = control->movementPick[0]->text;
    seconds(1.0);
    control->PlayerPickAMovement(4);  // still up, but the pick is made
    EXPECT_EQ(control->pickedCard, 2);
    EXPECT_EQ(control->pickedSteps, steps);
    EXPECT_EQ(control->movementPick[0]->text, face);
    throughMove(steps);
    seconds(1.5);
    EXPECT_EQ(p0->currentProgress, steps);
    EXPECT_EQ(control->currentPlayer, 1);
    EXPECT_FLOAT_EQ(control->ctnTurn->transform().localRotation, 180);
    EXPECT_EQ(control->movementPick[0]->text, "?");
}

TEST_F(SongMarathon, AMoveReachingTheGoalWinsAtOnceAndCompletesTodaysMission) {
    GameObject* svc = GameObject::create(tempSave::dailyMissionName);
    World::get().keepAcrossScenes(svc);
    auto* missions = svc->add<RecordedMissions>();
    startMatch();
    p0->currentProgress = MTMPlayer::kSquares - 4;  // three squares before the goal
    moveBy(5);
    EXPECT_EQ(p0->currentProgress, MTMPlayer::kSquares - 1);
    EXPECT_EQ(control->currentState, MTMState::Over);
    EXPECT_EQ(control->winner, 0);
    seconds(MTMControl::kWinnerAfter);
    EXPECT_TRUE(shown("_GameOver"));
    EXPECT_TRUE(shown("wonSigns[0]"));
    EXPECT_FALSE(shown("wonSigns[1]"));
    EXPECT_EQ(missions->completedFor, 35);
    EXPECT_TRUE(shown("_DLCompletion"));
    destroy(svc);
}

// The squares' challenges, each from a move of two squares that began on
// square 1: a step back goes one square back with no challenge; a wrong or
// late answer goes back to where the move began.
TEST_F(SongMarathon, StepBackAndWrongAnswersSendThePlayerBack) {
    startMatch("040300000000");  // square 2 a step back, square 4 a birthday
    moveBy(2);
    EXPECT_EQ(p0->currentProgress, 1);  // one back, and square 1's challenge not run
    EXPECT_EQ(control->currentPlayer, 1);
    EXPECT_EQ(control->currentState, MTMState::PickingCard);

    // Player 1 from square 2 to the birthday on square 4, answered wrong.
    p1->currentProgress = 2;
    moveBy(2);
    ASSERT_EQ(control->currentState, MTMState::Challenge);
    EXPECT_EQ(control->plInfo->text, "BIRTHDAY");
    MTMBirth* birth = control->miniBirth.get();
    ASSERT_TRUE(birth->display.canTapAnswer);
    int wrong = 0;
    while (birth->display.txtOption[std::size_t(wrong)]->text == birth->display.nameCorrect) ++wrong;
    birth->UserAnwer(wrong);
    birth->UserAnwer((wrong + 1) % 4);  // one answer a question
    seconds(0.65);
    EXPECT_EQ(p1->currentProgress, 2);  // where the move began, not one back
    EXPECT_EQ(control->currentPlayer, 0);
}

TEST_F(SongMarathon, AfterATimeUpTheNextSongQuestionAsksTheSameSong) {
    startMatch();
    MTMSong* song = control->miniSong.get();
    control->currentState = MTMState::Challenge;
    song->CallTheQuestion(false);
    const int asked = song->askedSong;
    EXPECT_TRUE(song->mPlayer->isPlaying());
    EXPECT_FLOAT_EQ(song->mPlayer->pitch(), -1);
    seconds(MTMQuestionDisplay::kAnswerSeconds + 0.05);
    EXPECT_FALSE(song->display.canTapAnswer);
    EXPECT_FALSE(song->mPlayer->isPlaying());
    EXPECT_EQ(control->currentState, MTMState::PickingCard);
    control->currentState = MTMState::Challenge;
    song->CallTheQuestion(true);
    EXPECT_EQ(song->askedSong, asked);
    // An answer moves on to the next song.
    song->UserAnwer(0);
    seconds(0.65);
    control->currentState = MTMState::Challenge;
    song->CallTheQuestion(true);
    EXPECT_NE(song->askedSong, asked);
}

TEST(SongMarathonOptions, TheRightAnswerIsAsLikelyInEveryPlace) {
    Random::seed(3);
    const std::vector<std::string> days{"March 4", "July 19", "November 2", "January 27", "May 5", "June 6", "May 1"};
    std::array<int, 4> at{};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        auto options = optionsAround("July 19", days, 4);
        ASSERT_EQ(options.size(), 4u);
        int found = 0;
        for (int k = 0; k < 4; ++k)
            if (options[std::size_t(k)] == "July 19") {
                ++at[std::size_t(k)];
                ++found;
            }
        ASSERT_EQ(found, 1);  // once, never also among the others
    }
    for (int n : at) EXPECT_NEAR(n, draws / 4, draws / 20);
}

}  // namespace
}  // namespace ostrel::test
