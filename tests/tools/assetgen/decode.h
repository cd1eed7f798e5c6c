/*
 * Turns encoded bytes held in memory back into pixels or audio facts, using SDL2_image,
 * libvorbisfile and libmpg123. The audio decoders throw the samples away and only count the 16-bit
 * output, from which they work out the frames. Failure is reported by value, as an image of zero
 * size or as ok left false, so callers check that before they use the other fields.
 */
#pragma once
// Decoders used by the tests to read back what the encoders wrote.
#include "assetgen/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <vector>

namespace assetgen::readback {

// PNG or JPEG bytes to RGBA; an empty image when SDL2_image refuses them.
inline Image decodeImage(const std::vector<uint8_t>& bytes) {
    Image img;
    // The final 1 makes SDL_image close the stream itself, also on failure. The stream reads
    // straight from the bytes without copying them.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) return img;
    // RGBA32 means the byte order R, G, B, A on any endianness, which is the layout the tests
    // index.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    img.w = c->w;
    img.h = c->h;
    img.rgba.resize(size_t(c->w) * c->h * 4);
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&img.rgba[size_t(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch, size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return img;
}

struct DecodedAudio {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    long long frames = 0;
};

// A read cursor over borrowed bytes; the vector must outlive the decoding.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

inline DecodedAudio decodeOgg(const std::vector<uint8_t>& bytes) {
    DecodedAudio out;
    MemoryFile mf{&bytes};
    ov_callbacks cb{};
    // Follows fread: it returns whole items and 0 at the end. The seek, tell and close callbacks
    // stay null, so vorbisfile treats the source as a plain stream.
    cb.read_func = [](void* ptr, size_t size, size_t n, void* src) -> size_t {
        auto* m = static_cast<MemoryFile*>(src);
        size_t want = size * n, left = m->bytes->size() - m->at, k = want < left ? want : left;
        std::memcpy(ptr, m->bytes->data() + m->at, k);
        m->at += k;
        return size ? k / size : 0;
    };
    OggVorbis_File vf;
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0) return out;
    vorbis_info* vi = ov_info(&vf, -1);
    out.rate = vi->rate;
    out.channels = vi->channels;
    // Without seeking the total is unknown, so decode to the end.
    char buf[8192];
    int section;
    long got;
    long long bytesOut = 0;
    while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) bytesOut += got;
    out.frames = bytesOut / (2 * out.channels);
    // ov_read returns 0 at a proper end and a negative value on an error, so a damaged stream is
    // not ok.
    out.ok = got == 0;
    ov_clear(&vf);
    return out;
}

inline DecodedAudio decodeMp3(const std::vector<uint8_t>& bytes) {
    DecodedAudio out;
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (!h || mpg123_open_feed(h) != MPG123_OK) return out;
    mpg123_feed(h, bytes.data(), bytes.size());
    std::vector<unsigned char> buf(1 << 16);
    long long bytesOut = 0;
    int encoding = 0;
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(h, buf.data(), buf.size(), &done);
        // Counted before the return code is looked at, because the call that ends the loop may
        // still deliver samples.
        bytesOut += long(done);
        if (rc == MPG123_NEW_FORMAT) {
            mpg123_getformat(h, &out.rate, &out.channels, &encoding);
            continue;
        }
        // All input was fed at once, so "need more data" is the normal end here, and success is
        // judged by the frames decoded.
        if (rc != MPG123_OK) break;
    }
    if (out.channels > 0) {
        out.frames = bytesOut / (2 * out.channels);
        out.ok = out.frames > 0;
    }
    mpg123_delete(h);
    return out;
}

} // namespace assetgen::readback
