/*
 * Owns the Box2D world and keeps it in step with the game's objects. Components register here, but
 * their Box2D bodies and fixtures are built only in sync(), which compares each object's pose and
 * scale with the last known ones. A fixed step synchronises, applies forces and requested moves,
 * runs the solver, writes moved bodies back to their objects, and only then collects and delivers
 * contacts. Box2D objects can be dropped and rebuilt at any synchronisation, so lasting settings
 * live in the components.
 */
#include "platform/physics/sim.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"
#include "platform/physics/body_type.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ostrel::physics::detail {

namespace {
constexpr Vec2 kDefaultGravity{0, -9.81f};
// Solver passes per step: more of them make contacts stiffer and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Pose {
    float x, y, rot;  // metres, degrees
};
Pose readPose(const GameObject& o) {
    Affine2 m = o.worldMatrix();
    return {m.tx, m.ty, o.worldRotation()};
}
Vec2 scale2(const GameObject& o) {
    Vec3 s = o.lossyScale();
    return {s.x, s.y};
}
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

// The enabled body on the collider's object; looked up only when bodies or
// colliders come and go.
Rigidbody2D* Sim::bodyOnObject(const Collider2D& c) {
    auto* rb = c.gameObject().get<Rigidbody2D>();
    // A body counts only while it is registered, so a disabled Rigidbody2D leaves its object's
    // colliders static.
    return rb && rb->rt_.registered ? rb : nullptr;
}

// Box2D reports contacts from inside the step; they are only noted here.
class Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        if (!contact->IsTouching()) return;
        Sim::get().contacts().begun(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    }
};

Sim& Sim::get() {
    // Never destroyed: components of objects that outlive main may still
    // unregister at exit.
    static Sim* sim = new Sim();
    return *sim;
}

Sim::Sim() : listener_(std::make_unique<Listener>()), gravity_(kDefaultGravity) {
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
    world_->SetContactListener(listener_.get());
    // Bodies moved by their transform must meet resting ones at once.
    world_->SetAllowSleeping(false);
    World::get().addHook(FramePhase::FixedStep, [] { Sim::get().step(); });
    Scenes::addLoadListener([](const std::string&, bool before) {
        if (before) Sim::get().reset();
    });
}

Sim::~Sim() = default;

void Sim::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity({g.x, g.y});
}

// Empties the world but keeps the components registered, so the next sync() rebuilds everything
// from them. Pairs are forgotten without exit calls.
void Sim::reset() {
    // Forget the Box2D objects first: the world that owns them goes next.
    for (auto* rb : bodies_) {
        if (rb->rt_.body) {
            // The live velocity exists only in the body, so it is saved for buildBody() to start
            // from.
            b2Vec2 v = rb->rt_.body->GetLinearVelocity();
            rb->velocity_ = {v.x, v.y};
            rb->angularVelocity_ = rb->rt_.body->GetAngularVelocity() / kDegToRad;
        }
        rb->rt_.body = nullptr;
        rb->rt_.massDirty = true;
    }
    for (auto* c : colliders_) {
        c->body_ = nullptr;
        c->ownsBody_ = false;
        c->fixtures_.clear();
        c->dirty_ = true;
    }
    contacts_.clear();
    gravity_ = kDefaultGravity;
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
    // A new world has no listener and allows sleeping, so both settings from the constructor are
    // repeated.
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(false);
}

void Sim::addBody(Rigidbody2D* rb) {
    if (rb->rt_.registered) return;
    // Must be set before the loop below, because bodyOnObject() accepts only registered bodies.
    rb->rt_.registered = true;
    rb->rt_.massDirty = true;
    bodies_.push_back(rb);
    // Colliders may have been registered before their body. Pointing them at it is enough: sync()
    // notices that they sit on the wrong Box2D body and rebuilds them.
    for (auto* c : colliders_)
        if (&c->gameObject() == &rb->gameObject()) c->rigidbody_ = bodyOnObject(*c);
}

void Sim::removeBody(Rigidbody2D* rb) {
    if (!rb->rt_.registered) return;
    rb->rt_.registered = false;
    for (auto* c : colliders_)
        if (c->rigidbody_ == rb) c->rigidbody_ = nullptr;
    destroyBody(*rb);
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
}

void Sim::destroyBody(Rigidbody2D& rb) {
    b2Body* body = rb.rt_.body;
    if (!body) return;
    // Keep the motion: a body shown again goes on as it went.
    b2Vec2 v = body->GetLinearVelocity();
    rb.velocity_ = {v.x, v.y};
    rb.angularVelocity_ = body->GetAngularVelocity() / kDegToRad;
    // Colliders on it lose their fixtures with it and rebuild elsewhere.
    for (auto* c : colliders_)
        if (c->body_ == body) {
            c->fixtures_.clear();
            c->body_ = nullptr;
            c->dirty_ = true;
        }
    world_->DestroyBody(body);
    rb.rt_.body = nullptr;
}

