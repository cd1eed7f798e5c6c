#include "games/arcade/angle_jump/ag_planet.h"

#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/frame/panels.h"
#include "platform/tween/tween.h"

namespace ostrel {
namespace {
constexpr float kParkSeconds = 0.2f;   // the ball slides to the planet's centre
constexpr float kSettleSeconds = 0.3f; // after landing, before the next tap counts
const Vec3 kParkedAt{0, 0, -5};        // in the planet's axes, in front of it
}  // namespace

void AG_Planet::SetThisUp(Color TheCL, float theAG, std::shared_ptr<render::Sprite> theMem, bool imDead) {
    deadZone = imDead;
    auto* body = gameObject().get<render::SpriteRenderer>();
    if (imDead) {
        // A skull planet keeps the spin and angle it had.
        if (body) body->color = {0, 0, 0, 1};
        if (skull) skull->setActive(true);
        if (arrow) arrow->gameObject().setActive(false);
        if (mem) mem->gameObject().setActive(false);
        return;
    }
    if (skull) skull->setActive(false);
    if (body) body->color = TheCL;
    if (arrow) {
        arrow->color = TheCL;
        arrow->gameObject().setActive(true);
    }
    rAngle = theAG;
    if (mem) {
        mem->sprite = std::move(theMem);
        mem->gameObject().setActive(true);
    }
    transform().localRotation = float(Random::range(0, 360));
}

void AG_Planet::update() {
    if (imActive) transform().localRotation += rAngle * Time::deltaTime();
}

// A landing. The ball stops at once; a skull planet ends the game, any other
// scores and parks the ball.
void AG_Planet::onTriggerEnter(GameObject& other) {
    if (other.name() != "TheBall") return;
    AG_Control* control = aControl.get();
    // A ball that left the view in this same step has already ended the game.
    if (control && control->session.over()) return;
    auto* ball = other.get<AG_Ball>();
    if (ball) {
        ball->jumping = false;
        ball->canJump = false;
    }
    if (deadZone) {
        if (control) control->DeadNow();
        return;
    }
    Vec3 at = gameObject().worldPosition();
    at.z -= 2;
    if (control) control->StickPlanet(at);
    startSequence(GetTheBall(&other));
}

Task AG_Planet::GetTheBall(GameObject* ballObj) {
    Ref<GameObject> ball(ballObj);
    ballObj->setParent(&gameObject(), true);
    ballObj->transform().localRotation = 0;
    tween::moveLocal(ballObj, kParkSeconds, kParkedAt).ease(tween::Ease::Linear);
    co_await wait(kSettleSeconds);
    // A game that ended meanwhile (or a replay) takes the ball back itself.
    if (!ball || ball->parent() != &gameObject()) co_return;
    if (aControl && aControl->session.over()) co_return;
    ball->transform().localPosition = kParkedAt;
    if (auto* b = ball->get<AG_Ball>()) b->canJump = true;
    imActive = true;
}

}  // namespace ostrel
