// A view that follows a climbing target only upward: the camera's centre
// stays `above` units over the target's height, never moves down and never
// centres below `floorY`. Call it from the controller's lateUpdate while
// playing; a game whose view also follows falls keeps its own rule.
#pragma once
#include "platform/engine/object.h"

namespace ostrel::arcade {

void followUpward(GameObject* camera, float targetY, float above, float floorY = 0);

}  // namespace ostrel::arcade
