/*
 * Stops, pushes and launches physics bodies for the arcade games, doing nothing when given a null
 * body.
 */
#include "games/arcade/frame/body_moves.h"

#include "platform/engine/clock.h"

namespace ostrel::arcade {

void stopBody(physics::Rigidbody2D* body) {
    if (!body) return;
    body->setVelocity({0, 0});
    body->setBodyType(physics::BodyType::Kinematic);
}

void pushBody(physics::Rigidbody2D* body, Vec2 force) {
    // Force times step length is the impulse: 140 newtons over a 0.02 s step give 2.8.
    if (body) body->addImpulse(force * Time::fixedDeltaTime());
}

void launchBody(physics::Rigidbody2D* body, Vec2 force) {
    if (!body) return;
    // Needed before the push, since stopBody leaves the body kinematic.
    body->setBodyType(physics::BodyType::Dynamic);
    pushBody(body, force);
}

void pushSideways(physics::Rigidbody2D* body, float fx) {
    if (!body) return;
    body->setVelocity({0, body->velocity().y});
    pushBody(body, {fx, 0});
}

}  // namespace ostrel::arcade
