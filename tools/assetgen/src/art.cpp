// Pictures, icons and portraits: a gradient in a palette colour, a few soft
// shapes, and an optional big label.
#include "assetgen/image.h"
#include "art_parts.h"
#include "assetgen/portrait.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace raster;

namespace {

// Hand-picked colours that sit well under white text.
const uint32_t kPalette[] = {
    0xE8596BFF,  // coral
    0x1FA5A0FF,  // teal
    0x5B5FD6FF,  // indigo
    0xE3A21AFF,  // gold
    0xD9478FFF,  // rose
    0x2FB372FF,  // emerald
    0x8A4FD8FF,  // violet
    0x2E8BE6FF,  // sky
    0xEF7B2FFF,  // orange
    0x9B3C78FF,  // plum
    0x3C9D4EFF,  // green
    0xC2407CFF,  // magenta
};
constexpr int kPaletteSize = int(sizeof kPalette / sizeof kPalette[0]);

}  // namespace

namespace detail {

// Builds the three tones of a scheme from one palette entry and the entry two places further on,
// both wrapped so that an index outside the palette still finds a colour.
Scheme schemeOf(int index) {
    // The remainder is taken twice because it keeps the sign of a negative index. With twelve
    // colours, -1 % 12 is -1, and (-1 + 12) % 12 is 11, the last entry.
    Rgba base = fromHex(kPalette[((index % kPaletteSize) + kPaletteSize) % kPaletteSize]);
    Rgba next = fromHex(kPalette[(((index + 2) % kPaletteSize) + kPaletteSize) % kPaletteSize]);
    // The deep tone leans towards the neighbouring colour before it is darkened, so the gradient
    // shifts in hue as well as in brightness.
    return {base, darken(mix(base, next, 0.35f), 0.35f), lighten(base, 0.45f)};
}

Scheme greyScheme() {
    Rgba g = fromHex(0x8A8F99FF);
    return {g, darken(g, 0.4f), lighten(g, 0.4f)};
}

// Every position, size and choice is drawn from rng in a fixed order. Adding, removing or moving a
// draw shifts the values that later ones receive and so changes existing pictures.
void paintBackdrop(Canvas& cv, const Scheme& sc, Rng& rng) {
    float w = float(cv.w()), h = float(cv.h()), m = std::min(w, h);
    // Gradient from one corner to the opposite one.
    bool flip = rng.chance(0.5);
    // The gradient runs from (0, 0) to (w, h), or from (w, 0) to (0, h) when flipped.
    cv.fill(linear(lighten(sc.base, 0.12f), sc.deep, flip ? w : 0, 0, flip ? 0 : w, h));

    // Big blurred discs for depth.
    for (int i = 0; i < 3; ++i) {
        // Sizes are fractions of the shorter side m, so the shapes keep their proportions at any
        // resolution and don't swamp a narrow picture.
        float r = float(rng.range(0.25, 0.55)) * m;
        float cx = float(rng.range(0, 1)) * w, cy = float(rng.range(0, 1)) * h;
        // Discs 0 and 2 are dark and disc 1 is light.
        Rgba c = i % 2 ? sc.light : darken(sc.base, 0.3f);
        cv.draw(circle(cx, cy, r), solid(c), 0.28f, r * 0.8f);
    }

    // A handful of crisp geometric shapes.
    int count = 4 + rng.below(4);
    for (int i = 0; i < count; ++i) {
        float cx = float(rng.range(0, 1)) * w, cy = float(rng.range(0, 1)) * h;
        float s = float(rng.range(0.05, 0.16)) * m;
        float angle = float(rng.range(0, 360));
        Rgba c = rng.chance(0.7) ? Rgba{1, 1, 1, 1} : sc.light;
        float opacity = float(rng.range(0.12, 0.3));
        switch (rng.below(5)) {
        case 0: cv.draw(circle(cx, cy, s), solid(c), opacity); break;
        // The thickness has a floor of 1.5 so thin rings stay visible in small pictures: with m =
        // 100 and s = 5, 12 % would be only 0.6.
        case 1: cv.draw(ring(circle(cx, cy, s), std::max(1.5f, s * 0.12f)), solid(c), opacity); break;
        case 2: cv.draw(box(cx, cy, s, s, s * 0.25f, angle), solid(c), opacity); break;
        case 3: cv.draw(inflate(star(cx, cy, s, s * 0.45f, 5, angle), s * 0.05f), solid(c), opacity); break;
        default: {
            float a = angle * 3.14159265f / 180;
            std::vector<float> tri;
            for (int k = 0; k < 3; ++k) {
                // 2.0944 radians is a third of a turn, so the three corners lie at distance s from
                // the centre and form an equilateral triangle.
                tri.push_back(cx + s * std::cos(a + k * 2.0944f));
                tri.push_back(cy + s * std::sin(a + k * 2.0944f));
            }
            cv.draw(inflate(polygon(tri), s * 0.08f), solid(c), opacity);
        }
        }
    }

    // A soft vignette keeps the middle bright.
    cv.draw(subtract(box(w / 2, h / 2, w, h, 0), circle(w / 2, h / 2, m * 0.45f)),
            solid({0, 0, 0, 1}), 0.18f, m * 0.35f);
}

// Renders the text once as a mask about maxH high, then scales that mask to the box and draws it
// twice, shadow first so the white text lies over it.
void drawLabel(Canvas& cv, const std::string& text, float cx, float cy, float maxW, float maxH, bool tight) {
    Mask m = textMask(text, int(maxH), tight);
    // An empty mask ends here, before its width is used as a divisor.
    if (m.w == 0) return;
    // The smaller ratio fits both limits and keeps the aspect. A 400 x 50 mask in a 200 x 50 box
    // gets min(0.5, 1) = 0.5 and is drawn at 200 x 25.
    float scale = std::min(maxW / m.w, maxH / m.h);
    float w = m.w * scale, h = m.h * scale;
    float off = std::max(1.0f, h * 0.04f);
    cv.drawMask(m, cx - w / 2 + off, cy - h / 2 + off * 1.5f, w, h, {0, 0, 0, 0.35f});
    cv.drawMask(m, cx - w / 2, cy - h / 2, w, h, {1, 1, 1, 1});
}

}  // namespace detail

