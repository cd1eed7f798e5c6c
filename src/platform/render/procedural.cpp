/*
 * Fills RGBA images on the CPU, pixel by pixel. Both disc functions derive alpha from the distance
 * between a pixel's centre and the image's centre, which gives the edge a ramp one pixel wide.
 */
#include "platform/render/procedural.h"

#include <algorithm>
#include <cmath>

namespace ostrel::render {

image::Image verticalGradient(int w, int h, Color top, Color bottom) {
    image::Image img = image::Image::blank(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row land on `bottom`: with h = 5, row 2 gives 0.5 and
        // row 4 gives 1. A single row takes `top`, as it would divide by zero.
        float f = h > 1 ? y / float(h - 1) : 0.f;
        const uint8_t row[4] = {uint8_t((top.r + (bottom.r - top.r) * f) * 255),
                                uint8_t((top.g + (bottom.g - top.g) * f) * 255),
                                uint8_t((top.b + (bottom.b - top.b) * f) * 255), 255};
        for (int x = 0; x < w; ++x) std::copy(row, row + 4, img.at(x, y));
    }
    return img;
}

image::Image disc(int size, Color c, float inset) {
    image::Image img = image::Image::blank(size, size);
    const float centre = size * 0.5f, r = centre - inset;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With r = 32, a distance of 31.25 keeps 0.75 of the alpha and 32 or more keeps none.
            float keep = std::clamp(r - std::hypot(x + 0.5f - centre, y + 0.5f - centre), 0.f, 1.f);
            uint8_t* p = img.at(x, y);
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            p[3] = uint8_t(c.a * 255 * keep);
        }
    return img;
}

image::Image cutToDisc(image::Image picture) {
    float cx = picture.w * 0.5f, cy = picture.h * 0.5f, r = std::min(cx, cy);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float keep = std::clamp(r - d, 0.f, 1.f);
            uint8_t* p = picture.at(x, y);
            // Scales the existing alpha, so transparent parts stay transparent.
            p[3] = uint8_t(p[3] * keep);
        }
    return picture;
}

}  // namespace ostrel::render
