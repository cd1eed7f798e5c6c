/*
 * Runs the rounds as a small state machine: a spin result leads from Spinning to Listening, an
 * answer to Answered, and after a pause a right answer starts a new round while a wrong one ends
 * in Over. resOfSpin and userAnswerSong drop calls that come in another state. The song, the
 * listening and the answer panel are left to sLib.
 */
#include "games/music/wheel_of_song/wh_control.h"

#include "core/endgame/end_game.h"

namespace ostrel {

const char* nameOf(WHState s) {
    switch (s) {
        case WHState::Spinning: return "Spinning";
        case WHState::Listening: return "Listening";
        case WHState::Answered: return "Answered";
        case WHState::Over: return "Over";
    }
    return "?";
}

void WHControl::start() {
    roundCount = 0;
    if (over) over->setActive(false);
    if (sLib) sLib->callSetUp();
    aNewRound();
}

void WHControl::aNewRound() {
    currentState = WHState::Spinning;
    if (playUI) playUI->setActive(true);
    if (wheel) wheel->setActive(true);  // shown again, the wheel is armed again
    if (txtRound) txtRound->text = "round " + std::to_string(roundCount + 1);
    sLib->callPrepNext();
}

void WHControl::resOfSpin(int sc) {
    if (currentState != WHState::Spinning) return;
    // Set before the sequence starts, so a second result during the 0.8 s wait is dropped.
    currentState = WHState::Listening;
    startSequence(passTheWheelRes(sc));
}

Task WHControl::passTheWheelRes(int sc) {
    co_await wait(0.8f);
    if (wheel) wheel->setActive(false);
    sLib->callShowListen(sc);
}

void WHControl::userAnswerSong(bool crr) {
    if (currentState != WHState::Listening) return;
    currentState = WHState::Answered;
    if (sPlayer && soundFX[crr ? 0 : 1]) sPlayer->playOneShot(soundFX[crr ? 0 : 1]);
    startSequence(afterAnswer(crr));
}

Task WHControl::afterAnswer(bool crr) {
    co_await wait(0.5f);
    if (sLib->answers) sLib->answers->setActive(false);
    if (crr) {
        // Counted for right answers alone: three right and then one wrong give a score of 3.
        ++roundCount;
        aNewRound();
        co_return;
    }
    currentState = WHState::Over;
    if (playUI) playUI->setActive(false);
    if (auto* end = over ? over->get<EndGame>() : nullptr) end->showTheOver(roundCount);
    if (over) over->setActive(true);
}

}  // namespace ostrel
