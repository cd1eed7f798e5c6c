/*
 * Holds a body's settings and passes changes on to its Box2D body when there is one. The body is
 * built later, from these fields, when the simulation synchronises, so setters work before that
 * too and values survive a rebuild. Forces and moves are only noted here and consumed just before
 * the next step. Angles are degrees on this side and radians in Box2D.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/engine/object.h"
#include "platform/physics/body_type.h"
#include "platform/physics/sim.h"

namespace ostrel::physics {

using detail::Sim;
using detail::toB2;

void Rigidbody2D::onEnable() { Sim::get().addBody(this); }
void Rigidbody2D::onDisable() { Sim::get().removeBody(this); }
void Rigidbody2D::onDestroy() { Sim::get().removeBody(this); }
Rigidbody2D::~Rigidbody2D() {
    // Covers a component destroyed while still registered; otherwise the simulation would keep a
    // dangling pointer in its body list.
    if (rt_.registered) Sim::get().removeBody(this);
}

void Rigidbody2D::setBodyType(BodyType t) {
    if (type_ == t) return;
    type_ = t;
    if (!rt_.body) return;
    rt_.body->SetType(toB2(t));
    rt_.body->SetAwake(true);
    Sim::get().applyMass(*this);  // SetType went back to the shapes' own mass
}

Vec2 Rigidbody2D::velocity() const {
    // While a body exists, velocity_ may be out of date, because the solver changes only the body;
    // the simulation copies the value back when it drops the body.
    if (!rt_.body) return velocity_;
    b2Vec2 v = rt_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (rt_.body) rt_.body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return rt_.body ? rt_.body->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degPerSecond) {
    angularVelocity_ = degPerSecond;
    if (rt_.body) rt_.body->SetAngularVelocity(degPerSecond * kDegToRad);
}

// Forces add up until the next step applies their sum and clears it.
void Rigidbody2D::addForce(Vec2 force) { rt_.force = rt_.force + force; }
void Rigidbody2D::addTorque(float torque) { rt_.torque += torque; }

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (type_ != BodyType::Dynamic) return;
    if (rt_.body) {
        rt_.body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
        return;
    }
    // Without a body the impulse goes into the starting velocity: (4, 0) on 2 kg adds (2, 0)
    // metres per second.
    velocity_ = velocity_ + impulse * (1.f / mass_);
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (rt_.body) rt_.body->SetGravityScale(s);
}

void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    if (rt_.body) Sim::get().applyMass(*this);
}

void Rigidbody2D::setLinearDrag(float d) {
    linearDrag_ = d;
    if (rt_.body) rt_.body->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (rt_.body) rt_.body->SetAngularDamping(d);
}

void Rigidbody2D::setContinuous(bool on) {
    continuous_ = on;
    if (rt_.body) rt_.body->SetBullet(on);
}

void Rigidbody2D::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (rt_.body) {
        rt_.body->SetFixedRotation(on);
        if (!on) Sim::get().applyMass(*this);
    }
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    // The body and its fixtures stay. Contact collection skips disabled bodies, so known pairs end
    // with the next update.
    if (rt_.body) rt_.body->SetEnabled(on);
}

// Only the target is stored, so the last call before a step wins and position() does not change
// until that step.
void Rigidbody2D::movePosition(Vec2 p) {
    rt_.hasMove = true;
    rt_.moveTo = p;
}

void Rigidbody2D::moveRotation(float degrees) {
    rt_.hasTurn = true;
    rt_.turnTo = degrees;
}

Vec2 Rigidbody2D::position() const {
    if (rt_.body) {
        b2Vec2 p = rt_.body->GetPosition();
        return {p.x, p.y};
    }
    return gameObject().worldPosition().xy();
}

float Rigidbody2D::rotation() const {
    return rt_.body ? rt_.body->GetAngle() / kDegToRad : gameObject().worldRotation();
}

}  // namespace ostrel::physics
