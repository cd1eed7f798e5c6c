#include "games/puzzle/tricky_quest/tricky_level.h"

#include "games/puzzle/tricky_quest/tricky_control.h"

namespace ostrel {

void TrickyLevel::CompleteTheRound(float withDelay) {
    if (!stillPlaying) return;
    // Cleared at once: later successes and wrong moves during the delay do nothing.
    stillPlaying = false;
    evWhenComplete.raise();
    startSequence(reportSolved(withDelay));
}

Task TrickyLevel::reportSolved(float withDelay) {
    co_await wait(withDelay);
    if (TrickyControl* c = tControl.get()) c->AStageComeplete();
}

void TrickyLevel::AWrongAction() {
    if (!stillPlaying) return;
    if (TrickyControl* c = tControl.get()) c->AWrong();
}

void TrickyLevel::CallMeToStart() {
    stillPlaying = true;
    if (GameObject* s = mySolution.get()) s->setActive(false);
    evWhenStart.raise();
}

}  // namespace ostrel
