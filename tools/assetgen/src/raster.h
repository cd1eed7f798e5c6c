#pragma once
// A small float canvas with signed-distance shapes: every edge is
// antialiased by its distance to the pixel centre.
#include "assetgen/image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::raster {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;  // straight colour, 0..1
};

Rgba fromHex(uint32_t rrggbbaa);
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba lighten(const Rgba& c, float t);  // towards white
Rgba darken(const Rgba& c, float t);   // towards black
Rgba withAlpha(Rgba c, float a);

// Distance in pixels from (x, y) to a shape's edge; negative inside.
using Sdf = std::function<float(float x, float y)>;
// Colour of the paint at (x, y).
using Paint = std::function<Rgba(float x, float y)>;

Sdf circle(float cx, float cy, float r);
Sdf box(float cx, float cy, float hw, float hh, float radius, float angleDeg = 0);
Sdf polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Sdf capsule(float ax, float ay, float bx, float by, float r);
Sdf ellipse(float cx, float cy, float rx, float ry, float angleDeg = 0);
Sdf heart(float cx, float cy, float size);  // size = full height
Sdf star(float cx, float cy, float outer, float inner, int points, float angleDeg = -90);
Sdf ring(Sdf shape, float halfThickness);   // the shape's outline
Sdf inflate(Sdf shape, float by);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);

Paint solid(Rgba c);
Paint linear(Rgba a, Rgba b, float x0, float y0, float x1, float y1);
Paint radial(Rgba inner, Rgba outer, float cx, float cy, float r);

// Straight 8-bit coverage mask, for text.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
};

class Canvas {
public:
    Canvas(int w, int h);  // fully transparent
    int w() const { return w_; }
    int h() const { return h_; }

    void fill(const Paint& paint);
    // softness widens the antialiased edge (in pixels) for blurred shapes.
    void draw(const Sdf& shape, const Paint& paint, float opacity = 1, float softness = 1);
    // The same, only for the pixels of [x0, x1) x [y0, y1): shapes known to
    // lie inside a box need not be measured everywhere.
    void drawIn(int x0, int y0, int x1, int y1, const Sdf& shape, const Paint& paint, float opacity = 1,
                float softness = 1);
    // Blit a mask scaled to fit its top-left corner at (x, y), size w x h.
    void drawMask(const Mask& m, float x, float y, float w, float h, Rgba colour);

    Image toImage() const;

private:
    void blend(int i, Rgba c, float coverage);
    int w_, h_;
    std::vector<float> px_;  // premultiplied rgba
};

// Text rendered with the system font (bold), coverage only, cropped to the
// inked pixels (tight) or to the inked columns and the font's line height.
// Empty mask when no font is available.
Mask textMask(const std::string& utf8, int pixelHeight, bool tight = true);
// First code point of a UTF-8 text, upper-cased for ASCII.
std::string initial(const std::string& utf8);

} // namespace assetgen::raster
