// Pictures with people in them: snapshots of members for the photo lists and
// comic strips for the webtoons.
#include "assetgen/image.h"
#include "art_parts.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace raster;
using namespace detail;

namespace {

// Paints people onto a float canvas and hands back finished 8-bit images. A photo is one snapshot
// turned into an image; a comic page lays several snapshots, some with a balloon, side by side on
// a white page. Random choices come from generators seeded with hashes of names, so the same name
// and arguments give the same layout on each run. Because each generator is passed along by
// reference, adding, removing or reordering a draw changes whatever is drawn from it afterwards.
const uint32_t kSkins[] = {0xF6D2B8FF, 0xEBC09EFF, 0xD9A47EFF, 0xC68A62FF, 0xF2C9A5FF};
const uint32_t kHair[] = {0x231A17FF, 0x3B2A22FF, 0x5A3A2AFF, 0x1C1C28FF, 0x7A4B8CFF, 0xC9A35BFF, 0x2E4A7AFF};

// Wraps round the list, so index 4 of three members gives member 1. With no members it yields the
// letters A to G, which is why snapshot assumes a roster of seven then. i must not be negative.
std::string nameAt(const std::vector<std::string>& members, int i) {
    if (members.empty()) return std::string(1, char('A' + i % 7));
    return members[std::size_t(i) % members.size()];
}

// A person from the chest up, centred at cx with the chin at cy; s is the
// head's radius. The shirt carries the member's initial.
void drawPerson(Canvas& cv, float cx, float cy, float s, int member, const std::string& name, Rng& rng) {
    // Everything of the person lies in this box.
    int bx0 = int(cx - s * 2.3f), bx1 = int(cx + s * 2.3f) + 1, by0 = int(cy - s * 2.0f), by1 = int(cy + s * 3.8f) + 1;
    // Shapes are cut off at this box, so it must grow with them. The tightest fits are the hair,
    // reaching 1.97 s above the chin against 2.0, and the shirt, reaching 3.7 s below it against
    // 3.8.
    auto put = [&](const Sdf& shape, const Paint& paint, float opacity = 1, float softness = 1) {
        cv.drawIn(bx0, by0, bx1, by1, shape, paint, opacity, softness);
    };
    // 3 and 5 share no factor, so members 0 to 4 get skins 1, 4, 2, 0, 3 before one repeats. With
    // seven hair colours, a pairing returns only after 35 members.
    Rgba skin = fromHex(kSkins[(member * 3 + 1) % 5]);
    Rgba hair = fromHex(kHair[member % 7]);
    Scheme shirt = schemeOf(member * 7 + 4);
    // Shoulders and shirt.
    put(ellipse(cx, cy + s * 2.1f, s * 2.1f, s * 1.6f), solid(darken(shirt.base, 0.1f)));
    put(ellipse(cx, cy + s * 2.0f, s * 1.95f, s * 1.5f), solid(shirt.base));
    // Neck, head, hair.
    put(box(cx, cy + s * 0.2f, s * 0.32f, s * 0.45f, s * 0.1f), solid(darken(skin, 0.08f)));
    put(ellipse(cx, cy - s * 0.75f, s * 0.86f, s), solid(skin));
    bool longHair = rng.chance(0.5);
    // This block is wider than the head and covers it, so the head has to be painted again
    // afterwards to bring the face back in front.
    if (longHair) put(box(cx, cy - s * 0.3f, s * 0.98f, s * 0.9f, s * 0.5f), solid(hair));
    put(ellipse(cx, cy - s * 0.75f, s * 0.86f, s), solid(skin));
    // The box ends 0.85 s above the chin and cuts the hair off there, just clear of the eyes,
    // whose tops are at 0.84 s.
    put(intersect(ellipse(cx, cy - s * 1.05f, s * 0.98f, s * 0.92f), box(cx, cy - s * 1.6f, s * 1.2f, s * 0.75f, 0)),
            solid(hair));
    // A calm face: eyes and a smile.
    Rgba ink = darken(hair, 0.3f);
    put(ellipse(cx - s * 0.32f, cy - s * 0.72f, s * 0.09f, s * 0.12f), solid(ink));
    put(ellipse(cx + s * 0.32f, cy - s * 0.72f, s * 0.09f, s * 0.12f), solid(ink));
    // The box keeps only the part of the circle lower than 0.4 s above the chin, which leaves an
    // upturned arc.
    put(intersect(ring(circle(cx, cy - s * 0.55f, s * 0.3f), s * 0.04f), box(cx, cy - s * 0.2f, s * 0.4f, s * 0.2f, 0)),
            solid(fromHex(0xB0485AFF)));
    put(circle(cx - s * 0.5f, cy - s * 0.45f, s * 0.14f), solid(fromHex(0xF08A8AFF)), 0.35f, s * 0.08f);
    put(circle(cx + s * 0.5f, cy - s * 0.45f, s * 0.14f), solid(fromHex(0xF08A8AFF)), 0.35f, s * 0.08f);
    drawLabel(cv, initial(name), cx, cy + s * 1.45f, s * 1.2f, s * 0.8f);
}

// Draws one picture of `w` x `h` with up to three members, as a photo.
Canvas snapshot(const std::string& name, int w, int h, const std::vector<std::string>& members, Rng& rng) {
    Canvas cv(w, h);
    paintBackdrop(cv, schemeOf(int(hashName(name) % 12)), rng);
    int roster = members.empty() ? 7 : int(members.size());
    int people = 1 + rng.below(3);
    float fw = float(w), fh = float(h);
    // Width or height limits the head, whichever is tighter. At 400 x 300, two people get
    // min(71.4, 60) = 60 and three get min(48.8, 60) = 48.8.
    float s = std::min(fw / (people * 2.6f + 0.4f), fh * 0.2f);
    // Different members: each one a step or two further round the roster.
    int m = rng.below(roster);
    for (int i = 0; i < people; ++i) {
        // Three people advance at most four places in total, so a roster of five or more is sure
        // to give three different faces; smaller ones can come round to the same member.
        if (i > 0) m = (m + 1 + rng.below(2)) % roster;
        // Each person stands in the middle of an equal share of the width, give or take 5% of it:
        // two people in 400 pixels stand near 100 and 300, each within 20.
        float cx = fw * (i + 0.5f) / people + float(rng.range(-0.05, 0.05)) * fw;
        float cy = fh * 0.56f + float(rng.range(-0.04, 0.04)) * fh;
        drawPerson(cv, cx, cy, s * float(rng.range(0.9, 1.1)), m, nameAt(members, m), rng);
    }
    return cv;
}

// Replaces the page's pixels, alpha included, without blending. Whatever falls outside the page is
// skipped.
void copyInto(Image& page, const Image& part, int x0, int y0) {
    for (int y = 0; y < part.h; ++y) {
        int py = y0 + y;
        if (py < 0 || py >= page.h) continue;
        for (int x = 0; x < part.w; ++x) {
            int px = x0 + x;
            if (px < 0 || px >= page.w) continue;
            const uint8_t* s = &part.rgba[(std::size_t(y) * part.w + x) * 4];
            uint8_t* d = &page.rgba[(std::size_t(py) * page.w + px) * 4];
            std::copy(s, s + 4, d);
        }
    }
}

const char* const kLines[] = {"Wow!", "Ready?", "Let's go!", "Hmm...", "Again!", "Look!", "Yes!", "Huh?", "Encore!",
                              "Smile!", "On stage!", "Soundcheck!"};

// A balloon with black text and a tail towards (tx, ty).
void speechBalloon(Canvas& cv, float cx, float cy, float rw, float rh, float tx, float ty, const std::string& text) {
    Sdf body = ellipse(cx, cy, rw, rh);
    // Both base points of the tail lie inside the ellipse, so the union shows no seam between
    // them.
    Sdf tail = polygon({cx - rw * 0.2f, cy + rh * 0.6f, cx + rw * 0.15f, cy + rh * 0.7f, tx, ty});
    Sdf shape = unite(body, tail);
    // The margins leave room for the 3 pixel outline and its soft edge. The top ignores ty because
    // the tail is expected to point downwards.
    int x0 = int(std::min(cx - rw, tx)) - 6, x1 = int(std::max(cx + rw, tx)) + 7;
    int y0 = int(cy - rh) - 6, y1 = int(std::max(cy + rh, ty)) + 7;
    // The grown shape goes first in black; the white one over it leaves a 3 pixel outline round
    // body and tail together.
    cv.drawIn(x0, y0, x1, y1, inflate(shape, 3), solid({0, 0, 0, 1}));
    cv.drawIn(x0, y0, x1, y1, shape, solid({1, 1, 1, 1}));
    Mask m = textMask(text, int(rh * 0.9f));
    // Without a font the balloon stays, but empty. Returning here also avoids dividing by a zero
    // width.
    if (m.w == 0) return;
    float scale = std::min(rw * 1.3f / m.w, rh * 0.9f / m.h);
    cv.drawMask(m, cx - m.w * scale / 2, cy - m.h * scale / 2, m.w * scale, m.h * scale, {0.08f, 0.08f, 0.1f, 1});
}

}  // namespace

