/*
 * Runs the duel as a chain of states: both players report ready, a count runs, a question opens,
 * the first accepted tap closes it and a point is given. CallTheNextQuestion starts the count,
 * update ends it through makeQuestion, and AnUserAnswer hands over to ShowAndCheckScore, which
 * either awaits CallTheNextQuestion or calls TheGameOver. canAnswer is true only from makeQuestion
 * to that tap, and countingToNextQuestion only while update has a count to show, so the sequences
 * and the frame update take turns on the same fields.
 */
#include "games/music/song_duel/mt_control.h"

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "games/music/frame/song_playback.h"
#include "platform/engine/clock.h"
#include "platform/render/display.h"
#include "platform/tween/tween.h"

namespace ostrel {

const char* nameOf(MTState s) {
    switch (s) {
        case MTState::Pregame: return "Pregame";
        case MTState::Counting: return "Counting";
        case MTState::Asking: return "Asking";
        case MTState::Scoring: return "Scoring";
        case MTState::Over: return "Over";
    }
    return "?";
}

void MT_Control::start() {
    CalcuScaleStep();
    ads = AdsNetwork::find();
    score = {0, 0};
    if (qControl) qControl->PrepareOrder();
    hidePanels();
    ResetStats();
    uReady = {false, false};
    showReady(0);
    showReady(1);
    if (pregame) pregame->setActive(true);
    currentState = MTState::Pregame;
}

// Half the width beside the central circle, shared out over the points.
void MT_Control::CalcuScaleStep() {
    const Vec2 canvas = render::Display::canvasSize();
    const float width = canvas.y > 0 ? canvas.y * canvas.x / canvas.y : 0;
    const float circle = wnCircle ? wnCircle->size().x : 0;
    // A canvas 720 wide with a circle of 140 gives (720 - 140) * 0.5 / 5 = 58 per point, so five
    // points fill the 290 beside the circle.
    scStep = (width - circle) * 0.5f / thePointOfWinning;
}

void MT_Control::hidePanels() {
    for (auto* p : {pregame.get(), playUI.get(), over.get()})
        if (p) p->setActive(false);
}

void MT_Control::ResetStats() {
    countingToNextQuestion = false;
    for (int p = 0; p < 2; ++p) {
        score[p] = 0;
        MT_PlayUI* half = uiManagers[p].get();
        if (!half) continue;
        if (half->sTxt) half->sTxt->text = "0";
        if (half->scoreScale) {
            // A bar tween still running would write its own width again after the reset, so it is
            // stopped before the width goes to 0.
            tween::kill(&half->scoreScale->gameObject());
            half->scoreScale->setWidth(0);
        }
        if (winner[p]) winner[p]->setActive(false);
        if (loser[p]) loser[p]->setActive(false);
    }
}

void MT_Control::showReady(int pid) {
    if (pNot[pid]) pNot[pid]->setActive(!uReady[pid]);
    if (pReady[pid]) pReady[pid]->setActive(uReady[pid]);
}

void MT_Control::ClickPreReady(int pid) {
    if (currentState != MTState::Pregame || pid < 0 || pid > 1) return;
    // A second tap takes the report back, so the match starts only on a tap that leaves both flags
    // set.
    uReady[pid] = !uReady[pid];
    showReady(pid);
    if (uReady[pid] && uReady[0] && uReady[1]) sequence_ = startSequence(CallTheNextQuestion());
}

Task MT_Control::CallTheNextQuestion() {
    currentState = MTState::Counting;
    canAnswer = false;
    if (pregame) pregame->setActive(false);
    if (playUI) playUI->setActive(true);
    co_await endOfFrame();
    for (auto& half : uiManagers)
        if (half) half->resetForNext();
    // The sequence ends here with the count merely armed; update compares the clock with this time
    // and makes the question.
    endOfCounter = Time::time() + delayToNext;
    countingToNextQuestion = true;
}

void MT_Control::update() {
    if (!countingToNextQuestion) return;
    const double left = endOfCounter - Time::time();
    if (left > 0) {
        // Adding 1 after cutting off the fraction rounds the count up: 2.4 seconds left show 3 and
        // 0.4 show 1.
        for (auto& half : uiManagers)
            if (half) half->showCount(int(left) + 1);
        return;
    }
    // Cleared before the question is made, so that one count yields one question.
    countingToNextQuestion = false;
    makeQuestion();
}

void MT_Control::makeQuestion() {
    SongQuestion q = qControl->CallCreate();
    currentCorrectChoice = q.correct;
    // The titles show with the song; should no song of the order have its
    // clip, they show all the same, so the tap that is awaited can come.
    for (auto& half : uiManagers)
        if (half) half->showQuestion(q.options);
    playClipAt(mPlayer.get(), q.clip, 0, 1);
    canAnswer = true;
    currentState = MTState::Asking;
}

// The first tap processed answers for both; any other in the same frame or
// later finds answering closed.
void MT_Control::AnUserAnswer(int ansID, int otID, int uPick) {
    if (!canAnswer || ansID < 0 || ansID > 1 || otID < 0 || otID > 1) return;
    if (mPlayer) mPlayer->stop();
    canAnswer = false;
    if (MT_PlayUI* other = uiManagers[otID].get(); other && other->lossTurn) other->lossTurn->setActive(true);
    const bool right = uPick == currentCorrectChoice;
    if (MT_PlayUI* mine = uiManagers[ansID].get()) mine->markAnswer(uPick, right);
    playSound(right ? 0 : 1);
    currentState = MTState::Scoring;
    // The point goes to the other player on a wrong pick: if player 0 picks 2 while 1 is correct,
    // pID is 1.
    sequence_ = startSequence(ShowAndCheckScore(right ? ansID : otID));
}

Task MT_Control::ShowAndCheckScore(int pID) {
    ++score[pID];
    if (MT_PlayUI* half = uiManagers[pID].get()) {
        // The bar slides from its present width to a total, not by an increment: three points at a
        // step of 58 end at 174. The slide lasts as long as the wait below, while the number
        // changes at once.
        if (ui::RectTransform* bar = half->scoreScale.get())
            tween::to(&bar->gameObject(), 1.0f, [bar] { return bar->size().x; }, [bar](float w) { bar->setWidth(w); },
                      scStep * score[pID])
                .ease(tween::Ease::Linear);
        if (half->sTxt) half->sTxt->text = std::to_string(score[pID]);
    }
    co_await wait(1.0f);
    if (score[pID] < thePointOfWinning)
        co_await CallTheNextQuestion();
    else
        TheGameOver(pID);
}

void MT_Control::TheGameOver(int winONE) {
    currentState = MTState::Over;
    countingToNextQuestion = false;
    canAnswer = false;
    if (mPlayer) mPlayer->stop();
    hidePanels();
    for (int p = 0; p < 2; ++p) {
        if (winner[p]) winner[p]->setActive(p == winONE);
        if (loser[p]) loser[p]->setActive(p != winONE);
        // Each half reads its own points first: a match won by player 0 at five to three shows 5 :
        // 3 there and 3 : 5 on the other half.
        if (finalScore[p]) finalScore[p]->text = std::to_string(score[p]) + " : " + std::to_string(score[1 - p]);
    }
    if (over) over->setActive(true);
    playSound(2);
    if (ads) ads->callShowAd(0);
}

void MT_Control::ClickRetry() {
    if (currentState != MTState::Over) return;
    // A rematch goes straight to the count without the ready panel. The song order is not prepared
    // again, so the songs go on from where the last match stopped.
    stopSequence(sequence_);
    hidePanels();
    ResetStats();
    sequence_ = startSequence(CallTheNextQuestion());
}

void MT_Control::ClickQuit() { MyUtils::toHome(); }

void MT_Control::playSound(int i) {
    if (mPlayer && sFX[i]) mPlayer->playOneShot(sFX[i]);
}

}  // namespace ostrel
