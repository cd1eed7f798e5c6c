/*
 * Answers ray and point queries against the Box2D world and forwards gravity and reset to the
 * shared simulation. Both queries first synchronise the world with the object transforms, then let
 * a local callback pick the winning fixture, whose user data leads back to its collider.
 */
#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/object.h"
#include "platform/physics/physics.h"
#include "platform/physics/sim.h"

namespace ostrel::physics {

using detail::Sim;

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

void setGravity(Vec2 g) { Sim::get().setGravity(g); }
Vec2 gravity() { return Sim::get().gravity(); }
void reset() { Sim::get().reset(); }

RaycastHit raycast(Vec2 origin, Vec2 direction, float maxDistance, bool hitTriggers) {
    RaycastHit hit;
    float len = direction.length();
    // A zero direction would divide by zero below, and Box2D needs a ray with some length; such a
    // call reports no hit.
    if (len <= 0 || maxDistance <= 0) return hit;
    Sim::get().sync();  // objects moved since the last step are found where they are
    struct Closest : b2RayCastCallback {
        bool triggers;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            if (f->IsSensor() && !triggers) return -1;  // look through it
            fixture = f;
            point = p;
            normal = n;
            fraction = frac;
            // Box2D shortens the ray to the returned fraction, so the last fixture stored is the
            // nearest, although fixtures arrive in no useful order.
            return frac;  // only nearer hits from now on
        }
    } cb;
    cb.triggers = hitTriggers;
    b2Vec2 from(origin.x, origin.y);
    // The direction is normalised, so the ray is maxDistance long: (3, 4) with 10 ends at an
    // offset of (6, 8), and a hit at fraction 0.25 lies 2.5 metres away.
    b2Vec2 to(origin.x + direction.x / len * maxDistance, origin.y + direction.y / len * maxDistance);
    Sim::get().world().RayCast(&cb, from, to);
    if (!cb.fixture) return hit;
    hit.collider = colliderOf(cb.fixture);
    hit.object = &hit.collider->gameObject();
    hit.point = {cb.point.x, cb.point.y};
    hit.normal = {cb.normal.x, cb.normal.y};
    hit.distance = cb.fraction * maxDistance;
    return hit;
}

Collider2D* overlapPoint(Vec2 point) {
    Sim::get().sync();
    struct Containing : b2QueryCallback {
        b2Vec2 p;
        Collider2D* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            // The oldest collider wins, so the answer does not depend on tree order.
            if (c && f->TestPoint(p) && (!best || c->colliderId() < best->colliderId())) best = c;
            return true;
        }
    } q;
    q.p = {point.x, point.y};
    // A tiny box around the point gathers the candidates; TestPoint decides which of them really
    // contain it.
    b2AABB box;
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    Sim::get().world().QueryAABB(&q, box);
    return q.best;
}

}  // namespace ostrel::physics
