// Uncompressed RIFF WAVE, 16-bit PCM.
#include "assetgen/audio.h"

#include <cstring>

namespace assetgen {

// The buffer is sized up front for a 44-byte header plus two bytes per sample, and the helpers
// write at a shared position without growing it. Any added header field must also raise the 44 and
// the 36 below.
std::vector<uint8_t> encodeWav(const Pcm& pcm) {
    uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    std::vector<uint8_t> out(44 + size_t(dataBytes));
    size_t at = 0;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = uint8_t(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        out[at++] = uint8_t(v);
        out[at++] = uint8_t(v >> 8);
    };
    auto tag = [&](const char* t) {
        std::memcpy(&out[at], t, 4);
        at += 4;
    };
    tag("RIFF");
    // This size leaves out the first 8 bytes: 100 samples give 200 data bytes, 236 here and a
    // 244-byte file.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(uint16_t(pcm.channels));
    u32(uint32_t(pcm.rate));
    u32(uint32_t(pcm.rate * pcm.channels * 2));  // bytes per second
    u16(uint16_t(pcm.channels * 2));             // bytes per frame
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : pcm.samples) u16(uint16_t(s));
    return out;
}

} // namespace assetgen
