/*
 * Builds the Box2D fixtures for the box, circle and edge colliders from their size, offset and the
 * object's scale. Setters only mark the collider dirty; the simulation calls buildFixtures() again
 * at its next synchronisation.
 */
#include "platform/physics/shapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace ostrel::physics {

namespace {
// Below this a shape has no area worth simulating (an object scaled to 0).
constexpr float kMinExtent = 1e-3f;  // metres
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    markDirty();
}

void BoxCollider2D::buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) {
    // Half extents ignore the sign of the scale, but the offset keeps it: size (2, 1) at scale
    // (-3, 2) gives half extents 3 and 1, and an offset of (1, 0) moves to (-3, 0).
    float hx = std::fabs(size_.x * scale.x) / 2, hy = std::fabs(size_.y * scale.y) / 2;
    if (hx < kMinExtent || hy < kMinExtent) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, {offset().x * scale.x, offset().y * scale.y}, 0);
    // The definition points at a local shape, so the pointer is good only until this function
    // returns.
    def.shape = &box;
    addFixture(body, def);
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    markDirty();
}

void CircleCollider2D::buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (r < kMinExtent) return;
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p = {offset().x * scale.x, offset().y * scale.y};
    def.shape = &circle;
    addFixture(body, def);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    markDirty();
}

// One two-sided edge per segment: Box2D's chains collide from one side only.
void EdgeCollider2D::buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) {
    auto place = [&](Vec2 p) { return b2Vec2((p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y); };
    // Starting at the second point means that an empty list or a single point builds nothing.
    for (size_t i = 1; i < points_.size(); ++i) {
        b2Vec2 a = place(points_[i - 1]), b = place(points_[i]);
        // Compares squared lengths to avoid a root; segments under a millimetre after scaling are
        // left out.
        if ((b - a).LengthSquared() < kMinExtent * kMinExtent) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        def.shape = &edge;
        addFixture(body, def);
    }
}

}  // namespace ostrel::physics
