// Decoders from encoded bytes to interleaved 16-bit PCM. Each returns false
// and fills `error` when the data is not a stream it can read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel::audio::decode {

struct Pcm {
    std::vector<int16_t> samples;  // interleaved
    int sampleRate = 0;
    int channels = 0;
};

enum class Format { Unknown, Wav, Ogg, Mpeg };
Format sniff(const uint8_t* data, size_t size);

bool wav(const uint8_t* data, size_t size, Pcm& out, std::string& error);
bool ogg(const uint8_t* data, size_t size, Pcm& out, std::string& error);
bool mpeg(const uint8_t* data, size_t size, Pcm& out, std::string& error);

}  // namespace ostrel::audio::decode
