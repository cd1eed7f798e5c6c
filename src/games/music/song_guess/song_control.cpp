/*
 * Runs the solo game as a state machine in which currentState decides what each event may do.
 * ANewGame starts the countdown and the first question; userAnswer closes the question, and
 * afterAnswer waits briefly before it asks the next or ends the game. The countdown can end the
 * game at the same time, so both ways meet in beginGameOver, which lets only the first through.
 * Pausing stops song, options and timer together, and resuming undoes it.
 */
#include "games/music/song_guess/song_control.h"

#include "core/save/temp_save.h"
#include "core/endgame/end_game.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/frame/song_playback.h"
#include "platform/input/input.h"

namespace ostrel {

const char* nameOf(SGState s) {
    switch (s) {
        case SGState::Ready: return "Ready";
        case SGState::Asking: return "Asking";
        case SGState::Answered: return "Answered";
        case SGState::Paused: return "Paused";
        case SGState::Over: return "Over";
    }
    return "?";
}

void SongControl::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
    onMessage("clickResume", [this](const MessageArg&) { clickResume(); });
}

void SongControl::start() {
    hideAllPanels();
    if (mPlayer) mPlayer->setLoop(true);
    // The order is reset here and not in ANewGame, so that a replay does not begin with the same
    // songs again.
    order.reset(tempSave::kSongCount);
    if (pregame) pregame->setActive(true);
}

void SongControl::hideAllPanels() {
    for (auto* p : {pregame.get(), playUI.get(), pause.get(), youWin.get()})
        if (p) p->setActive(false);
}

void SongControl::update() {
    // The back key pauses while a question waits for its answer and does
    // nothing between questions; elsewhere it leaves for home as in every
    // scene.
    if (currentState == SGState::Asking && input::Input::takeBack())
        clickPause();
    else if (currentState == SGState::Answered)
        input::Input::takeBack();
}

void SongControl::ANewGame() {
    // A wait left over from the previous game would otherwise bring up its end panel or ask a
    // question in the middle of the new one.
    stopSequence(overSequence_);
    stopSequence(answerSequence_);
    music::clearEndPanel(youWin.get());
    hideAllPanels();
    if (playUI) playUI->setActive(true);
    if (sCombo) sCombo->CallReset();
    // The song order and its place go on from the previous game.
    if (theTimer) theTimer->StartCountDown(totalTime);
    MakeAQuestion();
}

void SongControl::MakeAQuestion() {
    SongQuestion q = askSongQuestion(order, *optionsManager);
    askedSong = q.song;
    playClipAt(mPlayer.get(), q.clip, 0, 1);
    optionsManager->canClick = true;
    // From here userAnswer and clickPause are accepted; both refuse any other state.
    currentState = SGState::Asking;
}

void SongControl::userAnswer(bool crAns) {
    if (currentState != SGState::Asking) return;
    // Changed before anything else happens, so a second answer to the same question is turned away
    // and cannot score.
    currentState = SGState::Answered;
    if (mPlayer) mPlayer->stop();
    if (sCombo) sCombo->onAnswer(crAns);
    answerSequence_ = startSequence(afterAnswer(crAns));
}

Task SongControl::afterAnswer(bool crAns) {
    // The countdown keeps running meanwhile; a time-up in between ends the
    // game, and then no question follows.
    co_await wait(kNextQuestionDelay);
    if (currentState != SGState::Answered) co_return;
    if (crAns)
        MakeAQuestion();
    else
        beginGameOver();
}

void SongControl::onTimeUp() { beginGameOver(); }

void SongControl::beginGameOver() {
    // A wrong answer and a time-up can fall close together; the second finds Over and does
    // nothing. Ready is refused because no game has begun.
    if (currentState == SGState::Over || currentState == SGState::Ready) return;
    stopSequence(answerSequence_);
    overSequence_ = startSequence(makeGameOver());
}

Task SongControl::makeGameOver() {
    currentState = SGState::Over;
    if (mPlayer) mPlayer->stop();
    optionsManager->canClick = false;
    if (theTimer) theTimer->counting = false;
    if (playUI) playUI->setActive(false);
    if (pause) pause->setActive(false);
    // The panels are already gone and the state is Over, so nothing can change the score during
    // this half second.
    co_await wait(kGameOverDelay);
    // The end panel receives the score before it becomes visible; without a combo counter the
    // score is 0.
    if (auto* over = youWin ? youWin->get<EndGame>() : nullptr) over->showTheOver(sCombo ? sCombo->theScore : 0);
    if (youWin) youWin->setActive(true);
}

// Pausing is open exactly when the back key pauses: while a question waits
// for its answer.
void SongControl::clickPause() {
    if (currentState != SGState::Asking || !optionsManager->canClick) return;
    currentState = SGState::Paused;
    if (mPlayer) mPlayer->pause();
    // The options are locked as well as hidden, and clickResume opens them again for the same
    // question, with the song going on where it was paused.
    optionsManager->canClick = false;
    if (pause) pause->setActive(true);
    if (playUI) playUI->setActive(false);
    if (theTimer) theTimer->onPause();
}

void SongControl::clickResume() {
    if (currentState != SGState::Paused) return;
    currentState = SGState::Asking;
    if (mPlayer) mPlayer->unPause();
    if (pause) pause->setActive(false);
    if (playUI) playUI->setActive(true);
    optionsManager->canClick = true;
    if (theTimer) theTimer->onResume();
}

}  // namespace ostrel
