/*
 * Runs a game as a chain of states: Choosing, Listening, Answering, Revealing, then Choosing again
 * or Over. Picks, the end of a listening and answers are checked against the current state and
 * dropped when they come at the wrong time. The listening object and this controller call each
 * other: AChallengePick starts it through ShowTheMusic, and it reports back through
 * FinishedListenning. start() must run before the first PrepareANewGame, since it sets up the song
 * order and the listener.
 */
#include "games/music/song_challenges/scl_control.h"

#include <cmath>

#include "core/endgame/end_game.h"
#include "core/save/temp_save.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "platform/ui/canvas.h"

namespace ostrel {

namespace {
constexpr float kUsedOpacity = 0.3f;

void setOpacity(const Ref<ui::Button>& b, float alpha) {
    if (!b) return;
    auto* group = b->gameObject().get<ui::CanvasGroup>();
    if (!group) group = b->gameObject().add<ui::CanvasGroup>();
    group->alpha = alpha;
}
}  // namespace

const char* nameOf(SCLState s) {
    switch (s) {
        case SCLState::Ready: return "Ready";
        case SCLState::Choosing: return "Choosing";
        case SCLState::Listening: return "Listening";
        case SCLState::Answering: return "Answering";
        case SCLState::Revealing: return "Revealing";
        case SCLState::Over: return "Over";
    }
    return "?";
}

void SCLControl::start() {
    // The order is reset here and not in PrepareANewGame, so it carries on from one game to the
    // next.
    order.reset(tempSave::kSongCount);
    avaiChallenges.fill(true);
    if (listenManager) listenManager->RunInit();
    for (auto* p : {pregame.get(), playUI.get(), over.get()})
        if (p) p->setActive(false);
    if (pregame) pregame->setActive(true);
}

void SCLControl::update() {
    if (!countingDownBonus) return;
    // Time left is taken from a fixed end time, not summed frame by frame, so uneven frames cause
    // no drift. If the last frame before the end had 0.13 s left, the bonus stays at 1; the player
    // can still answer after that.
    double r = endTimeBonus - Time::time();
    if (r >= 0) {
        showBonus(r);
    } else {
        countingDownBonus = false;  // the bonus keeps its last value
    }
}

void SCLControl::showBonus(double left) {
    // Ten points a second, rounded down: 7.26 s left gives 72 points and a dial filled to 0.726.
    // The range is 0 to 100.
    bonusPoint = int(std::floor(10 * left));
    if (txtBonusPoint) txtBonusPoint->text = std::to_string(bonusPoint);
    if (fillBonus) fillBonus->fillAmount = float(left / fullTimeBonus);
}

void SCLControl::hidePlayParts() {
    for (auto* p : {roundIntro.get(), roundPlay.get(), answerContainer.get()})
        if (p) p->setActive(false);
}

void SCLControl::PrepareANewGame() {
    // A reveal still in its wait would otherwise wake up inside the new game, add its bonus and
    // move the round on.
    stopSequence(sequence_);
    music::clearEndPanel(over.get());
    if (pregame) pregame->setActive(false);
    roundCount = 0;
    score = 0;
    if (txtScore) txtScore->text = "score: 0";
    avaiChallenges.fill(true);
    for (auto& b : challOBJs) {
        if (b) b->interactable = true;
        setOpacity(b, 1);
    }
    hidePlayParts();
    CallANewRound();
}

void SCLControl::CallANewRound() {
    hidePlayParts();
    if (roundTxt) roundTxt->text = "ROUND " + std::to_string(roundCount + 1);
    optionsManager->canClick = false;
    // The question is drawn before the player picks a challenge, so the pick changes how the song
    // is heard, not which song it is. The clip must reach the listener before ShowTheMusic runs.
    SongQuestion q = askSongQuestion(order, *optionsManager);
    askedSong = q.song;
    listenManager->theSONG = q.clip;
    for (int k = 0; k < kKinds; ++k) {
        if (!challOBJs[k]) continue;
        challOBJs[k]->interactable = avaiChallenges[k];
        setOpacity(challOBJs[k], avaiChallenges[k] ? 1 : kUsedOpacity);
    }
    if (roundIntro) roundIntro->setActive(true);
    if (playUI) playUI->setActive(true);
    currentState = SCLState::Choosing;
}

// One pick a round, of a kind not used yet in this game.
void SCLControl::AChallengePick(int uPick) {
    // The range tests come before the array read, so a bad index never reaches avaiChallenges.
    // Changing the state right after makes a second tap fail the first test.
    if (currentState != SCLState::Choosing || uPick < 0 || uPick >= kKinds || !avaiChallenges[uPick]) return;
    currentState = SCLState::Listening;
    avaiChallenges[uPick] = false;
    if (roundIntro) roundIntro->setActive(false);
    // Must be set before ShowTheMusic, which chooses the display and the way of playing by it.
    listenManager->theChalID = uPick;
    if (roundPlay) roundPlay->setActive(true);
    listenManager->ShowTheMusic();
}

void SCLControl::FinishedListenning() {
    if (currentState != SCLState::Listening) return;
    currentState = SCLState::Answering;
    optionsManager->canClick = true;
    if (roundPlay) roundPlay->setActive(false);
    if (answerContainer) answerContainer->setActive(true);
    endTimeBonus = Time::time() + fullTimeBonus;
    countingDownBonus = true;
    // Shows 100 and a full dial at once instead of leaving the last round's value up until the
    // next update.
    showBonus(fullTimeBonus);
}

void SCLControl::UserAnswer(bool crr) {
    if (currentState != SCLState::Answering) return;
    // Set before the sequence starts, so a second answer during the reveal is ignored.
    currentState = SCLState::Revealing;
    sequence_ = startSequence(reveal(crr));
}

Task SCLControl::reveal(bool crr) {
    // Freezes the bonus at its value when the answer came; otherwise the three seconds of reveal
    // would eat 30 points.
    countingDownBonus = false;
    listenManager->PlaySongNormaly();
    optionsManager->canClick = false;
    co_await wait(kRevealSeconds);
    listenManager->StopAll();
    if (answerContainer) answerContainer->setActive(false);
    if (!crr) {
        co_await MakeGameOver();
        co_return;
    }
    score += bonusPoint;
    if (txtScore) txtScore->text = "score: " + std::to_string(score);
    ++roundCount;
    // roundCount is already raised here. After the sixth right answer it equals kKinds and every
    // challenge is used up, so another round would offer nothing to pick.
    if (roundCount < kKinds)
        CallANewRound();
    else
        co_await MakeGameOver();
}

Task SCLControl::MakeGameOver() {
    currentState = SCLState::Over;
    listenManager->StopAll();
    if (auto* end = over ? over->get<EndGame>() : nullptr) end->showTheOver(score);
    if (over) over->setActive(true);
    co_return;
}

}  // namespace ostrel
