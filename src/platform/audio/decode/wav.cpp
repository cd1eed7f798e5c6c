// RIFF WAVE: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain
// or in the extensible header.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/decode/decoders.h"

namespace ostrel::audio::decode {
namespace {
// The top byte is widened to unsigned first, because shifting a value of 128 or more by 24 would
// overflow a signed int.
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int16_t toPcm16(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        // Copying the bytes avoids a misaligned float read, since p can point anywhere in the
        // file.
        std::memcpy(&f, p, 4);
        if (!std::isfinite(f)) f = 0;
        f = std::clamp(f, -1.0f, 1.0f);
        return static_cast<int16_t>(std::lround(std::clamp(f * 32768.0f, -32768.0f, 32767.0f)));
    }
    switch (bits) {
        // Eight-bit WAVE samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768
        // and 255 becomes 32512.
        case 8: return static_cast<int16_t>((int(p[0]) - 128) << 8);
        case 16: return static_cast<int16_t>(u16(p));
        // Skipping the lowest byte keeps the upper 16 of the 24 bits.
        case 24: return static_cast<int16_t>(u16(p + 1));
        default: return static_cast<int16_t>(u16(p + 2));  // 32-bit integer: its high half
    }
}
}  // namespace

bool wav(const uint8_t* d, size_t n, Pcm& out, std::string& error) {
    if (sniff(d, n) != Format::Wav) {
        error = "not a RIFF WAVE stream";
        return false;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // The chunks begin after the 12-byte RIFF header, whose presence sniff has confirmed.
    size_t at = 12;
    while (at + 8 <= n) {
        const uint8_t* chunk = d + at;
        size_t size = u32(chunk + 4);
        size_t avail = n - at - 8;
        size = std::min(size, avail);  // writers that stream leave the size unset
        // The size was cut to the bytes present, so this test also keeps the field reads inside
        // the buffer.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = u16(chunk + 8);
            channels = u16(chunk + 10);
            rate = u32(chunk + 12);
            bits = u16(chunk + 22);
            if (format == 0xFFFE && size >= 26) format = u16(chunk + 8 + 24);  // sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // A chunk of 5 bytes advances 14: header 8, body 5, padding 1.
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    bool isFloat = format == 3;
    // Checking after the walk lets the chunks come in either order. A missing format chunk leaves
    // format at 0 and is refused, and the bit depths let through keep frameBytes above zero.
    if (!data || (format != 1 && !isFloat) || channels < 1 || channels > 8 || rate == 0 || rate > 384000 ||
        (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))) {
        error = "unsupported WAVE layout";
        return false;
    }
    size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    // An incomplete last frame is dropped: 1003 bytes of 16-bit stereo give 250 frames.
    size_t frames = dataSize / frameBytes;
    out.samples.resize(frames * channels);
    for (size_t i = 0; i < frames * channels; ++i) out.samples[i] = toPcm16(data + i * (bits / 8), bits, isFloat);
    out.sampleRate = static_cast<int>(rate);
    out.channels = channels;
    return true;
}

}  // namespace ostrel::audio::decode
