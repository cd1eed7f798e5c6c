/*
 * Lifts the camera's local y to the target's height plus `above`, and only when that is higher.
 */
#include "games/arcade/frame/follow_camera.h"

namespace ostrel::arcade {

void followUpward(GameObject* camera, float targetY, float above, float floorY) {
    if (!camera) return;
    Vec3& p = camera->transform().localPosition;
    float y = targetY + above;
    // With `above` 2 and the camera at 5, a target at 4 lifts it to 6; one at 2 changes nothing.
    if (y > p.y && y >= floorY) p.y = y;
}

}  // namespace ostrel::arcade
