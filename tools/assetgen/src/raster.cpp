/*
 * Draws smooth-edged shapes by asking a distance function about pixel centres. An Sdf gives a
 * value below zero inside its shape and above zero outside, so shapes can be joined, cut, outlined
 * or grown by simple arithmetic on those values, and a Paint gives the colour for the same point.
 * Canvas::drawIn turns distance into coverage, and blend lays the colour over a float buffer that
 * holds colours multiplied by alpha; drawMask feeds the same blend from a bitmap. toImage divides
 * the alpha out again and rounds to bytes.
 */
#include "raster.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen::raster {

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Turns the sample point into the shape's own axes, not the shape itself. With y pointing down, a
// positive angle therefore shows the shape turned clockwise.
void rotate(float& x, float& y, float angleDeg) {
    float a = angleDeg * kPi / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    float rx = c * x + s * y, ry = -s * x + c * y;
    x = rx;
    y = ry;
}

} // namespace

Rgba fromHex(uint32_t v) {
    return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
            (v & 255) / 255.0f};
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighten(const Rgba& c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darken(const Rgba& c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgba withAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// Measures to a box shrunk by the radius and then subtracts the radius, which rounds the corners.
// The radius should not exceed either half size.
Sdf box(float cx, float cy, float hw, float hh, float radius, float angleDeg) {
    return [=](float x, float y) {
        float px = x - cx, py = y - cy;
        if (angleDeg != 0) rotate(px, py, angleDeg);
        float qx = std::fabs(px) - (hw - radius), qy = std::fabs(py) - (hh - radius);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// Takes x, y pairs and closes the outline itself, as j starts at the last vertex. At least one
// pair is needed, since v[0] and v[1] are read at once.
Sdf polygon(std::vector<float> v) {
    return [v = std::move(v)](float x, float y) {
        size_t n = v.size() / 2;
        float d = (x - v[0]) * (x - v[0]) + (y - v[1]) * (y - v[1]);
        float s = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
            float ex = v[2 * j] - v[2 * i], ey = v[2 * j + 1] - v[2 * i + 1];
            float wx = x - v[2 * i], wy = y - v[2 * i + 1];
            float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            bool c1 = y >= v[2 * i + 1], c2 = y < v[2 * j + 1], c3 = ex * wy > ey * wx;
            // Flips the sign for each edge that a horizontal ray from the point crosses, so an odd
            // count means inside and the winding direction does not matter.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
        // Finds the nearest point on the segment; clamping t gives the round ends. The ends must
        // differ, because the squared length is the divisor.
        float t = clamp01((px * ex + py * ey) / (ex * ex + ey * ey));
        return std::hypot(px - ex * t, py - ey * t) - r;
    };
}

// An estimate of the distance, good near the outline where coverage is decided. For equal radii it
// becomes exact: k0 = d / r and k1 = d / r², which gives d - r.
Sdf ellipse(float cx, float cy, float rx, float ry, float angleDeg) {
    return [=](float x, float y) {
        float px = x - cx, py = y - cy;
        if (angleDeg != 0) rotate(px, py, angleDeg);
        float k0 = std::hypot(px / rx, py / ry);
        float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
        // At the exact centre both terms are zero, so the division is replaced by the depth to the
        // nearest side.
        if (k1 == 0) return -std::min(rx, ry);
        return k0 * (k0 - 1) / k1;
    };
}

Sdf heart(float cx, float cy, float size) {
    // Unit heart: tip at the origin, y up, about 1.1 tall and 1.2 wide.
    float k = size / 1.1f;
    float bottom = cy + size / 2;
    return [=](float x, float y) {
        // The absolute value folds the left half onto the right, so only one lobe has to be
        // measured.
        float px = std::fabs(x - cx) / k, py = (bottom - y) / k;
        // Beyond this diagonal the round lobe is nearest; otherwise it is the notch at (0, 1) or
        // the straight side, with the sign taken from the side of px = py.
        if (py + px > 1.0f) return (std::hypot(px - 0.25f, py - 0.75f) - std::sqrt(2.0f) / 4) * k;
        float d1 = px * px + (py - 1) * (py - 1);
        float m = 0.5f * std::max(px + py, 0.0f);
        float d2 = (px - m) * (px - m) + (py - m) * (py - m);
        return std::sqrt(std::min(d1, d2)) * (px - py < 0 ? -1.0f : 1.0f) * k;
    };
}

// Alternates outer and inner corners: 5 points give 10 vertices, 36 degrees apart. An angle of -90
// puts the first tip at the top.
Sdf star(float cx, float cy, float outer, float inner, int points, float angleDeg) {
    std::vector<float> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = (angleDeg + 180.0f * i / points) * kPi / 180.0f;
        float r = i % 2 ? inner : outer;
        v.push_back(cx + r * std::cos(a));
        v.push_back(cy + r * std::sin(a));
    }
    return polygon(std::move(v));
}

Sdf ring(Sdf shape, float halfThickness) {
    // The band lies on both sides of the outline, so its full width is twice halfThickness.
    return [=](float x, float y) { return std::fabs(shape(x, y)) - halfThickness; };
}
Sdf inflate(Sdf shape, float by) {
    return [=](float x, float y) { return shape(x, y) - by; };
}
Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Paint solid(Rgba c) {
    return [=](float, float) { return c; };
}

Paint linear(Rgba a, Rgba b, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        // When both ends coincide there is no direction, and the whole area takes colour a.
        float t = len2 > 0 ? clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0;
        // Eases both ends of the gradient: t = 0.25 becomes 0.0625 * 2.5, about 0.156.
        t = t * t * (3 - 2 * t);
        return mix(a, b, t);
    };
}

Paint radial(Rgba inner, Rgba outer, float cx, float cy, float r) {
    return [=](float x, float y) { return mix(inner, outer, clamp01(std::hypot(x - cx, y - cy) / r)); };
}

Canvas::Canvas(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(size_t(w_) * h_ * 4, 0.0f) {}

void Canvas::blend(int i, Rgba c, float coverage) {
    float a = clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = &px_[size_t(i) * 4];
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Canvas::fill(const Paint& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) blend(y * w_ + x, paint(x + 0.5f, y + 0.5f), 1);
}

void Canvas::draw(const Sdf& shape, const Paint& paint, float opacity, float softness) {
    drawIn(0, 0, w_, h_, shape, paint, opacity, softness);
}

void Canvas::drawIn(int x0, int y0, int x1, int y1, const Sdf& shape, const Paint& paint, float opacity,
                    float softness) {
    // The floor keeps the division below away from zero and leaves a narrow smooth edge.
    softness = std::max(softness, 0.5f);
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w_), y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = shape(fx, fy);
            // Coverage is one half on the outline and reaches zero at half the softness outside
            // it, so bounds passed by callers need that much margin.
            float cover = clamp01(0.5f - d / softness);
            if (cover <= 0) continue;
            if (softness > 1) cover = cover * cover * (3 - 2 * cover);
            blend(y * w_ + x, paint(fx, fy), cover * opacity);
        }
}

void Canvas::drawMask(const Mask& m, float x0, float y0, float w, float h, Rgba colour) {
    if (m.w == 0 || m.h == 0 || w <= 0 || h <= 0) return;
    int xa = std::max(0, int(std::floor(x0))), xb = std::min(w_, int(std::ceil(x0 + w)));
    int ya = std::max(0, int(std::floor(y0))), yb = std::min(h_, int(std::ceil(y0 + h)));
    // Clamping repeats the mask's border texels, because the four-point sample can ask for one
    // beyond the edge.
    auto at = [&](int mx, int my) -> float {
        mx = std::clamp(mx, 0, m.w - 1);
        my = std::clamp(my, 0, m.h - 1);
        return m.a[size_t(my) * m.w + mx] / 255.0f;
    };
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            // Bilinear sample of the mask at this pixel's centre.
            float u = (x + 0.5f - x0) / w * m.w - 0.5f, v = (y + 0.5f - y0) / h * m.h - 0.5f;
            // Pixels whose centre lies outside the target rectangle are skipped; without this, the
            // clamped border would be smeared over them.
            if (u < -0.5f || v < -0.5f || u > m.w - 0.5f || v > m.h - 0.5f) continue;
            int iu = int(std::floor(u)), iv = int(std::floor(v));
            float fu = u - iu, fv = v - iv;
            float a = at(iu, iv) * (1 - fu) * (1 - fv) + at(iu + 1, iv) * fu * (1 - fv) +
                      at(iu, iv + 1) * (1 - fu) * fv + at(iu + 1, iv + 1) * fu * fv;
            blend(y * w_ + x, colour, a);
        }
}

Image Canvas::toImage() const {
    Image img;
    img.w = w_;
    img.h = h_;
    img.rgba.resize(px_.size());
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = px_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Undoes the multiplication by alpha; an empty pixel becomes black instead of dividing
            // by zero.
            float v = a > 0 ? px_[i + c] / a : 0;
            img.rgba[i + c] = uint8_t(std::lround(clamp01(v) * 255));
        }
        img.rgba[i + 3] = uint8_t(std::lround(clamp01(a) * 255));
    }
    return img;
}

// Returns the first UTF-8 character whole, its length read from the lead byte's top bits: 0xC3
// starts two bytes. Only single-byte characters go through toupper, and an empty string gives a
// question mark.
std::string initial(const std::string& s) {
    if (s.empty()) return "?";
    unsigned char c = s[0];
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (len == 1) return std::string(1, char(std::toupper(c)));
    return s.substr(0, std::min(len, s.size()));
}

} // namespace assetgen::raster
