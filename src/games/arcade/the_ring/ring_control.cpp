#include "games/arcade/the_ring/ring_control.h"

#include <cmath>

#include "games/arcade/frame/body_moves.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/the_ring/ring_spawn.h"
#include "platform/render/camera.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.8f;  // seconds from the crash to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kViewZ = -20;
constexpr float kViewAhead = 1;         // the view's centre is this far ahead of the ring
const Vec3 kRingStart{-1, 0, 0};        // on the flat start of the wire
}  // namespace

// Scene start: the wire is laid out behind the loading panel.
void RingControl::start() {
    if (render::Camera* cam = render::Camera::main()) cam_ = &cam->gameObject();
    if (theRing) body_ = theRing->get<physics::Rigidbody2D>();
    arcade::declareEffect(crashFX.get());
    session.beginSetUp();
    if (spawn) spawn->letSetUp(true);
}

// The ring rests on the flat start, threaded on the wire, until the first tap.
void RingControl::readyToPlay() {
    if (cam_) cam_->transform().localPosition = {0, 0, kViewZ};
    if (GameObject* ring = theRing.get()) ring->setWorldPosition(kRingStart);
    if (physics::Rigidbody2D* body = body_.get()) {
        arcade::stopBody(body);
        body->setSimulated(true);
    }
    session.completeSetUp();
    session.score = distance();
}

void RingControl::update() {
    if (session.takeFirstTap()) {
        if (physics::Rigidbody2D* body = body_.get()) {
            body->setBodyType(physics::BodyType::Dynamic);
            body->setSimulated(true);
        }
        if (spawn) spawn->firstTap();
    }
    if (!session.playing() || !theRing) return;
    // The slide is the controller's; the height is left to physics.
    Vec3 p = theRing->worldPosition();
    p.x += theSpeed * Time::deltaTime();
    theRing->setWorldPosition(p);
    if (cam_) cam_->transform().localPosition = {p.x + kViewAhead, 0, kViewZ};
    if (arcade::tapBegan()) {
        if (physics::Rigidbody2D* body = body_.get()) {
            body->setVelocity({0, 0});
            arcade::pushBody(body, {0, jumpForce});
        }
        if (sound) sound->play();
    }
    session.score = distance();
}

// The wire touched the ring: it stops where it is.
void RingControl::onHit() {
    if (!session.playing()) return;
    if (physics::Rigidbody2D* body = body_.get()) {
        arcade::stopBody(body);
        body->setSimulated(false);
    }
    makeGameOver();
}

void RingControl::makeGameOver() {
    session.score = distance();
    session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).scoring([this] { return distance(); }));
}

// The same segments make a new wire.
void RingControl::clickRetry() {
    session.replay(*this);
    session.beginSetUp();
    if (spawn) spawn->letSetUp(false);
}

int RingControl::distance() const { return theRing ? int(std::floor(theRing->worldPosition().x)) : 0; }

std::string RingControl::ringText() const { return arcade::fieldText(theRing ? theRing->worldPosition() : Vec3{}); }

}  // namespace ostrel