void Sim::addCollider(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    // The id is given once and kept when the collider is disabled and enabled again; 0 means none
    // yet. Ids only grow, so a lower id means an earlier first registration.
    if (c->id_ == 0) c->id_ = ++lastColliderId_;
    c->dirty_ = true;
    c->rigidbody_ = bodyOnObject(*c);
    colliders_.push_back(c);
}

void Sim::removeCollider(Collider2D* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    c->rigidbody_ = nullptr;
    dropFixtures(*c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // Ends the collider's pairs at once rather than at the next update, since the pointer may not
    // live that long.
    contacts_.removeCollider(c);
}

void Sim::dropFixtures(Collider2D& c) {
    if (c.body_) {
        // A collider without a Rigidbody2D owns a static body, and destroying that frees its
        // fixtures too. On a shared body only this collider's fixtures may go.
        if (c.ownsBody_) {
            world_->DestroyBody(c.body_);
        } else {
            for (auto* f : c.fixtures_) c.body_->DestroyFixture(f);
            auto* rbody = reinterpret_cast<Rigidbody2D*>(c.body_->GetUserData().pointer);
            // Destroying a fixture makes Box2D recompute the mass from the remaining shapes, so
            // the component's own mass has to be applied again.
            if (rbody) rbody->rt_.massDirty = true;
        }
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.dirty_ = true;
}

void Sim::buildBody(Rigidbody2D& rb) {
    GameObject& o = rb.gameObject();
    Pose p = readPose(o);
    b2BodyDef def;
    def.type = toB2(rb.type_);
    def.position = {p.x, p.y};
    def.angle = p.rot * kDegToRad;
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.bullet = rb.continuous_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    // Lets dropFixtures() find the component again from the Box2D body.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.rt_.body = world_->CreateBody(&def);
    // Recording the pose used here keeps the next sync() from taking it for a move.
    rb.rt_.x = p.x;
    rb.rt_.y = p.y;
    rb.rt_.rot = p.rot;
    rb.rt_.massDirty = true;
}

void Sim::buildCollider(Collider2D& c, Rigidbody2D* rb) {
    // Removes the old fixtures, and the static body if the collider owned one, before it is placed
    // anew.
    dropFixtures(c);
    GameObject& o = c.gameObject();
    Vec2 scale = scale2(o);
    b2Body* body;
    if (rb) {
        body = rb->rt_.body;
        rb->rt_.massDirty = true;
    } else {
        Pose p = readPose(o);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = p.rot * kDegToRad;
        body = world_->CreateBody(&def);
        c.ownsBody_ = true;
        c.poseX_ = p.x;
        c.poseY_ = p.y;
        c.poseRot_ = p.rot;
    }
    c.body_ = body;
    b2FixtureDef def;
    def.density = 1;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.trigger_;
    // Contact and query code gets from a fixture back to its collider through this pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.buildFixtures(*body, scale, def);
    // Stored even if the shape was too small to build a fixture, so sync() does not retry until
    // the scale or a setting changes.
    c.builtScale_ = scale;
    c.dirty_ = false;
}

// Gives a dynamic body the component's mass while keeping the mass centre and the relative inertia
// of its shapes. Shapes are built with density 1, so a 2 by 1 box weighs 2; with a mass of 6 its
// inertia is multiplied by 3.
void Sim::applyMass(Rigidbody2D& rb) {
    b2Body* body = rb.rt_.body;
    rb.rt_.massDirty = false;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // The floor matters because Box2D replaces a mass of zero or less with 1.
    float mass = std::max(rb.mass_, 1e-4f);
    if (md.mass > 0) {
        md.I *= mass / md.mass;  // same shape of inertia, the body's own mass
    } else {
        // Without shapes that have mass there is no inertia to scale; zero inertia means torque
        // does not turn the body.
        md.center = {0, 0};
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// Brings the Box2D world up to date with the components and transforms. The order matters: bodies
// first, because colliders attach to them, and mass last, because adding or removing fixtures
// disturbs it.
void Sim::sync() {
    for (auto* rb : bodies_) {
        if (!rb->rt_.body) {
            buildBody(*rb);
            continue;
        }
        Pose p = readPose(rb->gameObject());
        // Exact comparison works because the stored values came from the same readPose() call, so
        // an untouched transform gives identical numbers.
        if (p.x != rb->rt_.x || p.y != rb->rt_.y || p.rot != rb->rt_.rot) {
            rb->rt_.body->SetTransform({p.x, p.y}, p.rot * kDegToRad);
            rb->rt_.body->SetAwake(true);
            rb->rt_.x = p.x;
            rb->rt_.y = p.y;
            rb->rt_.rot = p.rot;
        }
    }
    for (auto* c : colliders_) {
        Rigidbody2D* rb = c->attachedRigidbody();
        b2Body* want = rb ? rb->rt_.body : nullptr;
        // With a Rigidbody2D the fixtures must sit on its body; without one, on a static body the
        // collider owns. Enabling or disabling the Rigidbody2D breaks this and leads to a rebuild.
        bool placedRight = rb ? (c->body_ == want && !c->ownsBody_) : (c->body_ && c->ownsBody_);
        Vec2 scale = scale2(c->gameObject());
        // Box2D shapes cannot be scaled in place, so a new scale means new fixtures.
        if (c->dirty_ || !placedRight || !(scale == c->builtScale_)) {
            buildCollider(*c, rb);
            continue;
        }
        if (c->ownsBody_) {
            Pose p = readPose(c->gameObject());
            if (p.x != c->poseX_ || p.y != c->poseY_ || p.rot != c->poseRot_) {
                c->body_->SetTransform({p.x, p.y}, p.rot * kDegToRad);
                c->poseX_ = p.x;
                c->poseY_ = p.y;
                c->poseRot_ = p.rot;
            }
        }
    }
    for (auto* rb : bodies_)
        if (rb->rt_.massDirty) applyMass(*rb);
}

void Sim::beforeStep(float dt) {
    for (auto* rb : bodies_) {
        auto& rt = rb->rt_;
        b2Body* body = rt.body;
        if (rt.force.x != 0 || rt.force.y != 0) body->ApplyForceToCenter({rt.force.x, rt.force.y}, true);
        if (rt.torque != 0) body->ApplyTorque(rt.torque, true);
        rt.force = {};
        rt.torque = 0;
        // A move becomes the velocity that reaches the target in one step.
        if (rt.hasMove) {
            b2Vec2 v = body->GetLinearVelocity();
            rt.savedVelocity = {v.x, v.y};
            b2Vec2 at = body->GetPosition();
            // Being 0.1 metres short of the target with a 0.02 s step gives 5 metres per second.
            body->SetLinearVelocity({(rt.moveTo.x - at.x) / dt, (rt.moveTo.y - at.y) / dt});
            rt.moving = true;
            rt.hasMove = false;
        }
        if (rt.hasTurn) {
            rt.savedAngular = body->GetAngularVelocity();
            body->SetAngularVelocity((rt.turnTo * kDegToRad - body->GetAngle()) / dt);
            rt.turning = true;
            rt.hasTurn = false;
        }
        // The pose before the solver runs, so afterStep() can tell which bodies really moved.
        b2Vec2 p = body->GetPosition();
        rt.preX = p.x;
        rt.preY = p.y;
        rt.preAngle = body->GetAngle();
    }
}

void Sim::afterStep() {
    for (auto* rb : bodies_) {
        auto& rt = rb->rt_;
        b2Body* body = rt.body;
        bool kinematic = body->GetType() == b2_kinematicBody;
        if (rt.moving) {
            // Only a kinematic body is put exactly on the target, which removes rounding error. A
            // dynamic body may have been stopped on the way and stays where the solver left it.
            if (kinematic) body->SetTransform({rt.moveTo.x, rt.moveTo.y}, body->GetAngle());
            // The velocity used for the move was only a means; the one from before it is restored
            // so the body does not drift on.
            body->SetLinearVelocity({rt.savedVelocity.x, rt.savedVelocity.y});
            rt.moving = false;
        }
        if (rt.turning) {
            if (kinematic) body->SetTransform(body->GetPosition(), rt.turnTo * kDegToRad);
            body->SetAngularVelocity(rt.savedAngular);
            rt.turning = false;
        }
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        // A body that stayed put writes nothing, which spares its transform needless rounding.
        if (p.x == rt.preX && p.y == rt.preY && angle == rt.preAngle) continue;
        // The body moved: its object follows.
        GameObject& o = rb->gameObject();
        // Physics knows no depth, so the object keeps its own z.
        o.setWorldPosition({p.x, p.y, o.worldPosition().z});
        if (angle != rt.preAngle) o.setWorldRotation(angle / kDegToRad);
        // Read back rather than taken from the body: the trip through the transform may round, and
        // a difference would look like a move at the next sync().
        Pose now = readPose(o);
        rt.x = now.x;
        rt.y = now.y;
        rt.rot = now.rot;
    }
}

void Sim::step() {
    float dt = Time::fixedDeltaTime();
    sync();
    beforeStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    afterStep();
    // Runs after afterStep(), so overlaps are tested at the final poses, including kinematic
    // bodies placed on their targets.
    contacts_.update(*world_, colliders_);
    // Last, because the calls may add or remove bodies and colliders, and by now no loop is
    // running over those lists.
    contacts_.dispatch();
}

}  // namespace ostrel::physics::detail
