// Decoding WAV, OGG Vorbis and MP3 into clips of the exact encoded length,
// and loading clips as resources.
#include <assetgen/audio.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "audio_fixture.h"

namespace ostrel::audio::testing {
namespace {
namespace fs = std::filesystem;

// Samples are interleaved, and each channel has its own pitch (440 Hz, then 550 Hz), so swapped or
// merged channels would show up. The amplitude of 0.5 stays clear of clipping.
std::vector<float> tone(int frames, int channels, int rate) {
    std::vector<float> s(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s[i * channels + c] = 0.5f * std::sin(6.2831853f * (440 + 110 * c) * i / rate);
    return s;
}

// Low byte first, as RIFF files store their numbers, whatever the byte order of the machine.
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A WAVE file of samples in the given encoding (tag 1 = integer PCM, 3 = float).
std::vector<uint8_t> wavFile(const std::vector<float>& s, int channels, int rate, int tag, int bits,
                             bool extraChunk = false) {
    std::vector<uint8_t> data;
    for (float x : s) {
        if (tag == 3) {
            uint32_t u;
            // Copies the float's bit pattern; a cast would convert the value to an integer
            // instead.
            std::memcpy(&u, &x, 4);
            put32(data, u);
        } else if (bits == 8) {
            // 8-bit WAVE samples are unsigned with silence at 128: 0.5 becomes 64 + 128 = 192.
            data.push_back(static_cast<uint8_t>(std::lround(x * 127) + 128));
        } else {
            // Every wider format carries a 16-bit value in its top bits with zeros below. At 24
            // bits, 0.5 becomes 16384 << 8, written as the bytes 00 00 40. The 24- and 32-bit
            // cases are thus no more precise than the 16-bit one.
            int32_t v = static_cast<int32_t>(std::lround(x * 32767)) << (bits - 16);
            for (int k = 0; k < bits / 8; ++k) data.push_back(static_cast<uint8_t>(v >> (8 * k)));
        }
    }
    std::vector<uint8_t> f{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    if (extraChunk) {  // an odd-sized chunk before the format, padded to even
        f.insert(f.end(), {'L', 'I', 'S', 'T'});
        // The size field says 3 and leaves out the pad byte, so a reader has to skip 4 bytes to
        // reach the format chunk.
        put32(f, 3);
        f.insert(f.end(), {'a', 'b', 'c', 0});
    }
    f.insert(f.end(), {'f', 'm', 't', ' '});
    put32(f, 16);
    put16(f, static_cast<uint16_t>(tag));
    put16(f, static_cast<uint16_t>(channels));
    put32(f, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    put32(f, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(f, static_cast<uint16_t>(channels * bits / 8));
    put16(f, static_cast<uint16_t>(bits));
    f.insert(f.end(), {'d', 'a', 't', 'a'});
    put32(f, static_cast<uint32_t>(data.size()));
    f.insert(f.end(), data.begin(), data.end());
    // The RIFF size excludes its own eight-byte header, and is known only now that all chunks are
    // in place; until here the field held zeros.
    uint32_t riff = static_cast<uint32_t>(f.size() - 8);
    std::memcpy(&f[4], &riff, 4);
    return f;
}

// The compressed files come from the asset generator's encoders, the ones
// that make the app's own songs.
assetgen::Pcm pcmOf(const std::vector<float>& s, int channels, int rate) {
    assetgen::Pcm p;
    p.rate = rate;
    p.channels = channels;
    for (float x : s) p.samples.push_back(static_cast<int16_t>(std::lround(x * 32767)));
    return p;
}
std::vector<uint8_t> oggFile(const std::vector<float>& s, int channels, int rate) {
    return assetgen::encodeOgg(pcmOf(s, channels, rate));
}
std::vector<uint8_t> mp3File(const std::vector<float>& s, int rate) { return assetgen::encodeMp3(pcmOf(s, 1, rate)); }

class DecodeTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // One folder per process: ctest runs the cases of this file side by side.
        dir = fs::path(OSTREL_BINARY_DIR) / "test-tmp" / ("audio-decode-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run is emptied first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path p = dir / name;
        // Names may contain folders, as in "Songs/s1.ogg".
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p;
    }
    fs::path dir;
};

TEST_F(DecodeTest, WaveFilesOfEveryEncodingDecodeToTheirLengthAndSamples) {
    struct Case {
        int tag, bits, channels, rate;
        bool extra;
        // Allowed error per sample, doubled in the comparison. One 16-bit step serves all formats
        // but 8-bit, whose own step of 1/127 needs the wider 1/100.
        float tolerance;
    } cases[] = {
        {1, 16, 2, 22050, false, 1.0f / 32768}, {1, 16, 1, 44100, true, 1.0f / 32768},
        {1, 8, 1, 8000, false, 1.0f / 100},     {1, 24, 2, 48000, false, 1.0f / 32768},
        {1, 32, 1, 44100, false, 1.0f / 32768}, {3, 32, 2, 44100, false, 1.0f / 32768},
    };
    const int frames = 12345;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tag " << c.tag << " bits " << c.bits);
        auto samples = tone(frames, c.channels, c.rate);
        auto clip = Clip::fromFile(write("t.wav", wavFile(samples, c.channels, c.rate, c.tag, c.bits, c.extra)));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frames(), frames);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_DOUBLE_EQ(clip->length(), double(frames) / c.rate);
        // Checking every 311th frame gives 40 points spread over the clip, enough to notice drift
        // or a wrong channel order.
        for (int i = 0; i < frames; i += 311)
            for (int ch = 0; ch < c.channels; ++ch)
                ASSERT_NEAR(clip->sample(i, ch), samples[i * c.channels + ch], c.tolerance * 2) << i;
    }
}

TEST_F(DecodeTest, OggVorbisDecodesToTheExactLength) {
    const int frames = 30001;
    auto samples = tone(frames, 2, 44100);
    auto clip = Clip::fromFile(write("t.ogg", oggFile(samples, 2, 44100)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), frames);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_DOUBLE_EQ(clip->length(), frames / 44100.0);
    // In interleaved stereo, frame 1000 of channel 0 is element 2000.
    EXPECT_NEAR(clip->sample(1000, 0), samples[2000], 0.05);  // lossy, but the same sound
}

TEST_F(DecodeTest, Mp3DecodesToTheExactLength) {
    // MP3 stores whole blocks of 1152 samples, and 30000 is not a multiple: it takes at least 27
    // blocks, or 31104 samples. The length matches only if the padding is dropped.
    const int frames = 30000;
    auto samples = tone(frames, 1, 44100);
    // A local MPEG file with a misleading name: the content decides.
    auto clip = Clip::fromFile(write("song.bin", mp3File(samples, 44100)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), frames);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_NEAR(clip->sample(5000, 0), samples[5000], 0.1);
}

TEST_F(DecodeTest, DamagedOrForeignDataGivesNoClip) {
    auto wav = wavFile(tone(100, 1, 8000), 1, 8000, 1, 16);
    // 30 bytes hold the 12-byte RIFF header, the 8-byte chunk header and 10 of the 16 format
    // bytes.
    std::vector<uint8_t> cut(wav.begin(), wav.begin() + 30);  // the header breaks off
    std::vector<uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    // The right first four bytes for Ogg, but far too short for a page header.
    std::vector<uint8_t> fakeOgg{'O', 'g', 'g', 'S', 0, 0, 1};
    // All ones look like an MP3 sync word, yet the bitrate field then holds a value the format
    // forbids.
    std::vector<uint8_t> fakeMp3(64, 0xFF);
    for (auto* bytes : {&cut, &text, &fakeOgg, &fakeMp3}) EXPECT_EQ(Clip::fromMemory(bytes->data(), bytes->size()), nullptr);
    EXPECT_EQ(Clip::fromFile(dir / "absent.wav"), nullptr);
}

TEST_F(DecodeTest, ClipsLoadAsResourcesByPathWithAnyOfTheExtensions) {
    // Roots and cache are shared by the whole process. They are reset again at the end, so that no
    // later test is served clips from this folder.
    Resources::clearCache();
    Resources::setRoots({dir});
    write("Songs/s1.ogg", oggFile(tone(4410, 1, 44100), 1, 44100));
    write("Songs/s2.wav", wavFile(tone(800, 1, 8000), 1, 8000, 1, 16));
    write("Songs/s3.mp3", mp3File(tone(4410, 1, 44100), 44100));
    for (const char* name : {"Songs/s1", "Songs/s2", "Songs/s3"}) {
        auto clip = Resources::load<Clip>(name);
        ASSERT_NE(clip, nullptr) << name;
        // A clip loaded as a resource is named by the path asked for, without the extension that
        // was found.
        EXPECT_EQ(clip->name(), name);
    }
    EXPECT_EQ(Resources::load<Clip>("Songs/s4"), nullptr);
    EXPECT_EQ(Resources::load<Clip>("../outside"), nullptr);
    Resources::clearCache();
    Resources::setRoots({});
}

}  // namespace
}  // namespace ostrel::audio::testing
