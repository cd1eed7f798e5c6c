// The collider shapes: box, circle and an edge chain (a polyline, solid from
// both sides). Sizes are metres before the object's scale.
#pragma once
#include <vector>

#include "platform/physics/collider.h"

namespace ostrel::physics {

class BoxCollider2D : public Behaviour<BoxCollider2D, "BoxCollider2D", Collider2D> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Behaviour<CircleCollider2D, "CircleCollider2D", Collider2D> {
public:
    float radius() const { return radius_; }
    // Scaled by the larger of |scale x| and |scale y|.
    void setRadius(float r);

protected:
    void buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) override;

private:
    float radius_ = 0.5f;
};

class EdgeCollider2D : public Behaviour<EdgeCollider2D, "EdgeCollider2D", Collider2D> {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> pts);

protected:
    void buildFixtures(b2Body& body, Vec2 scale, b2FixtureDef& def) override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace ostrel::physics
