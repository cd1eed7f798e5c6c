#include "games/arcade/chibi_driver/fg_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {
namespace {
constexpr float kNever = std::numeric_limits<float>::infinity();

// Where the ray p + d t enters the box [mn, mx] (t >= 0), or kNever.
float enterBox(Vec2 p, Vec2 d, Vec2 mn, Vec2 mx) {
    float t0 = 0, t1 = kNever;
    const float ps[2] = {p.x, p.y}, ds[2] = {d.x, d.y}, lo[2] = {mn.x, mn.y}, hi[2] = {mx.x, mx.y};
    for (int k = 0; k < 2; ++k) {
        if (ds[k] == 0) {
            if (ps[k] < lo[k] || ps[k] > hi[k]) return kNever;
            continue;
        }
        float a = (lo[k] - ps[k]) / ds[k], b = (hi[k] - ps[k]) / ds[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return kNever;
    }
    return t0;
}

// Where the ray p + d t enters the disc of radius r at c (t >= 0), or kNever.
float enterDisc(Vec2 p, Vec2 d, Vec2 c, float r) {
    Vec2 m{p.x - c.x, p.y - c.y};
    float cc = m.x * m.x + m.y * m.y - r * r;
    if (cc <= 0) return 0;
    float a = d.x * d.x + d.y * d.y, b = m.x * d.x + m.y * d.y;
    if (a == 0 || b >= 0) return kNever;
    float disc = b * b - a * cc;
    if (disc < 0) return kNever;
    return (-b - std::sqrt(disc)) / a;
}

}  // namespace

// The circle touches the box where its centre enters the box grown by r:
// two boxes grown along one axis each, and a disc at each corner.
float firstTouch(Vec2 p, Vec2 d, float r, const BorderBox& box) {
    if (box.empty()) return kNever;
    float t = std::min(enterBox(p, d, {box.min.x - r, box.min.y}, {box.max.x + r, box.max.y}),
                       enterBox(p, d, {box.min.x, box.min.y - r}, {box.max.x, box.max.y + r}));
    for (Vec2 c : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}})
        t = std::min(t, enterDisc(p, d, c, r));
    return t;
}

}  // namespace ostrel
