// Shakes and punches: the object jitters around where it was and comes back
// to exactly that place when the shake ends. Strength is the largest
// offset (world units for positions, degrees for rotations); vibrato is
// shakes per second; randomness (0 to 180 degrees) bends each new direction
// away from straight back; fadeOut lets the offsets die down toward the end.
// The jitter comes from the shared random generator, so a seeded run repeats.
#pragma once
#include "platform/tween/tween.h"

namespace ostrel::tween {

// Local position, in x and y.
Handle shakePosition(GameObject* obj, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
// Local position with a strength of its own per axis.
Handle shakePosition(GameObject* obj, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
// The camera's object, in the screen plane.
Handle shakeCamera(GameObject* camera, float duration, float strength = 0.5f, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Handle shakeRotation(GameObject* obj, float duration, float degrees = 15, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Handle shakeScale(GameObject* obj, float duration, float strength = 0.2f, int vibrato = 10, float randomness = 90,
                  bool fadeOut = true);

// A push toward `punch` (added to the local scale) that springs back past
// the start and settles; elasticity 0 to 1 is how far it swings back.
Handle punchScale(GameObject* obj, float duration, Vec3 punch, int vibrato = 10, float elasticity = 1);

}  // namespace ostrel::tween