Image memberPhoto(const std::string& name, int w, int h, const std::vector<std::string>& members) {
    Rng rng(hashName("photo:" + name));
    return snapshot(name, w, h, members, rng).toImage();
}

Image comicPage(const std::string& name, int w, int h, const std::vector<std::string>& members) {
    Rng rng(hashName("comic:" + name));
    Image page{w, h, std::vector<uint8_t>(std::size_t(w) * std::size_t(h) * 4, 255)};
    const int margin = std::max(8, w / 30), gutter = std::max(6, w / 40), border = std::max(3, w / 180);
    // Rows of panels, each row whole or split in two.
    int rows = std::clamp(h / 420, 1, 4);
    // For 720 x 1280: three rows, margin 24, gutter 18, so (1280 - 48 - 36) / 3 = 398. The
    // remainder of 2 pixels is left white at the bottom.
    int rowH = (h - 2 * margin - (rows - 1) * gutter) / rows;
    for (int r = 0; r < rows; ++r) {
        int y0 = margin + r * (rowH + gutter);
        bool split = rng.chance(0.5) && w > 300;
        int cols = split ? 2 : 1;
        // At width 720 the two panels share 654 pixels and the first takes 38% to 62% of them. The
        // second takes the exact rest, so the right margin stays even.
        int first = split ? int((w - 2 * margin - gutter) * rng.range(0.38, 0.62)) : w - 2 * margin;
        for (int c = 0; c < cols; ++c) {
            int x0 = c == 0 ? margin : margin + first + gutter;
            int pw = c == 0 ? first : w - 2 * margin - first - gutter;
            std::string panelName = name + "#" + std::to_string(r) + "." + std::to_string(c);
            // A generator for each panel keeps its picture independent of the draws made in other
            // panels; the page's own generator only decides the layout.
            Rng prng(hashName(panelName));
            Canvas cv = snapshot(panelName, pw, rowH, members, prng);
            if (prng.chance(0.75)) {
                float bw = pw * 0.3f, bh = std::min(rowH * 0.12f, bw * 0.5f);
                // Keeps the balloon 8 pixels off the panel's sides. In a very narrow panel the
                // inner max stops the upper bound from falling below the lower one.
                float bx = float(prng.range(bw + 8, std::max(bw + 9.0, pw - bw - 8.0)));
                speechBalloon(cv, bx, bh + 12, bw, bh, bx + float(prng.range(-0.2, 0.2)) * pw, rowH * 0.38f,
                              kLines[prng.below(int(std::size(kLines)))]);
            }
            Image panel = cv.toImage();
            // The black frame.
            for (int y = 0; y < panel.h; ++y)
                for (int x = 0; x < panel.w; ++x)
                    if (x < border || y < border || x >= panel.w - border || y >= panel.h - border) {
                        // Framing comes after the balloon, so the frame stays whole even where
                        // something was painted under it.
                        uint8_t* p = &panel.rgba[(std::size_t(y) * panel.w + x) * 4];
                        p[0] = p[1] = p[2] = 20;
                        p[3] = 255;
                    }
            copyInto(page, panel, x0, y0);
        }
    }
    return page;
}

