// Handing the final score to the end-of-game panel. The whole ending (the
// Over state, feedback, shake, delay, panels) is the session's
// (session.h: Session::end).
#pragma once
#include "platform/engine/object.h"

namespace ostrel::arcade {

// Calls showTheOver(score) on the panel's end-of-game component; false when
// the panel carries none.
bool showTheOver(GameObject* endPanel, int score);

}  // namespace ostrel::arcade
