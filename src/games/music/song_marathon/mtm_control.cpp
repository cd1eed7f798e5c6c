/*
 * Runs a two-player match as a state machine, in which currentState decides which calls count. Two
 * avatar picks lay out the squares and start the turns; a card pick then makes the current
 * player's character move. The character reports back through CheckQuestionAtStep, or through
 * RunEndGame at the goal. A square either passes the turn at once or opens a question, whose
 * result returns through PlayerAnswerMiniGame. The timed steps between states run as sequences,
 * the latest kept in flow_.
 */
#include "games/music/song_marathon/mtm_control.h"

#include "core/endgame/service_hooks.h"
#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "games/music/song_marathon/mtm_birth.h"
#include "games/music/song_marathon/mtm_player.h"
#include "games/music/song_marathon/mtm_song.h"
#include "platform/engine/random.h"
#include "platform/tween/shake.h"

namespace ostrel {

const char* nameOf(MTMState s) {
    switch (s) {
        case MTMState::ChoosingAvatars: return "ChoosingAvatars";
        case MTMState::ShowingBoards: return "ShowingBoards";
        case MTMState::PickingCard: return "PickingCard";
        case MTMState::Moving: return "Moving";
        case MTMState::Challenge: return "Challenge";
        case MTMState::Over: return "Over";
    }
    return "?";
}

void MTMControl::awake() { flow_ = 0; }

void MTMControl::start() {
    ads_ = World::get().find(tempSave::adObjectName);
    MakeTheGameStart();
}

// Any index but 0 and 1 gives null, as can an unset reference, so callers test the result.
MTMPlayer* MTMControl::player(int i) const { return i == 0 || i == 1 ? playerControls[std::size_t(i)].get() : nullptr; }

void MTMControl::MakeTheGameStart() {
    // A wait left from the previous match must not resume and change the new one.
    stopSequence(flow_);
    currentState = MTMState::ChoosingAvatars;
    // ItsTimeForANewTurn switches player before it shows the cards, so starting from 1 gives
    // player 0 the first turn.
    currentPlayer = 1;
    avatarsPicked = 0;
    pickedCard = -1;
    winner = -1;
    if (ctnTurn) ctnTurn->setActive(false);
    if (gameOver) gameOver->setActive(false);
    if (playUI) playUI->setActive(true);
    if (intro) intro->setActive(true);
    for (int i = 0; i < 2; ++i)
        if (MTMPlayer* p = player(i)) p->CallTheNewGame();
}

void MTMControl::APlayerPickedAvatar() {
    if (currentState != MTMState::ChoosingAvatars) return;
    // The first pick stops here and the second goes on. A player cannot be counted twice, since
    // UserPickAvatar reports one choice a match.
    if (++avatarsPicked < 2) return;
    currentState = MTMState::ShowingBoards;
    // Built before the boards are shown, because both players receive this one list and so race
    // over the same squares.
    buildChallenges();
    if (intro) intro->setActive(false);
    for (int i = 0; i < 2; ++i)
        if (MTMPlayer* p = player(i)) p->CallThemToShowMap(challengesBySteps, iconsOfGame);
    flow_ = startSequence(firstTurnAfterBoards());
}

// Kinds 1, 2 and 3 twice each, 4 and 0 three times each, in an order made
// once a match.
void MTMControl::buildChallenges() {
    challengesBySteps.clear();
    // Rounds 0 and 1 add five kinds each and round 2 adds two, which makes the twelve of
    // kChallengeSquares.
    for (int round = 0; round < 3; ++round) {
        if (round < 2)
            for (MTMKind k : {MTMKind::SongGuess, MTMKind::ReverseSong, MTMKind::Birthday})
                challengesBySteps.push_back(int(k));
        challengesBySteps.push_back(int(MTMKind::StepBack));
        challengesBySteps.push_back(int(MTMKind::None));
    }
    RandomizeGlobal::shuffleUniformly(challengesBySteps);  // every order of the twelve as likely
}

Task MTMControl::firstTurnAfterBoards() {
    // The boards need 0.4 and then 0.8 seconds to show their icons, so this 2 second wait lets
    // them finish before the cards appear.
    co_await wait(kFirstTurnAfter);
    ItsTimeForANewTurn();
}

void MTMControl::ItsTimeForANewTurn() {
    // Once a player has reached the goal no further turn may open.
    if (currentState == MTMState::Over) return;
    currentPlayer = currentPlayer == 0 ? 1 : 0;
    pickedCard = -1;
    for (int i = 0; i < cardCount(); ++i) {
        if (ui::Text* t = movementPick[std::size_t(i)].get()) t->text = "?";
        if (ui::Image* b = movementBack[std::size_t(i)].get()) b->color = movementColors[0];
    }
    if (plInfo) plInfo->text = "PLAYER " + std::to_string(currentPlayer + 1);
    currentState = MTMState::PickingCard;
    showTurnPanel(true);
}

void MTMControl::showTurnPanel(bool withCards) {
    if (!ctnTurn) return;
    // The panel turns by 0 or 180 degrees, so that it faces the player whose turn it is at their
    // end of the phone.
    ctnTurn->transform().localRotation = angleForCTN[std::size_t(currentPlayer)];
    if (ui::Image* ava = plAva.get())
        if (MTMPlayer* p = player(currentPlayer)) {
            int a = p->avatarPicked;
            ava->sprite = a >= 0 && a < int(avatars.size()) ? avatars[std::size_t(a)] : nullptr;
        }
    // A challenge uses the same panel without the cards, leaving the heading and the avatar.
    if (tWheel) tWheel->setActive(withCards);
    ctnTurn->setActive(true);
}

void MTMControl::PlayerPickAMovement(int pid) {
    // One pick a turn: the cards stay up for a moment after it, and a second
    // tap then must not deal again.
    if (currentState != MTMState::PickingCard || pid < 0 || pid >= cardCount()) return;
    // Leaving PickingCard before the deal is what shuts out the second tap.
    currentState = MTMState::Moving;
    pickedCard = pid;
    std::vector<int>& numbers = dealt_;
    numbers.resize(std::size_t(cardCount()));
    // The cards hold 1 to cardCount, each number once, and are dealt after the tap. If three cards
    // come out as 3, 1, 2, a tap on card 1 moves one square.
    for (int i = 0; i < cardCount(); ++i) numbers[std::size_t(i)] = i + 1;
    RandomizeGlobal::shuffleUniformly(numbers);
    for (int i = 0; i < cardCount(); ++i) {
        if (ui::Text* t = movementPick[std::size_t(i)].get()) t->text = std::to_string(numbers[std::size_t(i)]);
        // Colour 0 is the face-down card, 1 the picked one and 2 the others.
        if (ui::Image* b = movementBack[std::size_t(i)].get()) b->color = movementColors[i == pid ? 1 : 2];
    }
    pickedSteps = numbers[std::size_t(pid)];
    if (ui::Image* b = movementBack[std::size_t(pid)].get()) tween::shakeScale(&b->gameObject(), kCardShake, 1, 10, 90, true);
    play(mvmSound);
    flow_ = startSequence(afterCardPick(pickedSteps));
}

Task MTMControl::afterCardPick(int steps) {
    co_await wait(kCardsHideAfter);
    if (ctnTurn) ctnTurn->setActive(false);
    // From here the player object drives the turn, until it reports the square reached or the
    // goal.
    if (MTMPlayer* p = player(currentPlayer)) p->CallToMove(steps);
}

void MTMControl::CheckQuestionAtStep(int mapPro) {
    if (currentState == MTMState::Over) return;
    // Square 0 is the start and has no challenge, so square 1 reads entry 0 and square 12 reads
    // entry 11. Anything outside the list counts as None.
    const int at = mapPro - 1;
    const int kind = at >= 0 && at < int(challengesBySteps.size()) ? challengesBySteps[std::size_t(at)] : 0;
    switch (MTMKind(kind)) {
        case MTMKind::SongGuess:
        case MTMKind::ReverseSong:
            // Without a song display the turn passes on, as otherwise the match would wait for an
            // answer that cannot come.
            if (!miniSong) break;
            // Set before the question opens, because PlayerAnswerMiniGame drops results that
            // arrive in another state.
            currentState = MTMState::Challenge;
            if (plInfo) plInfo->text = kind == int(MTMKind::SongGuess) ? "SONG GUESS" : "REVERSE SONG";
            showTurnPanel(false);
            miniSong->CallTheQuestion(kind == int(MTMKind::SongGuess));
            // Returns past the new turn below: the turn stays open until the answer or the
            // time-up.
            return;
        case MTMKind::Birthday:
            if (!miniBirth) break;
            currentState = MTMState::Challenge;
            if (plInfo) plInfo->text = "BIRTHDAY";
            showTurnPanel(false);
            miniBirth->CallTheQuestion();
            return;
        case MTMKind::StepBack:
            // The square stepped back to is not checked: going from 5 to 4 asks nothing, and the
            // turn passes.
            if (MTMPlayer* p = player(currentPlayer)) p->YouHaveToGoBack(false);
            play(qSounds[1]);
            break;
        case MTMKind::None: break;
    }
    ItsTimeForANewTurn();
}

void MTMControl::PlayerAnswerMiniGame(bool correct) {
    // The first result leaves the Challenge state through the new turn, so a repeated one has no
    // effect.
    if (currentState != MTMState::Challenge) return;
    if (correct) {
        play(qSounds[0]);
    } else {
        play(qSounds[1]);
        // A player who went from 3 to 7 and answers wrongly returns to 3.
        if (MTMPlayer* p = player(currentPlayer)) p->YouHaveToGoBack(true);
    }
    if (ctnTurn) ctnTurn->setActive(false);
    ItsTimeForANewTurn();
}

void MTMControl::RunEndGame() {
    if (currentState == MTMState::Over) return;
    currentState = MTMState::Over;
    // The character that moves belongs to the player whose turn it is, so the current player is
    // the one at the goal.
    winner = currentPlayer;
    if (ctnTurn) ctnTurn->setActive(false);
    play(wonSound);
    flow_ = startSequence(endGame());
}

Task MTMControl::endGame() {
    // Leaves the board in view for a moment before the result replaces it.
    co_await wait(kWinnerAfter);
    if (playUI) playUI->setActive(false);
    for (int i = 0; i < 2; ++i)
        if (wonSigns[std::size_t(i)]) wonSigns[std::size_t(i)]->setActive(i == winner);
    if (MTMPlayer* p = player(winner))
        if (ui::Image* ava = winnerAvatars[std::size_t(winner)].get())
            ava->sprite = p->avatarPicked >= 0 && p->avatarPicked < int(avatars.size())
                              ? avatars[std::size_t(p->avatarPicked)]
                              : nullptr;
    // A match keeps no score and has no end-of-game screen, so a finished
    // match is what completes today's mission for this game.
    auto* missions = findService<MissionTracker>(World::get().find(tempSave::dailyMissionName));
    // Without a tracker this is false and the badge stays hidden.
    const bool mission = missions && missions->AMissionCompleted(kGameNumber);
    if (missionBadge) missionBadge->setActive(mission);
    if (gameOver) gameOver->setActive(true);
    if (ads_)
        if (auto* ads = AdsNetwork::find()) ads->callShowAd(0);
}

void MTMControl::play(const std::shared_ptr<audio::Clip>& clip) {
    if (sfx && clip) sfx->playOneShot(clip);
}

void MTMControl::toHome() { MyUtils::toHome(); }

}  // namespace ostrel
