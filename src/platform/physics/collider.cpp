/*
 * Ties a collider to the simulation: enabling registers it, disabling or destroying takes it out.
 * A new offset or trigger flag only marks the shape for rebuilding, while friction and bounciness
 * are also written straight to the existing fixtures.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include "platform/engine/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sim.h"

namespace ostrel::physics {

using detail::Sim;

// Copies settings only: the copy starts unregistered, without body or fixtures, and dirty.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), offset_(o.offset_), trigger_(o.trigger_), friction_(o.friction_),
      bounciness_(o.bounciness_) {}

Collider2D::~Collider2D() {
    if (registered_) Sim::get().removeCollider(this);
}

void Collider2D::onEnable() { Sim::get().addCollider(this); }
void Collider2D::onDisable() { Sim::get().removeCollider(this); }
void Collider2D::onDestroy() { Sim::get().removeCollider(this); }

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    markDirty();
}

void Collider2D::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    markDirty();
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    for (auto* fx : fixtures_) fx->SetFriction(f);
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    for (auto* fx : fixtures_) fx->SetRestitution(b);
}

b2Fixture* Collider2D::addFixture(b2Body& body, b2FixtureDef& def) {
    b2Fixture* f = body.CreateFixture(&def);
    // Fixtures must be recorded here, or later friction and bounciness changes would not reach
    // them.
    fixtures_.push_back(f);
    return f;
}

}  // namespace ostrel::physics
