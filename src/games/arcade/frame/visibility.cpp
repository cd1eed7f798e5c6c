/*
 * Tests a sprite's world bounds against the active cameras, stopping at the first that sees it; a
 * null renderer counts as unseen.
 */
#include "games/arcade/frame/visibility.h"

#include "platform/render/camera.h"

namespace ostrel::arcade {

bool seenByNoCamera(const render::SpriteRenderer* renderer) {
    if (!renderer || !renderer->drawn()) return true;
    Vec2 mn, mx;
    renderer->worldBounds(mn, mx);
    for (const render::Camera* cam : render::Camera::ordered())
        if (cam->isActiveAndEnabled() && cam->sees(mn, mx)) return false;
    return true;
}

}  // namespace ostrel::arcade
