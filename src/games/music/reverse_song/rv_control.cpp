/*
 * Runs the game as a loop of rounds: CallANewRound asks and plays a song backwards, userAnswer
 * starts the reveal sequence, and the reveal either calls the next round or goes on to the end
 * panel. The state is what lets a single answer through per round.
 */
#include "games/music/reverse_song/rv_control.h"

#include "core/endgame/end_game.h"
#include "core/save/temp_save.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/frame/song_playback.h"

namespace ostrel {

const char* nameOf(RVState s) {
    switch (s) {
        case RVState::Ready: return "Ready";
        case RVState::Listening: return "Listening";
        case RVState::Reveal: return "Reveal";
        case RVState::Over: return "Over";
    }
    return "?";
}

void RVControl::start() {
    order.reset(tempSave::kSongCount);
    hideAllPanels();
    if (pregame) pregame->setActive(true);
}

void RVControl::hideAllPanels() {
    for (auto* p : {pregame.get(), playUI.get(), over.get()})
        if (p) p->setActive(false);
}

void RVControl::PrepareANewGame() {
    // A reveal still waiting from the last game would otherwise go on to change the panels of the
    // new one.
    stopSequence(sequence_);
    music::clearEndPanel(over.get());
    round = 0;
    CallANewRound();
}

void RVControl::CallANewRound() {
    hideAllPanels();
    // The count starts at 0 and doubles as the score: after four right answers the label says
    // "round 5", and a wrong answer there ends with 4.
    if (roundTxt) roundTxt->text = "round " + std::to_string(round + 1);
    optionsManager->canClick = false;
    SongQuestion q = askSongQuestion(order, *optionsManager);
    askedSong = q.song;
    song_ = q.clip;
    optionsManager->canClick = true;
    // Backwards from 9 s: at most nine seconds, ending at the song's start.
    playClipAt(mPlayer.get(), song_, kBackwardsFrom, -1);
    showDirection(true);
    if (playUI) playUI->setActive(true);
    currentState = RVState::Listening;
}

void RVControl::showDirection(bool backwards) {
    if (icReverse) icReverse->setActive(backwards);
    if (icNormal) icNormal->setActive(!backwards);
}

void RVControl::userAnswer(bool uCorrect) {
    // Drops a second answer given during the reveal, which would start another sequence beside the
    // first.
    if (currentState != RVState::Listening) return;
    currentState = RVState::Reveal;
    sequence_ = startSequence(reveal(uCorrect));
}

Task RVControl::reveal(bool uCorrect) {
    if (mPlayer) mPlayer->stop();
    co_await wait(0.2f);
    // The same song forwards from its start, right or wrong.
    playClipAt(mPlayer.get(), song_, 0, 1);
    showDirection(false);
    co_await wait(kRevealSeconds);
    if (mPlayer) mPlayer->stop();
    if (playUI) playUI->setActive(false);
    co_await wait(0.5f);
    if (uCorrect) {
        ++round;
        CallANewRound();
    } else {
        // Awaited inside the same sequence, so the end panel appears about 4.2 seconds after the
        // wrong answer: 0.2 + 3 + 0.5 here and 0.5 there.
        co_await makeGameOver();
    }
}

Task RVControl::makeGameOver() {
    currentState = RVState::Over;
    if (mPlayer) mPlayer->stop();
    if (playUI) playUI->setActive(false);
    co_await wait(0.5f);
    if (auto* end = over ? over->get<EndGame>() : nullptr) end->showTheOver(round);
    if (over) over->setActive(true);
}

}  // namespace ostrel
