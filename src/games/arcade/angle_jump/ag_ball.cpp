#include "games/arcade/angle_jump/ag_ball.h"

#include <cmath>

#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/visibility.h"
#include "platform/render/camera.h"

namespace ostrel {

// Launch: the planet under the ball stops, and the ball leaves it keeping the
// direction the planet faced at the tap.
void AG_Ball::update() {
    if (!arcade::tapBegan() || !canJump) return;
    GameObject* parent = gameObject().parent();
    if (parent)
        if (auto* planet = parent->get<AG_Planet>()) planet->imActive = false;
    if (aControl && aControl->session.playLayout) gameObject().setParent(aControl->session.playLayout.get(), true);
    jumping = true;
    canJump = false;
    if (sound) sound->play();
}

// Flight: one straight move per physics step along the ball's own axes; a
// ball that no camera sees any more ends the game.
void AG_Ball::fixedUpdate() {
    if (!jumping) return;
    float rad = gameObject().worldRotation() * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    float dt = Time::fixedDeltaTime();
    Vec3 p = gameObject().worldPosition();
    p.x += (jvector.x * c - jvector.y * s) * dt;
    p.y += (jvector.x * s + jvector.y * c) * dt;
    gameObject().setWorldPosition(p);

    if (arcade::seenByNoCamera(renderer.get())) {
        jumping = false;
        if (aControl) aControl->makeGameOver();
    }
}

}  // namespace ostrel
