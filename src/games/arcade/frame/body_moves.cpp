#include "games/arcade/frame/body_moves.h"

namespace ostrel::arcade {

void stopBody(physics::Rigidbody2D* body) {
    if (!body) return;
    body->setVelocity({0, 0});
    body->setBodyType(physics::BodyType::Kinematic);
}

void launchBody(physics::Rigidbody2D* body, Vec2 force) {
    if (!body) return;
    body->setBodyType(physics::BodyType::Dynamic);
    body->addForce(force);
}

void pushSideways(physics::Rigidbody2D* body, float fx) {
    if (!body) return;
    body->setVelocity({0, body->velocity().y});
    body->addForce({fx, 0});
}

}  // namespace ostrel::arcade
