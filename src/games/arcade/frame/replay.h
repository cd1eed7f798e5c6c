// What every arcade replay does before the game runs its set-up again
// without reloading the scene: effects still playing go back to their pool,
// tweens on the play field stop, and the end-of-game panel is hidden.
#pragma once
#include "platform/engine/object.h"

namespace ostrel::arcade {

void clearForReplay(GameObject* playLayout, GameObject* endPanel);

}  // namespace ostrel::arcade
