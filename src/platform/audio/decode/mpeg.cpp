// MPEG audio (MP3) through libmpg123, read from memory. Gapless decoding
// drops the encoder's delay and padding, so the length is the one encoded.
#include <mpg123.h>

#include "platform/audio/decode/decoders.h"

namespace ostrel::audio::decode {
namespace {
mpg123_ssize_t readFn(void* self, void* dst, size_t want) {
    return static_cast<mpg123_ssize_t>(static_cast<MemoryReader*>(self)->read(dst, want));
}
off_t seekFn(void* self, off_t off, int whence) {
    auto* s = static_cast<MemoryReader*>(self);
    return s->seek(off, whence) ? static_cast<off_t>(s->at) : -1;
}
}  // namespace

bool mpeg(const uint8_t* d, size_t n, Pcm& out, std::string& error) {
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) {
        error = "mpg123 unavailable";
        return false;
    }
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Decode at the stream's own rate and channels, always as 16-bit.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    MemoryReader src{d, n};
    bool ok = mpg123_replace_reader_handle(mh, readFn, seekFn, nullptr) == MPG123_OK &&
              mpg123_open_handle(mh, &src) == MPG123_OK;
    if (ok) {
        long rate = 0;
        int channels = 0, enc = 0;
        unsigned char buf[32768];
        for (;;) {
            size_t got = 0;
            int r = mpg123_read(mh, buf, sizeof buf, &got);
            if (r == MPG123_NEW_FORMAT) {
                mpg123_getformat(mh, &rate, &channels, &enc);
                out.sampleRate = static_cast<int>(rate);
                out.channels = channels;
            }
            if (got) {
                size_t count = got / 2, old = out.samples.size();
                out.samples.resize(old + count);
                std::memcpy(out.samples.data() + old, buf, count * 2);
            }
            if (r == MPG123_DONE) break;
            if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
                // A damaged tail ends the clip; a stream that never decoded fails.
                ok = !out.samples.empty();
                break;
            }
        }
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    if (!ok || out.channels <= 0 || out.sampleRate <= 0) {
        error = "not a readable MPEG audio stream";
        out = Pcm{};
        return false;
    }
    return true;
}

}  // namespace ostrel::audio::decode
