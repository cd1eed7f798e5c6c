// Rectangles and points shared by the drawing code and the UI.
#pragma once
#include <array>

#include "platform/engine/transform.h"

namespace ostrel::render {

// An axis-aligned rectangle: x, y is the lower-left corner in y-up spaces
// (world, UI) and the top-left corner in pixel space.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool operator==(const Rect&) const = default;
};

// The four corners of a local rectangle through a matrix, counter-clockwise
// from the lower-left corner.
inline std::array<Vec2, 4> corners(const Affine2& m, const Rect& r) {
    return {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}),
            m.apply({r.x, r.yMax()})};
}

}  // namespace ostrel::render
