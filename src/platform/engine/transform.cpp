#include "platform/engine/transform.h"

#include <cmath>

namespace ostrel {

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    Affine2 r;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed parent (scale 0 on x or y) has no inverse; keep only the
        // translation so children stay where they are rather than at infinity.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2 Affine2::trs(Vec3 pos, float degrees, Vec3 scale) {
    float rad = degrees * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2 m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = pos.x;
    m.ty = pos.y;
    m.tz = pos.z;
    return m;
}

}  // namespace ostrel
