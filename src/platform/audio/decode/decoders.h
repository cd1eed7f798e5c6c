// Decoders from encoded bytes to interleaved 16-bit PCM. Each returns false
// and fills `error` when the data is not a stream it can read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ostrel::audio::decode {

struct Pcm {
    std::vector<int16_t> samples;  // interleaved
    int sampleRate = 0;
    int channels = 0;
};

// A cursor over encoded bytes in memory, behind the libraries' read and
// seek callbacks.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    // Copies up to want bytes from the cursor on; the number copied.
    size_t read(void* dst, size_t want) {
        size_t n = want < size - at ? want : size - at;
        std::memcpy(dst, data + at, n);
        at += n;
        return n;
    }
    // As fseek (SEEK_SET, SEEK_CUR, SEEK_END); false, and no move, outside the data.
    bool seek(int64_t off, int whence) {
        int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(at) : int64_t(size);
        int64_t to = base + off;
        if (to < 0 || to > int64_t(size)) return false;
        at = size_t(to);
        return true;
    }
};

enum class Format { Unknown, Wav, Ogg, Mpeg };
Format sniff(const uint8_t* data, size_t size);

bool wav(const uint8_t* data, size_t size, Pcm& out, std::string& error);
bool ogg(const uint8_t* data, size_t size, Pcm& out, std::string& error);
bool mpeg(const uint8_t* data, size_t size, Pcm& out, std::string& error);

}  // namespace ostrel::audio::decode
