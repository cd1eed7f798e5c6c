/*
 * Runs the photo-and-name quiz over one shuffled roster order. Starting or replaying resets the
 * game and puts up a question; a right answer scores, waits briefly and asks the next, while a
 * wrong one or the end of the countdown ends the session. One roster index picks both photo and
 * name, so the two lists must keep the same order. canPick guards the answers and stillPlaying
 * guards the delayed next question.
 */
#include "games/arcade/name_check/nc_control.h"

#include "core/save/randomize_global.h"
#include "core/save/temp_save.h"
#include "games/arcade/frame/panels.h"

namespace ostrel {

void NC_Control::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

// The photo order is drawn once for the scene; every game asks it from the top.
void NC_Control::start() {
    if (!combo) combo = gameObject().get<ScoreCombo>();
    theLib.assign(tempSave::members.begin(), tempSave::members.end());
    rdArray = RandomizeGlobal::CreatAnSimpleIntArray(int(theLib.size()));
    RandomizeGlobal::ShuffleInt(rdArray);
    hideAll();
    arcade::showPanel(session.pregame.get());
    session.state = NCState::Ready;
}

void NC_Control::hideAll() { session.hidePanels(); }

void NC_Control::onFighting() {
    session.replay(*this);
    // A next question still waiting from the last game would otherwise replace the new game's
    // first one.
    stopSequence(nextQuestion_);
    hideAll();
    arcade::showPanel(session.playLayout.get());
    session.state = NCState::Playing;
    qCount = 0;
    if (ScoreCombo* c = combo.get()) c->CallReset();
    // Fills the display only; imWaiting holds the countdown back until onCorrectAnswer.
    if (TimerControl* t = theTimer.get()) {
        if (t->txtCount) t->txtCount->text = std::to_string(int(totalTime));
        if (t->radialTimer) t->radialTimer->fillAmount = 1;
        if (t->theScale) t->theScale->setWidth(t->fullScale);
    }
    stillPlaying = true;
    canPick = false;
    imWaiting = true;
    MakeAQuestion();
}

void NC_Control::MakeAQuestion() {
    const int count = int(rdArray.size());
    if (count == 0) return;
    // qCount moves on only after a right answer; past the last member it wraps and the same order
    // repeats.
    if (qCount >= count) qCount = 0;
    photoMember = rdArray[size_t(qCount)];
    if (ui::Image* img = thePhoto.get())
        if (photoMember < int(mPhotos.size())) img->sprite = mPhotos[size_t(photoMember)];
    currentCorrect = Random::range(0, 2) == 1;
    // With a single member there is no other name to offer, so the name has to be the right one.
    if (currentCorrect || count < 2) {
        currentCorrect = true;
        nameMember = photoMember;
    } else {
        // One of the others: a draw over the roster without the photo's own.
        int other = Random::range(0, count - 1);
        // Steps over the photo's own index: with five members and photo 2, draws 0 and 1 stay, 2
        // becomes 3 and 3 becomes 4.
        nameMember = other >= photoMember ? other + 1 : other;
    }
    if (ui::Text* t = theName.get()) t->text = theLib[size_t(nameMember)];
    canPick = true;
}

// One answer a question: the pick closes until the next photo is up.
void NC_Control::userAnswer(int32_t userCorrect) {
    if (!canPick) return;
    canPick = false;
    ScoreCombo* c = combo.get();
    if ((userCorrect == 1) != currentCorrect) {
        if (c) c->onAnswer(false);
        makeGameOver();
        return;
    }
    if (c) c->onAnswer(true);
    qCount += 1;
    nextQuestion_ = startSequence(onCorrectAnswer());
}

Task NC_Control::onCorrectAnswer() {
    if (imWaiting) {
        imWaiting = false;
        if (TimerControl* t = theTimer.get()) t->StartCountDown(totalTime);
    }
    co_await wait(kNextQuestionDelay);
    // The time can run out during the wait, and a new question would reopen canPick after the end.
    if (stillPlaying) MakeAQuestion();
}

void NC_Control::onTimeUp() { makeGameOver(); }

void NC_Control::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay)
                           .withFeedback([this] {
                               stillPlaying = false;
                               canPick = false;
                               if (GameObject* p = session.playLayout.get()) p->setActive(false);
                               if (TimerControl* t = theTimer.get()) t->onPause();
                           })
                           .scoring([this] { return combo ? combo->theScore : 0; }));
}

}  // namespace ostrel
