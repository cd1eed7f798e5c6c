// Portraits of the members: a head drawn in face units (the face's half
// width is 1, u to the right, v down, origin at the face's centre) mapped
// into the picture by a HeadPlacement, and a body below it.
#include "assetgen/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art_parts.h"
#include "raster.h"
#include "rng.h"

namespace assetgen {

using namespace raster;
using namespace detail;

namespace {

constexpr float kPi = 3.14159265358979f;

// memberLook indexes this table by position, so a row's first number must equal its place. Colours
// are 0xRRGGBBAA, and the shape numbers select cases or table rows in the draw functions below.
const std::array<MemberLook, kPortraitMembers> kLooks = {{
    // member, width, length, jaw, skin, hair style, hair, eyes, iris, brows, nose, lips, lip colour, accessory, outfit
    {0, 0.92f, 1.28f, 0.50f, 0xF3D2B5FF, 0, 0x1E1A1DFF, 0, 0x5B3A1EFF, 0, 1, 1, 0xC9787AFF, 0, 0xE8596BFF},
    {1, 1.00f, 1.12f, 0.55f, 0xF6DCCBFF, 1, 0xA0442AFF, 1, 0x3E9E4EFF, 1, 0, 0, 0xD9606EFF, 1, 0x1FA5A0FF},
    {2, 0.98f, 1.22f, 0.92f, 0xC98E66FF, 4, 0x3B2A22FF, 2, 0x7A8896FF, 3, 5, 2, 0xB06A5AFF, 2, 0x5B5FD6FF},
    {3, 0.86f, 1.36f, 0.65f, 0x8D5A3BFF, 5, 0x151214FF, 4, 0xC58A1FFF, 2, 2, 4, 0x8E4A48FF, 3, 0xE3A21AFF},
    {4, 0.95f, 1.24f, 0.12f, 0xE8B894FF, 3, 0xD3D6E0FF, 3, 0x3B78C9FF, 6, 3, 6, 0xC27C74FF, 4, 0x2FB372FF},
    {5, 0.90f, 1.20f, 0.30f, 0xF1C7A5FF, 2, 0xE07BAAFF, 5, 0x8050D8FF, 4, 4, 3, 0xE0527AFF, 5, 0x2E8BE6FF},
    {6, 0.96f, 1.26f, 0.45f, 0xD9A47EFF, 6, 0x24345EFF, 6, 0x3A2616FF, 5, 6, 5, 0xC0203AFF, 6, 0xD9478FFF},
}};

// Blends each channel as a float and rounds to the nearest byte by adding 0.5 before the cast:
// 0x00 and 0xFF at t = 0.5 give 128, so 0x80.
uint32_t mixHex(uint32_t a, uint32_t b, float t) {
    Rgba c = mix(fromHex(a), fromHex(b), t);
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

// Face units to pixels for one head.
struct Frame {
    // r is the number of pixels in one face unit; c and s are the cosine and sine of the tilt,
    // worked out once because x and y need them for every point.
    float cx, cy, r, c, s, tilt;
    Frame(const HeadPlacement& p)
        : cx(p.cx), cy(p.cy), r(p.unit), c(std::cos(p.tilt * kPi / 180)), s(std::sin(p.tilt * kPi / 180)),
          tilt(p.tilt) {}
    // A positive tilt turns the head counter-clockwise on screen: at 90 degrees the point (1, 0)
    // lands at (cx, cy - r), straight above the centre. At tilt 0 with cx = 200 and r = 100, u =
    // 0.5 maps to x = 250.
    float x(float u, float v) const { return cx + (u * c + v * s) * r; }
    float y(float u, float v) const { return cy + (-u * s + v * c) * r; }
    // The raster's shape angles turn the other way round.
    float angle(float local) const { return -(tilt + local); }
};

// Draws shapes of one head, each only inside a square around its centre.
class Painter {
public:
    // Keeps a reference to the canvas, which must outlive the painter, but its own copy of the
    // frame.
    Painter(Canvas& cv, const Frame& f) : cv_(cv), f_(f) {}
    const Frame& frame() const { return f_; }

    // The larger radius serves as the extent because it covers the ellipse at any rotation.
    // Positions and radii are in face units, while soft is in pixels and does not grow with the
    // head.
    void ellipse(float u, float v, float rx, float ry, float rot, Rgba c, float opacity = 1, float soft = 1) {
        put(raster::ellipse(f_.x(u, v), f_.y(u, v), rx * f_.r, ry * f_.r, f_.angle(rot)), u, v,
            std::max(rx, ry), c, opacity, soft);
    }
    void circle(float u, float v, float rad, Rgba c, float opacity = 1, float soft = 1) {
        put(raster::circle(f_.x(u, v), f_.y(u, v), rad * f_.r), u, v, rad, c, opacity, soft);
    }
    // Half the diagonal bounds the box whichever way it is turned.
    void box(float u, float v, float hw, float hh, float round, float rot, Rgba c, float opacity = 1) {
        put(raster::box(f_.x(u, v), f_.y(u, v), hw * f_.r, hh * f_.r, round * f_.r, f_.angle(rot)), u, v,
            std::hypot(hw, hh), c, opacity, 1);
    }
    // The bounding square sits on the midpoint, so its extent is half the length plus the radius
    // of the round ends.
    void line(float u0, float v0, float u1, float v1, float rad, Rgba c, float opacity = 1) {
        put(capsule(f_.x(u0, v0), f_.y(u0, v0), f_.x(u1, v1), f_.y(u1, v1), rad * f_.r), (u0 + u1) / 2,
            (v0 + v1) / 2, std::hypot(u1 - u0, v1 - v0) / 2 + rad, c, opacity, 1);
    }
    // A polygon given in face units.
    void poly(std::initializer_list<float> uv, float grow, Rgba c, float opacity = 1) {
        std::vector<float> xy;
        float mu = 0, mv = 0;
        int n = 0;
        // Reads u, v pairs, so the list must hold an even number of values and at least one pair;
        // the mean below divides by the pair count.
        for (auto it = uv.begin(); it != uv.end(); it += 2, ++n) {
            xy.push_back(f_.x(it[0], it[1]));
            xy.push_back(f_.y(it[0], it[1]));
            mu += it[0];
            mv += it[1];
        }
        mu /= n, mv /= n;
        // The farthest corner from the mean sets the extent. The mean need not be the true centre
        // of area, since it only has to anchor a square that holds the whole shape.
        float ext = 0;
        for (auto it = uv.begin(); it != uv.end(); it += 2) ext = std::max(ext, std::hypot(it[0] - mu, it[1] - mv));
        Sdf shape = polygon(std::move(xy));
        // Growing the outline also rounds its corners, which softens the otherwise sharp points of
        // hair and collar.
        if (grow > 0) shape = inflate(shape, grow * f_.r);
        put(shape, mu, mv, ext + grow, c, opacity, 1);
    }
    // Any shape built by the caller in pixels, bounded around (u, v).
    void put(const Sdf& shape, float u, float v, float extent, Rgba c, float opacity = 1, float soft = 1) {
        // The margin leaves room for the soft edge and for rounding: extent 0.2 at 100 pixels per
        // unit with soft 1 gives 23 pixels each way. An extent that is too small cuts the shape
        // off along the square's sides.
        float x = f_.x(u, v), y = f_.y(u, v), e = extent * f_.r + soft + 2;
        cv_.drawIn(int(x - e), int(y - e), int(x + e) + 1, int(y + e) + 1, shape, solid(c), opacity, soft);
    }
    // Returns the shape without drawing it, already in pixels, so that callers can intersect,
    // unite or ring it before handing it to put.
    Sdf ellipseShape(float u, float v, float rx, float ry, float rot = 0) const {
        return raster::ellipse(f_.x(u, v), f_.y(u, v), rx * f_.r, ry * f_.r, f_.angle(rot));
    }
    Sdf boxShape(float u, float v, float hw, float hh, float round = 0, float rot = 0) const {
        return raster::box(f_.x(u, v), f_.y(u, v), hw * f_.r, hh * f_.r, round * f_.r, f_.angle(rot));
    }

private:
    Canvas& cv_;
    Frame f_;
};

// Takes the plain mean of the three channels as lightness. Hair 0xD3D6E0 averages about 0.85 and
// is darkened by 0.45 so the brows stay visible on the skin; 0x1E1A1D averages about 0.11 and is
// darkened by only 0.2.
Rgba browColour(const MemberLook& m) {
    Rgba h = fromHex(m.hair);
    float light = (h.r + h.g + h.b) / 3;
    return darken(h, light > 0.55f ? 0.45f : 0.2f);
}

// The body: neck, shoulders and a top in the member's colour, turned a
// little with the head and reaching past the bottom of the picture.
void drawBody(Canvas& cv, const MemberLook& m, const HeadPlacement& at, float pictureHeight) {
    // The body hangs from the point 1.15 units below the face's centre, so the neck stays attached
    // however the head tilts. It keeps the head's scale but only 0.35 of its tilt: a head at 20
    // degrees gives a body at 7.
    HeadPlacement bodyAt = at;
    Frame head(at);
    bodyAt.cx = head.x(0, 1.15f);
    bodyAt.cy = head.y(0, 1.15f);
    bodyAt.tilt = at.tilt * 0.35f;
    Frame f(bodyAt);
    Painter p(cv, f);
    Rgba skin = fromHex(m.skin), top = fromHex(m.outfit);
    p.box(0, 0.3f, 0.3f, 0.45f, 0.12f, 0, darken(skin, 0.12f));
    // Length of the torso in face units, at least 3. With a picture 600 high, the pivot at 355 and
    // 100 pixels per unit it is 245 / 100 + 1 = 3.45, and since the torso starts 1.3 below the
    // pivot it runs past the lower edge.
    float reach = std::max(3.f, (pictureHeight - bodyAt.cy) / at.unit + 1);
    // The darker pair is slightly larger than the pair in the plain colour painted over it, which
    // leaves a thin shaded rim round shoulders and sides.
    p.ellipse(0, 1.3f, 1.95f, 0.85f, 0, darken(top, 0.08f));
    p.box(0, 1.3f + reach / 2, 1.85f, reach / 2, 0.3f, 0, darken(top, 0.08f));
    p.ellipse(0, 1.32f, 1.85f, 0.78f, 0, top);
    p.box(0, 1.35f + reach / 2, 1.75f, reach / 2, 0.3f, 0, top);
    // An open collar and a seam.
    p.poly({-0.36f, 0.62f, 0.36f, 0.62f, 0.f, 1.25f}, 0.04f, darken(skin, 0.05f));
    // These two lines follow the long sides of the collar triangle and must come after it, or the
    // skin tone would cover their inner halves.
    p.line(-0.42f, 0.62f, 0.f, 1.3f, 0.05f, lighten(top, 0.35f));
    p.line(0.42f, 0.62f, 0.f, 1.3f, 0.05f, lighten(top, 0.35f));
}

// Hair that lies behind the face.
void drawBackHair(Painter& p, const MemberLook& m) {
    Rgba h = fromHex(m.hair);
    float fw = m.faceWidth;
    // Styles without a case here have nothing behind the face and are drawn by drawFrontHair
    // alone. Widths scale with the face so that the hair still frames a narrow or a blended head.
    switch (m.hairStyle) {
    case 1:  // long, to the shoulders
        p.box(0, 0.45f, fw * 1.22f, 1.55f, 0.6f, 0, darken(h, 0.08f));
        p.ellipse(0, -0.35f, fw * 1.2f, 1.15f, 0, h);
        break;
    case 2:  // bob, to the jaw
        p.box(0, 0.05f, fw * 1.25f, 1.0f, 0.55f, 0, darken(h, 0.06f));
        p.ellipse(0, -0.35f, fw * 1.22f, 1.1f, 0, h);
        break;
    case 5:  // curls all round
        for (int i = 0; i < 16; ++i) {
            // With v pointing down, angles from 0.95 to 2.05 pi run from just below the left end
            // of the arc over the crown to the matching point on the right.
            float a = kPi * (0.95f + 1.1f * i / 15.f);
            p.circle(std::cos(a) * fw * 1.12f, -0.25f + std::sin(a) * 1.12f, 0.36f, i % 2 ? h : lighten(h, 0.08f));
        }
        break;
    case 6:  // two buns on top
        p.circle(-0.72f * fw, -1.18f, 0.42f, darken(h, 0.05f));
        p.circle(0.72f * fw, -1.18f, 0.42f, darken(h, 0.05f));
        p.ellipse(-0.72f * fw, -1.22f, 0.28f, 0.2f, 20, lighten(h, 0.12f), 0.6f);
        p.ellipse(0.72f * fw, -1.22f, 0.28f, 0.2f, -20, lighten(h, 0.12f), 0.6f);
        break;
    default: break;
    }
}

// Ears come first so the face hides their inner halves. The face outline is joined into one shape
// and painted once, so no seam shows between its parts.
void drawFace(Painter& p, const MemberLook& m) {
    Rgba skin = fromHex(m.skin);
    float fw = m.faceWidth, fl = m.faceLength;
    // Ears, then the face: an ellipse, a square jaw or a pointed chin.
    p.ellipse(-fw * 0.98f, 0.05f, 0.16f, 0.26f, 0, darken(skin, 0.06f));
    p.ellipse(fw * 0.98f, 0.05f, 0.16f, 0.26f, 0, darken(skin, 0.06f));
    Sdf face = p.ellipseShape(0, 0.05f, fw, fl);
    // A larger jaw value widens the box: 0.92 gives 0.62 + 0.276 = 0.896 of the face's half width.
    // Values from 0.35 to 0.6 keep the plain ellipse, so the outline changes kind when a blended
    // jaw crosses either limit.
    if (m.jaw > 0.6f) face = unite(face, p.boxShape(0, 0.55f, fw * (0.62f + 0.3f * m.jaw), 0.68f, 0.42f));
    if (m.jaw < 0.35f) {
        const Frame& f = p.frame();
        // The triangle narrows from the cheeks to a point 0.2 below the ellipse's nominal length,
        // and inflating it by 0.12 blunts the tip.
        face = unite(face, inflate(polygon({f.x(-fw * 0.75f, 0.5f), f.y(-fw * 0.75f, 0.5f), f.x(fw * 0.75f, 0.5f),
                                            f.y(fw * 0.75f, 0.5f), f.x(0, fl + 0.2f), f.y(0, fl + 0.2f)}),
                                   0.12f * f.r));
    }
    // The extent is measured from v = 0.1 and reaches fl + 0.5, enough for the pointed chin, which
    // ends near fl + 0.32.
    p.put(face, 0, 0.1f, fl + 0.4f, skin);
    // Soft shade along the jaw and the cheeks' blush.
    p.ellipse(0, fl * 0.8f, fw * 0.55f, 0.18f, 0, darken(skin, 0.1f), 0.35f, p.frame().r * 0.2f);
    // Softness is given in pixels, so it is multiplied by the head's scale; a fixed number would
    // turn the blush into a hard disc on large portraits.
    p.circle(-0.55f, 0.38f, 0.2f, fromHex(0xF08A8AFF), 0.3f, p.frame().r * 0.12f);
    p.circle(0.55f, 0.38f, 0.2f, fromHex(0xF08A8AFF), 0.3f, p.frame().r * 0.12f);
}

// side is -1 for the eye on the picture's left and 1 for the one on its right. It mirrors the
// slant and the wing, while (u, v) already includes the turn of the head.
void drawEye(Painter& p, const MemberLook& m, float side, float u, float v) {
    struct Shape {
        float rx, ry, rot;
    };
    static const Shape kShapes[] = {{0.2f, 0.095f, -6}, {0.16f, 0.135f, 0}, {0.21f, 0.06f, 0},  {0.19f, 0.085f, 14},
                                    {0.19f, 0.1f, -14}, {0.21f, 0.155f, 0}, {0.21f, 0.072f, 0}};
    // The remainder brings shape numbers of 7 and above back into the table.
    Shape s = kShapes[m.eyeShape % 7];
    float rot = s.rot * side;  // the outer corner up (cat) or down (droopy) on both sides
    Rgba ink = fromHex(0x2A1E1EFF), white = fromHex(0xFBF8F4FF), iris = fromHex(m.iris);
    Sdf eye = p.ellipseShape(u, v, s.rx, s.ry, rot);
    p.put(eye, u, v, s.rx, white);
    // The iris is a little taller than a narrow opening and is then cut by the lids: ry = 0.06
    // gives 0.072. The cap of 0.095 leaves white all round it in a wide eye such as ry = 0.155.
    float ir = std::min(s.ry * 1.2f, 0.095f);
    const Frame& f = p.frame();
    // Intersecting with the eye keeps iris and pupil from spilling onto the skin.
    p.put(intersect(raster::circle(f.x(u, v + 0.01f), f.y(u, v + 0.01f), ir * f.r), eye), u, v, s.rx, iris);
    p.put(intersect(raster::circle(f.x(u, v + 0.01f), f.y(u, v + 0.01f), ir * 0.45f * f.r), eye), u, v, s.rx, ink);
    p.circle(u + 0.03f, v - 0.03f, ir * 0.28f, white, 0.9f);
    // The upper lid line; heavier for the monolid and the cat eye's wing.
    float lid = m.eyeShape == 6 ? 0.045f : 0.022f;
    // The ring follows the whole outline, and the box keeps only the part from 1.4 ry above the
    // centre to 0.2 ry below it, which leaves the upper lid. The ring extends lid to each side of
    // the outline, so the line is twice that thick.
    p.put(intersect(ring(eye, lid * f.r), p.boxShape(u, v - s.ry * 0.6f, s.rx * 1.3f, s.ry * 0.8f, 0, rot)), u, v,
          s.rx + 0.05f, ink);
    // The wing starts just inside the outer corner and rises outwards; side points it away from
    // the nose on both eyes.
    if (m.eyeShape == 3) p.line(u + side * s.rx * 0.9f, v - 0.01f, u + side * (s.rx + 0.09f), v - 0.07f, 0.018f, ink);
}

// Offsets are multiplied by side, so u - s * x is the end near the nose and u + s * x the outer
// end, and one set of numbers draws both brows as mirror images.
void drawBrow(Painter& p, const MemberLook& m, float side, float u) {
    Rgba c = browColour(m);
    float s = side;
    switch (m.browShape) {
    case 0: p.line(u - s * 0.18f, -0.28f, u + s * 0.2f, -0.29f, 0.045f, c); break;
    case 1:
        p.line(u - s * 0.18f, -0.27f, u + s * 0.03f, -0.34f, 0.018f, c);
        p.line(u + s * 0.03f, -0.34f, u + s * 0.22f, -0.26f, 0.018f, c);
        break;
    // The outer end is 0.12 higher than the inner one, which gives a straight, rising brow.
    case 2: p.line(u - s * 0.19f, -0.24f, u + s * 0.2f, -0.36f, 0.038f, c); break;
    case 3:
        // Two overlapping strokes, the upper one shorter, build a thick brow that tapers at its
        // ends.
        p.line(u - s * 0.2f, -0.27f, u + s * 0.22f, -0.28f, 0.065f, c);
        p.line(u - s * 0.12f, -0.31f, u + s * 0.16f, -0.32f, 0.05f, c);
        break;
    case 4:
        p.line(u - s * 0.2f, -0.27f, u, -0.31f, 0.03f, c);
        p.line(u, -0.31f, u + s * 0.2f, -0.28f, 0.03f, c);
        break;
    case 5: p.line(u - s * 0.1f, -0.29f, u + s * 0.1f, -0.29f, 0.045f, c); break;
    default: p.line(u - s * 0.17f, -0.39f, u + s * 0.19f, -0.38f, 0.028f, c); break;
    }
}

// Both tones derive from the skin colour, so they follow a blended look. The shade is translucent
// and the nostrils are opaque, so the nostrils have to be painted after it.
void drawNose(Painter& p, const MemberLook& m, float u) {
    Rgba shade = darken(fromHex(m.skin), 0.22f), nostril = darken(fromHex(m.skin), 0.5f);
    switch (m.noseShape) {
    case 0:  // button
        p.circle(u, 0.33f, 0.085f, shade, 0.5f);
        p.circle(u - 0.06f, 0.37f, 0.025f, nostril);
        p.circle(u + 0.06f, 0.37f, 0.025f, nostril);
        break;
    case 1:  // long and straight
        // Only one side of the bridge gets a line, which reads as a shadow and suggests depth in a
        // face seen from the front.
        p.line(u + 0.06f, 0.0f, u + 0.07f, 0.36f, 0.025f, shade, 0.7f);
        p.ellipse(u, 0.4f, 0.1f, 0.05f, 0, shade, 0.6f);
        p.circle(u - 0.06f, 0.41f, 0.022f, nostril);
        p.circle(u + 0.06f, 0.41f, 0.022f, nostril);
        break;
    case 2:  // wide
        p.ellipse(u, 0.33f, 0.2f, 0.09f, 0, shade, 0.55f);
        p.ellipse(u - 0.11f, 0.36f, 0.04f, 0.025f, 0, nostril);
        p.ellipse(u + 0.11f, 0.36f, 0.04f, 0.025f, 0, nostril);
        break;
    case 3:  // pointed
        p.poly({u + 0.02f, 0.0f, u + 0.1f, 0.34f, u - 0.05f, 0.36f}, 0.01f, shade, 0.6f);
        p.circle(u - 0.04f, 0.38f, 0.02f, nostril);
        p.circle(u + 0.05f, 0.38f, 0.02f, nostril);
        break;
    case 4:  // upturned
        p.ellipse(u, 0.28f, 0.1f, 0.07f, 0, shade, 0.45f);
        p.ellipse(u - 0.06f, 0.31f, 0.035f, 0.03f, 0, nostril);
        p.ellipse(u + 0.06f, 0.31f, 0.035f, 0.03f, 0, nostril);
        break;
    case 5:  // broad bridge
        p.box(u, 0.15f, 0.09f, 0.2f, 0.05f, 0, shade, 0.35f);
        p.ellipse(u, 0.36f, 0.16f, 0.07f, 0, shade, 0.55f);
        p.circle(u - 0.08f, 0.39f, 0.03f, nostril);
        p.circle(u + 0.08f, 0.39f, 0.03f, nostril);
        break;
    default:  // small
        p.ellipse(u, 0.33f, 0.06f, 0.04f, 0, shade, 0.5f);
        p.circle(u - 0.035f, 0.35f, 0.016f, nostril);
        p.circle(u + 0.035f, 0.35f, 0.016f, nostril);
        break;
    }
}

// The lips are built from one ellipse below and two above; the dark mouth line goes over them to
// cover the place where they meet.
void drawLips(Painter& p, const MemberLook& m, const Pose& pose, float u) {
    struct Shape {
        float hw, upper, lower;
    };
    static const Shape kShapes[] = {{0.27f, 0.07f, 0.11f}, {0.25f, 0.03f, 0.045f}, {0.36f, 0.05f, 0.07f},
                                    {0.18f, 0.06f, 0.07f}, {0.22f, 0.08f, 0.12f},  {0.24f, 0.08f, 0.09f},
                                    {0.3f, 0.04f, 0.05f}};
    Shape s = kShapes[m.lipShape % 7];
    Rgba lip = fromHex(m.lips), line = darken(lip, 0.45f);
    // A smile of 1 raises the corners by 0.07 units and a negative one lowers them. Only the outer
    // parts of the mouth line move; the lips themselves keep their shape.
    float v = 0.68f, lift = pose.smile * 0.07f;
    p.ellipse(u, v + s.lower * 0.5f, s.hw * 0.92f, s.lower, 0, lip);
    // The two halves of the upper lip are tilted in opposite directions so that both rise towards
    // the middle.
    p.ellipse(u - s.hw * 0.42f, v - s.upper * 0.45f, s.hw * 0.55f, s.upper, 8, lip);
    p.ellipse(u + s.hw * 0.42f, v - s.upper * 0.45f, s.hw * 0.55f, s.upper, -8, lip);
    // A dab of skin colour cuts a notch into the middle of the upper lip, so it has to follow the
    // lip ellipses and precede the mouth line.
    if (m.lipShape == 3 || m.lipShape == 5) p.circle(u, v - s.upper * 0.9f, s.upper * 0.45f, fromHex(m.skin));
    // The mouth line, its corners raised by the smile.
    p.line(u - s.hw, v - lift, u - s.hw * 0.4f, v + 0.01f, 0.014f, line);
    p.line(u - s.hw * 0.4f, v + 0.01f, u + s.hw * 0.4f, v + 0.01f, 0.014f, line);
    p.line(u + s.hw * 0.4f, v + 0.01f, u + s.hw, v - lift, 0.014f, line);
    p.ellipse(u + s.hw * 0.2f, v + s.lower * 0.5f, s.hw * 0.25f, s.lower * 0.3f, 0, lighten(lip, 0.4f), 0.5f);
}

// The three shifts are those of the eyes, nose and lips, and an accessory uses the one of the
// feature it sits on so that it moves along when the head turns.
void drawAccessory(Painter& p, const MemberLook& m, float eu, float nu, float lu) {
    Rgba dark = fromHex(0x22202AFF), gold = fromHex(0xE7B63CFF);
    switch (m.accessory) {
    case 0:  // round glasses
        for (float s : {-1.f, 1.f}) p.put(ring(p.ellipseShape(eu + s * 0.38f, -0.02f, 0.26f, 0.2f), 0.028f * p.frame().r),
                                          eu + s * 0.38f, -0.02f, 0.3f, dark);
        // The bridge spans exactly the gap between the lenses, whose inner edges lie at 0.38 -
        // 0.26 = 0.12 on either side.
        p.line(eu - 0.12f, -0.05f, eu + 0.12f, -0.05f, 0.022f, dark);
        p.line(eu - 0.64f, -0.06f, eu - 0.9f, -0.1f, 0.022f, dark);
        p.line(eu + 0.64f, -0.06f, eu + 0.9f, -0.1f, 0.022f, dark);
        break;
    case 1: {  // freckles across the nose and cheeks
        Rgba f = darken(fromHex(m.skin), 0.35f);
        static const float kDots[][2] = {{-0.5f, 0.2f}, {-0.38f, 0.26f}, {-0.26f, 0.2f}, {-0.44f, 0.32f},
                                         {-0.3f, 0.33f}, {0.5f, 0.2f},   {0.38f, 0.26f}, {0.26f, 0.2f},
                                         {0.44f, 0.32f}, {0.3f, 0.33f},  {-0.08f, 0.16f}, {0.09f, 0.18f}};
        // All dots take the nose's shift, so the pattern keeps its spacing across the cheeks as
        // the head turns.
        for (auto& d : kDots) p.circle(nu + d[0], d[1], 0.022f, f, 0.8f);
        break;
    }
    case 2: p.circle(lu + 0.34f, 0.55f, 0.035f, fromHex(0x3A2418FF)); break;  // a mole over the lip
    case 3:  // a slit through the left brow
        // Works by painting skin colour across the brow, so accessories must be drawn after the
        // brows.
        p.line(eu + 0.44f, -0.22f, eu + 0.5f, -0.36f, 0.025f, fromHex(m.skin));
        break;
    case 4:  // a nose stud
        p.circle(nu + 0.11f, 0.35f, 0.032f, fromHex(0xF4F4F8FF));
        p.circle(nu + 0.105f, 0.345f, 0.014f, fromHex(0x9FD8FFFF));
        break;
    case 5:  // a star sticker under the right eye
        // The star's own angles run clockwise on screen from the right, so -90 points its first
        // tip up, and subtracting the tilt keeps it upright relative to the head.
        p.put(inflate(star(p.frame().x(eu - 0.5f, 0.2f), p.frame().y(eu - 0.5f, 0.2f), 0.11f * p.frame().r,
                           0.05f * p.frame().r, 5, -90 - p.frame().tilt),
                      0.01f * p.frame().r),
              eu - 0.5f, 0.2f, 0.14f, gold);
        break;
    case 6:  // gold hoops
        // The hoops hang at the edges of the face below the ears, which do not move with a turn,
        // so no shift is applied.
        for (float s : {-1.f, 1.f})
            p.put(ring(raster::circle(p.frame().x(s * m.faceWidth * 1.0f, 0.42f), p.frame().y(s * m.faceWidth, 0.42f),
                                      0.13f * p.frame().r),
                       0.022f * p.frame().r),
                  s * m.faceWidth, 0.42f, 0.17f, gold);
        break;
    default: break;
    }
}

// Hair over the forehead.
void drawFrontHair(Painter& p, const MemberLook& m) {
    Rgba h = fromHex(m.hair), hl = lighten(h, 0.15f);
    float fw = m.faceWidth, fl = m.faceLength;
    // Slightly wider than the face and set higher. Most styles cut this cap with a box whose lower
    // edge is the hairline: centre -1.3 and half height 0.72 put it at v = -0.58, while the fringe
    // of style 2 reaches down to -0.43.
    Sdf cap = p.ellipseShape(0, -0.12f, fw * 1.06f, fl * 0.98f);
    switch (m.hairStyle) {
    case 0:  // short crop
        p.put(intersect(cap, p.boxShape(0, -1.3f, 1.4f, 0.72f)), 0, -0.9f, 1.3f, h);
        p.box(-fw * 0.92f, -0.42f, 0.1f, 0.22f, 0.06f, 0, h);
        p.box(fw * 0.92f, -0.42f, 0.1f, 0.22f, 0.06f, 0, h);
        break;
    case 1:  // long, parted in the middle
        p.put(intersect(cap, p.boxShape(0, -1.3f, 1.4f, 0.68f)), 0, -0.9f, 1.3f, h);
        // Two mirrored strands frame the face from the parting down to v = 0.4. They share the
        // cap's colour so that the joins do not show.
        p.poly({-0.05f, -0.66f, -fw * 0.95f, -0.5f, -fw * 1.02f, 0.4f, -fw * 0.82f, 0.2f}, 0.04f, h);
        p.poly({0.05f, -0.66f, fw * 0.95f, -0.5f, fw * 1.02f, 0.4f, fw * 0.82f, 0.2f}, 0.04f, h);
        p.line(-0.35f, -1.0f, -0.6f, -0.7f, 0.03f, hl, 0.7f);
        break;
    case 2:  // bob with a straight fringe
        p.put(intersect(cap, p.boxShape(0, -1.05f, 1.4f, 0.62f)), 0, -0.8f, 1.3f, h);
        p.box(-fw * 0.95f, -0.15f, 0.14f, 0.5f, 0.1f, 0, h);
        p.box(fw * 0.95f, -0.15f, 0.14f, 0.5f, 0.1f, 0, h);
        p.line(-0.5f, -0.95f, 0.3f, -0.98f, 0.03f, hl, 0.6f);
        break;
    case 3:  // spikes
        p.put(intersect(cap, p.boxShape(0, -1.3f, 1.4f, 0.75f)), 0, -0.9f, 1.3f, h);
        for (int i = 0; i < 7; ++i) {
            // The seven spikes run from -0.85 to about 0.85 of the face's half width. The cosine
            // lifts their bases along the crown: -1.2 in the middle against about -1.08 at the
            // edge.
            float u = -fw * 0.85f + i * fw * 0.283f;
            float base = -0.95f - 0.25f * std::cos((u / fw) * 1.2f);
            p.poly({u - 0.16f, base + 0.15f, u + 0.16f, base + 0.15f, u + 0.05f, base - 0.42f}, 0.02f, i % 2 ? hl : h);
        }
        break;
    case 4:  // side-swept fringe
        p.put(intersect(cap, p.boxShape(0, -1.3f, 1.4f, 0.72f)), 0, -0.9f, 1.3f, h);
        p.poly({-fw * 0.95f, -0.62f, fw * 0.7f, -0.95f, fw * 0.95f, -0.55f, fw * 0.6f, -0.3f}, 0.06f, h);
        p.line(-0.4f, -0.75f, 0.5f, -0.85f, 0.03f, hl, 0.7f);
        break;
    case 5:  // curls over the top
        for (int i = 0; i < 9; ++i) {
            // An arc from 1.12 to 1.88 pi stays on the upper side. The middle curl, i = 4, falls
            // on 1.5 pi and so at v = -1.13.
            float a = kPi * (1.12f + 0.76f * i / 8.f);
            p.circle(std::cos(a) * fw * 0.82f, -0.35f + std::sin(a) * 0.78f, 0.27f, i % 2 ? h : hl);
        }
        break;
    case 6:  // smooth, parted, pulled up into the buns
        p.put(intersect(cap, p.boxShape(0, -1.25f, 1.4f, 0.68f)), 0, -0.9f, 1.3f, h);
        p.line(0, -1.05f, 0.02f, -0.62f, 0.02f, fromHex(m.skin), 0.8f);
        break;
    default: break;
    }
}

// Paints from back to front, and the order matters: the face covers the back hair, features lie on
// the face, accessories on the features, and the front hair overlaps them all.
void drawHead(Canvas& cv, const MemberLook& m, const Pose& pose, const HeadPlacement& at) {
    Frame f(at);
    Painter p(cv, f);
    // Turning moves the features towards one side of the face.
    float turn = std::clamp(pose.turn, -1.f, 1.f);
    // The nose moves farthest. featureRect repeats these three factors, so a change here must be
    // made there as well or the reported boxes drift away from the drawing.
    float eu = turn * 0.14f, nu = turn * 0.2f, lu = turn * 0.15f;
    drawBackHair(p, m);
    drawFace(p, m);
    for (float s : {-1.f, 1.f}) {
        float scale = 1 - 0.15f * turn * s;  // the far eye a little smaller
        // At turn 1 the right eye sits at 0.14 + 0.38 * 0.85 = 0.463 and the left one at 0.14 -
        // 0.38 * 1.15 = -0.297. The brow gets the same u and stays above its eye.
        drawEye(p, m, s, eu + s * 0.38f * scale, -0.02f);
        drawBrow(p, m, s, eu + s * 0.38f * scale);
    }
    drawNose(p, m, nu);
    drawLips(p, m, pose, lu);
    drawAccessory(p, m, eu, nu, lu);
    drawFrontHair(p, m);
}

// A box in face units: (u, v) is its centre, and w and h are full sizes, not halves.
struct FeatureRect {
    float u, v, w, h;
};

FeatureRect featureRect(Feature f, float turn) {
    float eu = turn * 0.14f, nu = turn * 0.2f, lu = turn * 0.15f;
    switch (f) {
    case Feature::Eyes: return {eu, -0.12f, 1.3f, 0.52f};
    // Left and right are the picture's sides here: the left eye has the negative u.
    case Feature::LeftEye: return {eu - 0.38f, -0.12f, 0.56f, 0.5f};
    case Feature::RightEye: return {eu + 0.38f, -0.12f, 0.56f, 0.5f};
    case Feature::Nose: return {nu, 0.22f, 0.46f, 0.5f};
    case Feature::Lips: return {lu, 0.69f, 0.74f, 0.34f};
    case Feature::Face: return {0, 0.1f, 2.0f, 2.6f};
    case Feature::Head: return {0, -0.15f, 2.5f, 3.1f};
    }
    // Reached only by a value outside the enumeration.
    return {0, 0, 1, 1};
}

// Picks the largest scale at which the crop's span fits both ways. Face allows 2.2 units across
// and 2.9 down, so 440 by 580 gives 200 pixels per unit. The tilt is left at 0 for the caller to
// set.
HeadPlacement cropPlacement(Crop crop, int w, int h) {
    float fw = float(w), fh = float(h);
    switch (crop) {
    case Crop::Face: return {fw / 2, fh * 0.5f, std::min(fw / 2.2f, fh / 2.9f), 0};
    case Crop::Head: return {fw / 2, fh * 0.47f, std::min(fw / 3.0f, fh / 3.9f), 0};
    case Crop::Bust: return {fw / 2, fh * 0.4f, std::min(fw / 4.4f, fh / 5.4f), 0};
    case Crop::Waist: return {fw / 2, fh * 0.3f, std::min(fw / 6.0f, fh / 7.5f), 0};
    }
    return {fw / 2, fh / 2, fw / 4, 0};
}

}  // namespace

const MemberLook& memberLook(int member) {
    // The second remainder handles negative numbers, for which % gives a negative result: -1
    // selects the last member, and the number after the last selects the first.
    return kLooks[std::size_t(((member % kPortraitMembers) + kPortraitMembers) % kPortraitMembers)];
}

// Sizes and colours slide with t, but shape numbers, accessory and member number cannot be mixed
// and come whole from the nearer look. At exactly 0.5 that is b.
MemberLook blendLooks(const MemberLook& a, const MemberLook& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const MemberLook& near = t < 0.5f ? a : b;
    MemberLook m = near;
    auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    m.faceWidth = lerp(a.faceWidth, b.faceWidth);
    m.faceLength = lerp(a.faceLength, b.faceLength);
    m.jaw = lerp(a.jaw, b.jaw);
    m.skin = mixHex(a.skin, b.skin, t);
    m.hair = mixHex(a.hair, b.hair, t);
    m.iris = mixHex(a.iris, b.iris, t);
    m.lips = mixHex(a.lips, b.lips, t);
    m.outfit = mixHex(a.outfit, b.outfit, t);
    return m;
}

// The centre goes through the same Frame as the drawing and the sizes are only scaled; the box's
// slant is carried by the tilt.
TurnedBox featureBox(const Pose& pose, const HeadPlacement& at, Feature f) {
    FeatureRect r = featureRect(f, pose.turn);
    Frame fr(at);
    return {fr.x(r.u, r.v), fr.y(r.u, r.v), r.w * at.unit, r.h * at.unit, at.tilt};
}

HeadPlacement placeFeature(const Pose& pose, Feature f, float cx, float cy, float w, float h) {
    FeatureRect r = featureRect(f, pose.turn);
    // The smaller ratio makes the feature fit the target both ways: lips of 0.74 by 0.34 in a
    // space of 148 by 102 give min(200, 300) = 200 pixels per unit.
    HeadPlacement at{0, 0, std::min(w / r.w, h / r.h), pose.tilt};
    // The feature's centre sits at (cx, cy): step back from it to the face's centre.
    Frame fr(at);
    // Because the frame was built at the origin, fr.x and fr.y are the feature's offset in pixels,
    // tilt included. Setting cx and cy before building it would count them twice.
    at.cx = cx - fr.x(r.u, r.v);
    at.cy = cy - fr.y(r.u, r.v);
    return at;
}

// The name alone seeds the random numbers and picks the colour scheme, so equal names and sizes
// give the same backdrop whoever stands in front of it.
Image scene(const std::string& name, int w, int h, const std::vector<Figure>& figures) {
    Rng rng(hashName("scene:" + name));
    Canvas cv(w, h);
    paintBackdrop(cv, schemeOf(int(hashName(name) % 12)), rng);
    // Figures are painted in list order and later ones cover earlier ones; each body comes before
    // its own head so that the face overlaps the neck.
    for (const Figure& fig : figures) {
        drawBody(cv, fig.look, fig.at, float(h));
        drawHead(cv, fig.look, fig.pose, fig.at);
    }
    return cv.toImage();
}

Image portrait(const MemberLook& look, const Pose& pose, Crop crop, int w, int h) {
    HeadPlacement at = cropPlacement(crop, w, h);
    // cropPlacement knows nothing of the pose, so the tilt must be filled in before the placement
    // is handed on.
    at.tilt = pose.tilt;
    // The name holds member and crop but not the pose, so all poses of one member in one crop and
    // size share a backdrop.
    return scene("portrait" + std::to_string(look.member) + "." + std::to_string(int(crop)), w, h,
                 {Figure{look, pose, at}});
}

Image portrait(int member, const Pose& pose, Crop crop, int w, int h) {
    return portrait(memberLook(member), pose, crop, w, h);
}

// The blended look carries the nearer member's number, so the backdrop switches at t = 0.5 when
// the members differ.
Image portraitBlend(int a, int b, float t, const Pose& pose, Crop crop, int w, int h) {
    return portrait(blendLooks(memberLook(a), memberLook(b), t), pose, crop, w, h);
}

}  // namespace assetgen
