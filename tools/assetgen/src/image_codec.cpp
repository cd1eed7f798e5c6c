// PNG and JPEG through SDL2_image, written into a growing memory buffer.
#include "assetgen/image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace assetgen {

namespace {

// SDL expects the number of objects written, not bytes, so count is returned after size * count
// bytes are appended.
size_t writeToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    return count;
}
Sint64 sizeOfVector(SDL_RWops* rw) { return Sint64(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// Data is only ever appended, so the current size is also the write position, whatever offset was
// asked for.
Sint64 seekNowhere(SDL_RWops* rw, Sint64, int) { return sizeOfVector(rw); }
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees just the SDL handle; the vector behind it belongs to encodeWith.
int closeRw(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

template <typename Save>
std::vector<uint8_t> encodeWith(const Image& img, Save save) {
    std::vector<uint8_t> out;
    // SDL reads the pixels straight from this buffer, so a short one is refused here. Any failure
    // in this function gives an empty result.
    if (img.w <= 0 || img.h <= 0 || img.rgba.size() < size_t(img.w) * img.h * 4) return out;
    // The surface borrows the pixels without copying them, so img has to outlive it. A row is w *
    // 4 bytes with no padding.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.w, img.h, 32,
                                                        img.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->write = writeToVector;
        rw->read = readNothing;
        rw->seek = seekNowhere;
        rw->size = sizeOfVector;
        rw->close = closeRw;
        // A failed save may have written part of a file, which is dropped.
        if (save(s, rw) != 0) out.clear();
        // Closing happens here, since both save calls pass 0 to keep SDL_image from closing the
        // stream itself.
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(s);
    return out;
}

} // namespace

std::vector<uint8_t> encodePng(const Image& img) {
    return encodeWith(img, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::vector<uint8_t> encodeJpeg(const Image& img, int quality) {
    // JPEG has no alpha: flatten onto white first.
    Image flat = img;
    for (size_t i = 0; i + 3 < flat.rgba.size(); i += 4) {
        unsigned a = flat.rgba[i + 3];
        // Adding 127 rounds the division. Black at alpha 128 becomes (0 + 255 * 127 + 127) / 255 =
        // 127.
        for (int c = 0; c < 3; ++c) flat.rgba[i + c] = uint8_t((flat.rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        flat.rgba[i + 3] = 255;
    }
    return encodeWith(flat, [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, quality); });
}

} // namespace assetgen