Image zodiacBadge(int sign, int size) {
    // The second modulo brings negative signs into 0..11, as C++ keeps the sign of the remainder:
    // -1 becomes 11.
    sign = ((sign % 12) + 12) % 12;
    Canvas cv(size, size);
    Scheme sc = schemeOf(sign * 5 + 2);
    float s = float(size);
    cv.draw(circle(s / 2, s / 2, s * 0.47f), radial(sc.light, sc.deep, s * 0.4f, s * 0.35f, s * 0.6f));
    cv.draw(ring(circle(s / 2, s / 2, s * 0.43f), s * 0.012f), solid({1, 1, 1, 1}), 0.6f);
    Rng rng(hashName("zodiac" + std::to_string(sign)));
    for (int i = 0; i < 5; ++i) {
        float a = float(rng.range(0, 6.283)), r = s * float(rng.range(0.28, 0.4));
        cv.draw(star(s / 2 + r * std::cos(a), s / 2 + r * std::sin(a), s * 0.03f, s * 0.012f, 4), solid({1, 1, 1, 1}), 0.8f);
    }
    // The sign's symbol, U+2648 onwards, in UTF-8.
    unsigned cp = 0x2648u + unsigned(sign);
    // Code points in this range take three bytes: sign 0, U+2648, becomes E2 99 88.
    std::string glyph = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    drawLabel(cv, glyph, s / 2, s / 2, s * 0.5f, s * 0.5f);
    return cv.toImage();
}

}  // namespace assetgen
