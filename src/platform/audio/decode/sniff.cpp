#include <cstring>

#include "platform/audio/decode/decoders.h"

namespace ostrel::audio::decode {

Format sniff(const uint8_t* d, size_t n) {
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0) return Format::Wav;
    if (n >= 4 && std::memcmp(d, "OggS", 4) == 0) return Format::Ogg;
    if (n >= 3 && std::memcmp(d, "ID3", 3) == 0) return Format::Mpeg;
    // An MPEG audio frame starts with eleven set sync bits.
    if (n >= 2 && d[0] == 0xFF && (d[1] & 0xE0) == 0xE0) return Format::Mpeg;
    return Format::Unknown;
}

}  // namespace ostrel::audio::decode
