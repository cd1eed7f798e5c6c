// The end of an arcade game, after the game has set its Over state and given
// its feedback (a sound, a shake): wait the game's fixed delay, hide the play
// field, hand the final score to the end-of-game panel and show it.
//
//   Task XXControl::makeGameOver() {
//       currentState = XXState::Over;
//       _Sound->play();
//       co_await arcade::endTheGame(0.5f, _PlayLayout, _YouWin, theScore);
//   }
#pragma once
#include "platform/engine/object.h"
#include "platform/engine/task.h"

namespace ostrel::arcade {

// Runs as a nested step sequence of the game's own game-over sequence.
// Missing panels are skipped; the score is the one at the call.
Task endTheGame(float delaySeconds, Ref<GameObject> playLayout, Ref<GameObject> endPanel, int finalScore);

// Calls showTheOver(score) on the panel's end-of-game component; false when
// the panel carries none.
bool showTheOver(GameObject* endPanel, int score);

}  // namespace ostrel::arcade
