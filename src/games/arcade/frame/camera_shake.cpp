/*
 * Shakes an object around its starting position with one tween that computes each offset from its
 * progress, then restores that position.
 */
#include "games/arcade/frame/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween.h"

namespace ostrel::arcade {

void shakePosition(GameObject* target, float seconds, float strength, int vibrato) {
    if (!target || seconds <= 0) return;
    Ref<GameObject> obj(target);
    const Vec3 home = target->transform().localPosition;
    // At least one move, however short the shake: 0.5 s at vibrato 10 gives 5.
    const int moves = std::max(1, int(std::lround(seconds * float(vibrato))));
    tween::value(target, seconds, 0, 1, [obj, home, moves, strength](float t) {
        GameObject* o = obj.get();
        if (!o) return;
        if (t >= 1) {
            o->transform().localPosition = home;
            return;
        }
        // Directions step by 100 degrees, so no two moves in a row point alike.
        float step = t * float(moves);
        float angle = std::floor(step) * 100.f * kDegToRad;
        // The sine is zero at each whole step, so the direction changes while the object is at
        // home. With 5 moves, t = 0.5 is step 2.5: half the strength, at 200 degrees.
        float reach = strength * (1 - t) * std::sin(180.f * kDegToRad * (step - std::floor(step)));
        o->transform().localPosition = {home.x + reach * std::cos(angle), home.y + reach * std::sin(angle), home.z};
    });
}

}  // namespace ostrel::arcade
