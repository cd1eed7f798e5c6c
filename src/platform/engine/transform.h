// Placement of an object relative to its parent: position (world units),
// rotation about z (degrees, counter-clockwise positive) and scale.
#pragma once
#include "platform/engine/types.h"

namespace ostrel {

// 2D affine map with a separate z: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float tz = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    static Affine2 trs(Vec3 pos, float degrees, Vec3 scale);
};

struct Transform {
    Vec3 localPosition;
    float localRotation = 0;  // degrees
    Vec3 localScale{1, 1, 1};

    Affine2 localMatrix() const { return Affine2::trs(localPosition, localRotation, localScale); }
};

}  // namespace ostrel
