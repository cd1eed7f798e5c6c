#include "server/lib/placeholders.h"

#include "server/lib/portrait_photos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <assetgen/audio.h>
#include <assetgen/image.h>

#include "server/lib/hash.h"
#include "server/lib/portrait_photos.h"

namespace ostrel::server {
namespace {

std::string toString(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

assetgen::Image art(const std::string& name, int w, int h, const std::string& label) {
    return label.empty() ? assetgen::placeholderArt(name, w, h) : assetgen::placeholderArt(name, w, h, label);
}

// Draws a filled disc of `rgb` inside the rectangle, so the change is plain
// to see yet stays within the spot.
void markSpot(assetgen::Image& img, const Spot& s, std::uint32_t rgb) {
    const double ppu = kDiffPixelsPerUnit;
    double cx = (s.x + kDiffFrameW / 2.0) * ppu;
    double cy = (kDiffFrameH / 2.0 - s.y) * ppu;
    double rx = s.w * ppu * 0.4, ry = s.h * ppu * 0.4;
    int x0 = std::max(0, int(cx - rx)), x1 = std::min(img.w - 1, int(cx + rx));
    int y0 = std::max(0, int(cy - ry)), y1 = std::min(img.h - 1, int(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy > 1.0) continue;
            uint8_t* p = &img.rgba[(std::size_t(y) * img.w + x) * 4];
            p[0] = uint8_t(rgb >> 16);
            p[1] = uint8_t(rgb >> 8);
            p[2] = uint8_t(rgb);
            p[3] = 255;
        }
    }
}

// The first colour, from `start` on, that stands out from the art under
// the spot (by its mean colour); the most distant one when none does. A
// dark disc on a dark corner would be a difference no one can find.
std::uint32_t contrastingColour(const assetgen::Image& img, const Spot& s, const std::uint32_t* colours,
                                std::size_t count, std::size_t start) {
    const double ppu = kDiffPixelsPerUnit;
    int x0 = std::max(0, int((s.x - s.w / 2 + kDiffFrameW / 2.0) * ppu));
    int x1 = std::min(img.w - 1, int((s.x + s.w / 2 + kDiffFrameW / 2.0) * ppu));
    int y0 = std::max(0, int((kDiffFrameH / 2.0 - s.y - s.h / 2) * ppu));
    int y1 = std::min(img.h - 1, int((kDiffFrameH / 2.0 - s.y + s.h / 2) * ppu));
    double sum[3] = {0, 0, 0};
    long n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x, ++n)
            for (int c = 0; c < 3; ++c) sum[c] += img.rgba[(std::size_t(y) * img.w + x) * 4 + c];
    if (n == 0) return colours[start % count];
    auto distance = [&](std::uint32_t rgb) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(double((rgb >> (16 - 8 * c)) & 0xFF) - sum[c] / n);
        return d;
    };
    constexpr double kClear = 180;  // summed channel difference that reads at a glance
    std::uint32_t best = colours[start % count];
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t c = colours[(start + i) % count];
        if (distance(c) >= kClear) return c;
        if (distance(c) > distance(best)) best = c;
    }
    return best;
}

}  // namespace

std::string placeholderJpeg(const std::string& name, int w, int h, const std::string& label) {
    return toString(assetgen::encodeJpeg(art(name, w, h, label), 85));
}

std::string placeholderPng(const std::string& name, int w, int h, const std::string& label) {
    return toString(assetgen::encodePng(art(name, w, h, label)));
}

std::string memberPhotoJpeg(const std::string& name, int w, int h, const std::vector<std::string>& members) {
    return toString(assetgen::encodeJpeg(assetgen::memberPhoto(name, w, h, members), 85));
}

std::string comicPageJpeg(const std::string& name, int w, int h, const std::vector<std::string>& members) {
    return toString(assetgen::encodeJpeg(assetgen::comicPage(name, w, h, members), 85));
}

std::string differencePhoto(const std::string& levelName, const std::vector<Spot>& spots, bool second) {
    // The members in a group photo, the differences painted over it.
    assetgen::Image img = groupPhoto(levelName, kDiffFrameW * kDiffPixelsPerUnit, kDiffFrameH * kDiffPixelsPerUnit);
    if (second) {
        static const std::uint32_t colours[] = {0xE4572E, 0x29335C, 0xF3A712, 0x669BBC, 0x8CB369};
        for (std::size_t i = 0; i < spots.size(); ++i)
            markSpot(img, spots[i], contrastingColour(img, spots[i], colours, std::size(colours),
                                                      fnv1a(levelName) + i));
    }
    // High quality, so compression noise is not mistaken for a difference.
    return toString(assetgen::encodeJpeg(img, 95));
}

std::string rhythmSongMp3(int id) {
    return toString(assetgen::encodeMp3(assetgen::synthSong(assetgen::rhythmSongPlan(id))));
}

std::string rhythmTiming(int id) {
    const assetgen::SongPlan plan = assetgen::rhythmSongPlan(id);
    std::string out;
    // Notes from two seconds in (time to see the first one coming) to a
    // second before the end.
    for (double t : assetgen::beatTimes(plan)) {
        if (t < 2.0 || t > plan.seconds - 1.0) continue;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", t);
        std::string s = buf;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        out += s + "\n";
    }
    return out;
}

}  // namespace ostrel::server
