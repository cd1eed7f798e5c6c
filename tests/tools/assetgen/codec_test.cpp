/*
 * Encodes synthesised sound as OGG, MP3 and WAV and checks the result in two ways: by signatures
 * and header fields at fixed offsets, and by decoding it through the readback helpers. The song
 * cases share one clip that is built on first use, so its synthesis is paid for once per process.
 * The WAV case needs no decoder, because its samples can be compared in place.
 */
#include "assetgen/audio.h"
#include "decode.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace assetgen;

namespace {

// Seed 42, 128 bpm, 6 seconds; the plan's other choices stay at -1 and are drawn from the seed.
const Pcm& clip() {
    static const Pcm pcm = synthSong({42, 128, 6});
    return pcm;
}

// Samples are interleaved, so a frame is one sample from each channel.
size_t frames(const Pcm& p) { return p.samples.size() / p.channels; }

} // namespace

TEST(AudioCodecs, OggIsVorbisOfTheExactLength) {
    auto ogg = encodeOgg(clip());
    ASSERT_GT(ogg.size(), 64u);
    EXPECT_EQ(std::memcmp(ogg.data(), "OggS", 4), 0);
    // The first Ogg page has a 27-byte header and a one-entry segment table, so the Vorbis
    // identification packet starts at byte 28.
    EXPECT_EQ(std::memcmp(ogg.data() + 28, "\x01vorbis", 7), 0);
    // About 50 to 200 kbit/s at this quality.
    double kbps = ogg.size() * 8 / 1000.0 / clip().seconds();
    EXPECT_GT(kbps, 40);
    EXPECT_LT(kbps, 250);
    auto d = readback::decodeOgg(ogg);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, 2);
    EXPECT_EQ(d.frames, (long long)frames(clip()));
    // A second encode must match byte for byte, so nothing random or time-based may enter the
    // stream.
    EXPECT_EQ(ogg, encodeOgg(clip()));
}

TEST(AudioCodecs, Mp3HasFramesAndDecodesToTheSongsLength) {
    auto mp3 = encodeMp3(clip(), 96);
    ASSERT_GT(mp3.size(), 4u);
    EXPECT_EQ(mp3[0], 0xFF);
    EXPECT_EQ(mp3[1] & 0xE0, 0xE0);  // frame sync
    double kbps = mp3.size() * 8 / 1000.0 / clip().seconds();
    EXPECT_NEAR(kbps, 96, 10);
    auto d = readback::decodeMp3(mp3);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, 2);
    // MP3 stores whole frames of 1152 samples and the encoder adds delay and padding, so the
    // length may be off by two frames: 2304 samples, about 52 ms.
    EXPECT_NEAR(double(d.frames), double(frames(clip())), 2 * 1152);

    Pcm mono;
    mono.channels = 1;
    mono.samples.assign(44100, 0);
    auto d1 = readback::decodeMp3(encodeMp3(mono, 64));
    ASSERT_TRUE(d1.ok);
    EXPECT_EQ(d1.channels, 1);
}

TEST(AudioCodecs, WavHeaderDescribesTheSamples) {
    Pcm p = sfx("coin");
    auto wav = encodeWav(p);
    // A 44-byte header, then two bytes per sample over all channels.
    ASSERT_EQ(wav.size(), 44 + p.samples.size() * 2);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    auto u32 = [&](size_t at) { return uint32_t(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24); };
    EXPECT_EQ(wav[22], 2);  // channels
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(40), p.samples.size() * 2);
    // Sample 10 starts 20 bytes into the data, low byte first; the cast to int16_t restores the
    // sign.
    EXPECT_EQ(int16_t(wav[44 + 20] | wav[45 + 20] << 8), p.samples[10]);
}