namespace {

std::string initialsOf(const std::string& title) {
    // First letters of the first two words.
    std::string out;
    int words = 0;
    bool atStart = true;
    for (size_t i = 0; i < title.size() && words < 2; ++i) {
        if (title[i] == ' ' || title[i] == ',') {
            atStart = true;
        } else if (atStart) {
            // The rest of the title is passed, not a single byte, so a first letter of several
            // bytes arrives whole. Its remaining bytes are then skipped with the rest of the word,
            // since atStart is now false.
            out += initial(title.substr(i));
            atStart = false;
            ++words;
        }
    }
    // A title that is empty or holds only spaces and commas gives a question mark.
    return out.empty() ? "?" : out;
}

} // namespace

using namespace detail;

Image placeholderArt(const std::string& name, int w, int h) { return placeholderArt(name, w, h, ""); }

Image placeholderArt(const std::string& name, int w, int h, const std::string& label) {
    // One hash picks the scheme and seeds the generator, so the name alone decides the backdrop at
    // a given size.
    uint32_t hash = hashName(name);
    Rng rng(hash);
    Canvas cv(w, h);
    paintBackdrop(cv, schemeOf(int(hash % kPaletteSize)), rng);
    if (!label.empty()) {
        float m = float(std::min(cv.w(), cv.h()));
        drawLabel(cv, label, cv.w() / 2.0f, cv.h() / 2.0f, cv.w() * 0.8f, m * 0.5f);
    }
    return cv.toImage();
}

// The title is part of the seed, so renaming a game rearranges its shapes, while its colour
// depends on the id alone.
Image iconArt(int gameId, const std::string& title, int size) {
    Rng rng(hashName("game" + std::to_string(gameId) + title));
    Canvas cv(size, size);
    bool retired = title == "Deleted";
    // 5 and 12 share no factor, so twelve consecutive ids get twelve different base colours: ids
    // 0, 1, 2, 3 take entries 0, 5, 10, 3.
    paintBackdrop(cv, retired ? greyScheme() : schemeOf(gameId * 5), rng);
    float s = float(cv.w());
    // A lighter disc carries the initials, as a badge.
    cv.draw(circle(s / 2, s / 2, s * 0.34f), solid({1, 1, 1, 1}), 0.18f);
    cv.draw(ring(circle(s / 2, s / 2, s * 0.34f), s * 0.012f), solid({1, 1, 1, 1}), 0.5f);
    drawLabel(cv, initialsOf(title.empty() ? std::to_string(gameId) : title), s / 2, s / 2, s * 0.5f,
              s * 0.3f);
    return cv.toImage();
}

Image memberPortrait(int memberIndex, const std::string& name, int size) {
    // The member's own portrait (portrait.h), the name on a band at the bottom.
    Image img = portrait(memberIndex, Pose{0, 0, 0.6f}, Crop::Bust, size, size);
    if (name.empty()) return img;
    // The band is painted on a canvas of its own because the portrait is already a finished image.
    // Both have the same size, so one byte index serves both in the blend below.
    Canvas cv(size, size);
    float s = float(size);
    cv.draw(box(s / 2, s * 0.9f, s / 2, s * 0.07f, 0), solid({0, 0, 0, 1}), 0.25f);
    drawLabel(cv, name, s / 2, s * 0.9f, s * 0.8f, s * 0.11f, false);
    Image band = cv.toImage();
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        float a = band.rgba[i + 3] / 255.0f;
        // Weighted by the band's alpha, with 0.5 added to round. At a = 0.25, a value of 200 under
        // black becomes 150. The portrait's own alpha is left as it is.
        for (int c = 0; c < 3; ++c) img.rgba[i + c] = uint8_t(img.rgba[i + c] * (1 - a) + band.rgba[i + c] * a + 0.5f);
    }
    return img;
}

} // namespace assetgen
