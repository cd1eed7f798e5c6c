// What the arcade games do to a character's physics body. A push is a force
// that acts for one physics step, so in a world without drag its size (over
// the body's mass) sets the speed the body keeps until the next push. It is
// given as the impulse of that step, so the speed changes at once: two taps
// between two physics steps (a fast finger at 120 frames a second) still
// stop and push in order instead of adding up.
#pragma once
#include "platform/engine/types.h"
#include "platform/physics/rigidbody.h"

namespace ostrel::arcade {

// Still and kinematic: the body rests where it stands and nothing moves it.
void stopBody(physics::Rigidbody2D* body);
// Pushed by `force` (newtons) for one physics step.
void pushBody(physics::Rigidbody2D* body, Vec2 force);
// Dynamic, and pushed by `force`.
void launchBody(physics::Rigidbody2D* body, Vec2 force);
// Keeps the vertical speed, drops the sideways one and pushes sideways by
// `fx` for the next step: a change of direction that keeps the climb.
void pushSideways(physics::Rigidbody2D* body, float fx);

}  // namespace ostrel::arcade
