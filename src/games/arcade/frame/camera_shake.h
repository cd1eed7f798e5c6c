// A shake of an object's position that fades out (the camera when a game
// ends): `vibrato` moves a second, each in a direction a little over a
// quarter turn from the last, by up to `strength` world units, and the
// object back where it was at the end. Runs as a tween on the object.
#pragma once
#include "platform/engine/object.h"

namespace ostrel::arcade {

void shakePosition(GameObject* target, float seconds, float strength, int vibrato = 10);

}  // namespace ostrel::arcade
