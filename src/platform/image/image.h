// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel,
// rows top to bottom with no padding. The one pixel type that the app, the
// server's placeholders and the asset generator hand each other.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrel::image {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // w * h * 4 bytes

    // A picture of w x h pixels, every one transparent black.
    static Image blank(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)}; }
    // True when the size is positive and the bytes cover every pixel.
    bool valid() const { return w > 0 && h > 0 && rgba.size() >= size_t(w) * size_t(h) * 4; }
    uint8_t* at(int x, int y) { return rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
};

}  // namespace ostrel::image
