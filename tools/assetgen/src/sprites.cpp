// Small sprites on a transparent background, shaded from the tint colour.
#include "assetgen/image.h"
#include "raster.h"

#include <cmath>
#include <map>

namespace assetgen {

using namespace raster;

namespace {

// Top-lit gradient of the tint: a little depth without a light model.
Paint shaded(Rgba c, float s) { return linear(lighten(c, 0.3f), darken(c, 0.18f), 0, s * 0.1f, 0, s * 0.9f); }

// Signed distance to the line through (cx, cy) at angleDeg; negative on the
// side below the line.
Sdf halfPlaneBelow(float cx, float cy, float angleDeg) {
    float a = angleDeg * 3.14159265f / 180;
    float nx = -std::sin(a), ny = std::cos(a);  // normal pointing down on screen
    // Negating the dot product makes the lower side negative. With angle 0 and cy = 50, a point at
    // y = 60 gives -10 and one at y = 40 gives 10.
    return [=](float x, float y) { return -((x - cx) * nx + (y - cy) * ny); };
}

// Call this after the fill and rim, because it paints translucent white over whatever is already
// there.
void highlight(Canvas& cv, float cx, float cy, float rx, float ry, float angle = -30) {
    cv.draw(ellipse(cx, cy, rx, ry, angle), solid({1, 1, 1, 1}), 0.35f, 2);
}

// All positions and sizes are fractions of the canvas width, so a shape keeps its proportions at
// any size; this relies on the square canvas that sprite() creates. Later draws cover earlier
// ones, so the order within each branch matters.
void drawKind(Canvas& cv, const std::string& kind, Rgba c) {
    float s = float(cv.w()), m = s / 2;
    Rgba rim = darken(c, 0.35f);
    if (kind == "star" || kind == "star_empty") {
        Sdf shape = inflate(star(m, s * 0.53f, s * 0.40f, s * 0.18f, 5), s * 0.04f);
        if (kind == "star") {
            cv.draw(shape, shaded(c, s));
            cv.draw(ring(shape, s * 0.015f), solid(rim), 0.8f);
            highlight(cv, s * 0.42f, s * 0.36f, s * 0.08f, s * 0.04f);
        } else {
            // The empty star shares the outline of the full one, so the two can be swapped in
            // place. It gets a faint fill and a solid band set inward from the edge.
            cv.draw(shape, solid(c), 0.18f);
            cv.draw(ring(inflate(shape, -s * 0.03f), s * 0.03f), solid(c));
        }
    } else if (kind == "heart") {
        Sdf shape = heart(m, m + s * 0.02f, s * 0.8f);
        cv.draw(shape, shaded(c, s));
        cv.draw(ring(shape, s * 0.012f), solid(rim), 0.6f);
        highlight(cv, s * 0.32f, s * 0.32f, s * 0.1f, s * 0.05f, -40);
    } else if (kind == "coin") {
        // The full disc goes down first and the smaller face covers its middle, leaving a rim 0.05
        // of the width: 5 pixels at size 100.
        cv.draw(circle(m, m, s * 0.45f), solid(rim));
        cv.draw(circle(m, m, s * 0.40f), shaded(c, s));
        cv.draw(ring(circle(m, m, s * 0.31f), s * 0.015f), solid(darken(c, 0.2f)), 0.8f);
        cv.draw(inflate(star(m, m + s * 0.01f, s * 0.19f, s * 0.085f, 5), s * 0.015f), solid(lighten(c, 0.35f)));
        highlight(cv, s * 0.36f, s * 0.3f, s * 0.11f, s * 0.05f, -40);
    } else if (kind == "planet") {
        // The band is cut in two along its own long axis, so the cut angle must stay equal to the
        // ellipse angle of -20. Painting the back half, then the ball, then the front half makes
        // the band appear to pass around the ball.
        Sdf band = ring(ellipse(m, m, s * 0.47f, s * 0.12f, -20), s * 0.028f);
        Sdf front = intersect(band, halfPlaneBelow(m, m, -20));
        Sdf back = subtract(band, halfPlaneBelow(m, m, -20));
        cv.draw(back, solid(lighten(c, 0.45f)), 0.9f);
        Sdf ball = circle(m, m, s * 0.3f);
        cv.draw(ball, radial(lighten(c, 0.35f), darken(c, 0.35f), m - s * 0.1f, m - s * 0.12f, s * 0.45f));
        // Intersecting with the ball ends the stripes at its edge instead of letting them run out
        // over the background.
        cv.draw(intersect(ball, box(m, m + s * 0.08f, s * 0.5f, s * 0.035f, 0, -12)), solid(darken(c, 0.15f)), 0.6f);
        cv.draw(intersect(ball, box(m, m - s * 0.1f, s * 0.5f, s * 0.025f, 0, -12)), solid(lighten(c, 0.15f)), 0.6f);
        cv.draw(front, solid(lighten(c, 0.45f)));
    } else if (kind == "orb") {
        // The glow is wider than the orb (0.40 against 0.34) and painted first, so only its outer
        // part remains as a halo.
        cv.draw(circle(m, m, s * 0.40f), solid(lighten(c, 0.2f)), 0.45f, s * 0.16f);
        cv.draw(circle(m, m, s * 0.34f), radial(lighten(c, 0.55f), darken(c, 0.1f), m - s * 0.08f, m - s * 0.1f, s * 0.42f));
        highlight(cv, s * 0.4f, s * 0.36f, s * 0.1f, s * 0.055f);
    } else if (kind == "ship") {
        // The right fin mirrors the left one about the centre. Its last two points are swapped so
        // that both polygons keep the same winding.
        Sdf fins = unite(inflate(polygon({m - s * 0.1f, s * 0.5f, m - s * 0.3f, s * 0.82f, m - s * 0.1f, s * 0.72f}), s * 0.02f),
                         inflate(polygon({m + s * 0.1f, s * 0.5f, m + s * 0.1f, s * 0.72f, m + s * 0.3f, s * 0.82f}), s * 0.02f));
        cv.draw(fins, solid(darken(c, 0.25f)));
        Sdf body = ellipse(m, s * 0.5f, s * 0.15f, s * 0.4f);
        // The gradient runs sideways here, light to dark from the left edge of the hull to the
        // right, which makes it look round.
        cv.draw(body, linear(lighten(c, 0.4f), darken(c, 0.1f), m - s * 0.15f, 0, m + s * 0.15f, 0));
        cv.draw(ring(body, s * 0.01f), solid(rim), 0.6f);
        cv.draw(circle(m, s * 0.4f, s * 0.075f), solid(rim));
        // The glass colours are fixed, so the window stays blue whatever the tint.
        cv.draw(circle(m, s * 0.4f, s * 0.055f), radial({0.85f, 0.95f, 1, 1}, {0.35f, 0.6f, 0.85f, 1}, m - s * 0.02f, s * 0.38f, s * 0.07f));
    } else if (kind == "note") {
        float stemX = s * 0.58f;
        Sdf head = ellipse(s * 0.45f, s * 0.72f, s * 0.15f, s * 0.105f, -25);
        Sdf stem = box(stemX - s * 0.02f, s * 0.45f, s * 0.025f, s * 0.28f, s * 0.01f);
        Sdf flag = unite(capsule(stemX - s * 0.02f, s * 0.19f, stemX + s * 0.12f, s * 0.32f, s * 0.035f),
                         capsule(stemX + s * 0.12f, s * 0.32f, stemX + s * 0.1f, s * 0.48f, s * 0.03f));
        // Head, stem and flag are merged before drawing so that one gradient spans the whole note
        // and the overlaps leave no seams.
        Sdf note = unite(unite(head, stem), flag);
        cv.draw(note, shaded(c, s));
        highlight(cv, s * 0.4f, s * 0.69f, s * 0.05f, s * 0.025f);
    } else if (kind == "ring") {
        cv.draw(ring(circle(m, m, s * 0.4f), s * 0.06f), shaded(c, s));
    } else if (kind == "square") {
        cv.draw(box(m, m, s * 0.44f, s * 0.44f, s * 0.08f), shaded(c, s));
    } else if (kind == "diamond") {
        // Turned by 45 degrees, 0.31 reaches 0.31 * 1.414 = 0.438 along the axes, close to the
        // 0.44 of the square.
        cv.draw(box(m, m, s * 0.31f, s * 0.31f, s * 0.04f, 45), shaded(c, s));
    } else if (kind == "triangle") {
        cv.draw(inflate(polygon({m, s * 0.12f, s * 0.9f, s * 0.84f, s * 0.1f, s * 0.84f}), s * 0.03f), shaded(c, s));
    } else {
        // Both "circle" and any unrecognised name end here, so a misspelt kind yields a plain disc
        // and no error.
        cv.draw(circle(m, m, s * 0.46f), solid(c));
    }
}

} // namespace

// These names must match the strings compared in drawKind(); one added only here would be drawn as
// a circle. The list is built on the first call and the returned reference stays valid until the
// program exits.
const std::vector<std::string>& spriteKinds() {
    static const std::vector<std::string> kinds = {"star", "star_empty", "heart", "coin", "planet", "orb", "ship",
                                                   "note", "circle", "ring", "square", "diamond", "triangle"};
    return kinds;
}

// Kinds without an entry, such as "ring" and "square", and unknown names get 0xFFFFFFFF.
uint32_t defaultSpriteColour(const std::string& kind) {
    static const std::map<std::string, uint32_t> colours = {
        {"star", 0xFFC83DFF}, {"star_empty", 0xB8BEC9FF}, {"heart", 0xF0475EFF}, {"coin", 0xF5B82EFF},
        {"planet", 0x4C8DF0FF}, {"orb", 0x9D5CF0FF},      {"ship", 0xE9EDF5FF},  {"note", 0xFF5FA2FF},
    };
    auto it = colours.find(kind);
    return it == colours.end() ? 0xFFFFFFFF : it->second;
}

Image sprite(const std::string& kind, int size, uint32_t rgba) {
    Canvas cv(size, size);
    Rgba c = fromHex(rgba);
    // The tint's alpha is set aside and the layers are painted with an opaque colour. Otherwise
    // lower layers, such as the planet's back band, would show through the ones above.
    float opacity = c.a;
    c.a = 1;
    drawKind(cv, kind, c);
    Image img = cv.toImage();
    if (opacity < 1)
        for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = uint8_t(std::lround(img.rgba[i] * opacity));
    return img;
}

} // namespace assetgen
