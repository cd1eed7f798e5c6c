// OGG Vorbis through libvorbisfile, read from memory.
#include <vorbis/vorbisfile.h>

#include "platform/audio/decode/decoders.h"

namespace ostrel::audio::decode {
namespace {
size_t readFn(void* dst, size_t size, size_t count, void* self) {
    size_t n = static_cast<MemoryReader*>(self)->read(dst, size * count);
    // As with fread, the result counts whole items, not bytes; the test keeps a zero item size
    // from dividing by zero.
    return size ? n / size : 0;
}
int seekFn(void* self, ogg_int64_t off, int whence) { return static_cast<MemoryReader*>(self)->seek(off, whence) ? 0 : -1; }
long tellFn(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->at); }
}  // namespace

bool ogg(const uint8_t* d, size_t n, Pcm& out, std::string& error) {
    MemoryReader src{d, n};
    OggVorbis_File vf;
    // There is no close callback because the reader owns nothing. It must stay alive until
    // ov_clear, as the decoder reads through its address.
    ov_callbacks cb{readFn, seekFn, nullptr, tellFn};
    if (ov_open_callbacks(&src, &vf, nullptr, 0, cb) != 0) {
        error = "not an OGG Vorbis stream";
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    out.channels = info->channels;
    out.sampleRate = static_cast<int>(info->rate);
    // The stream knows its exact length in frames; the last page trims the padding.
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) out.samples.reserve(static_cast<size_t>(total) * out.channels);
    char buf[16384];
    int section = 0;
    bool ok = true;
    for (;;) {
        // The arguments ask for little-endian, two-byte, signed samples, and the result is a byte
        // count: 4096 bytes of stereo are 2048 samples, or 1024 frames.
        long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got == 0) break;
        // A hole is a gap in the data, after which decoding can go on.
        if (got == OV_HOLE) continue;
        if (got < 0) {
            ok = false;
            break;
        }
        if (ov_info(&vf, -1)->channels != out.channels) continue;  // chained streams of another layout
        size_t count = static_cast<size_t>(got) / 2;
        size_t old = out.samples.size();
        out.samples.resize(old + count);
        std::memcpy(out.samples.data() + old, buf, count * 2);
    }
    ov_clear(&vf);
    // A late error keeps what was decoded; only a stream that gave no samples fails.
    if (!ok && out.samples.empty()) {
        error = "damaged OGG Vorbis stream";
        return false;
    }
    return out.channels > 0 && out.sampleRate > 0;
}

}  // namespace ostrel::audio::decode
