// PNG and JPEG through SDL2_image: encoders write into a growing memory
// buffer, decoders read memory or a file and convert to RGBA.
#include "platform/image/codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace ostrel::image {
namespace {

// Stands in for a file write: data1 holds the vector owned by encodeWith(). The result counts
// items, not bytes, as SDL expects; a smaller number than count would be taken for a failed write.
size_t writeToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    return count;
}
Sint64 sizeOfVector(SDL_RWops* rw) { return Sint64(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// The position cannot be moved: every write appends, so the answer is always the end of the data.
Sint64 seekNowhere(SDL_RWops* rw, Sint64, int) { return sizeOfVector(rw); }
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees only the SDL_RWops; the vector belongs to encodeWith() and outlives it.
int closeRw(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

template <typename Save>
std::vector<uint8_t> encodeWith(const Image& img, Save save) {
    std::vector<uint8_t> out;
    if (!img.valid()) return out;
    // The surface borrows the pixels instead of copying them, so img must outlive it. Freeing the
    // surface leaves them alone.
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
        // A failed save may have written some bytes already; clearing them keeps the rule that
        // empty means failure. The savers pass 0 for "free the stream", so it is closed once, just
        // below.
        if (save(s, rw) != 0) out.clear();
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(s);
    return out;
}

// Takes the decoded surface, whatever its format.
std::optional<Image> fromSurface(SDL_Surface* decoded) {
    if (!decoded) return std::nullopt;
    SDL_Surface* s = decoded;
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        s = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!s) return std::nullopt;
    }
    Image img = Image::blank(s->w, s->h);
    // Copied row by row because a surface's pitch may be wider than w * 4 bytes.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.at(0, y), static_cast<const uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& img) {
    return encodeWith(img, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::vector<uint8_t> encodeJpeg(const Image& img, int quality) {
    Image flat = img;
    for (size_t i = 0; i + 3 < flat.rgba.size(); i += 4) {
        unsigned a = flat.rgba[i + 3];
        // Blends with white by alpha, and the 127 rounds to the nearest value. Black at alpha 128
        // gives (0 + 255 * 127 + 127) / 255 = 127; at alpha 0 any colour becomes 255.
        for (int c = 0; c < 3; ++c) flat.rgba[i + c] = uint8_t((flat.rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        flat.rgba[i + 3] = 255;
    }
    return encodeWith(flat, [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, quality); });
}

std::optional<Image> decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The stream reads bytes in place,
    // which is enough because decoding ends within this call.
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::optional<Image> decodeFile(const std::string& path) { return fromSurface(IMG_Load(path.c_str())); }

std::string lastError() { return IMG_GetError(); }

}  // namespace ostrel::image
