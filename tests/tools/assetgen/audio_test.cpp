/*
 * Checks the generated songs and sound effects by measuring their samples instead of comparing
 * them with stored recordings. Plans give seed, tempo and length, synthesis turns them into stereo
 * samples, and the helpers reduce those to one channel, a peak or a similarity figure. The beat
 * grid is tested both as arithmetic and against the sound it should match.
 */
#include "assetgen/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using namespace assetgen;

namespace {

std::vector<double> mono(const Pcm& p) {
    std::vector<double> m(p.samples.size() / 2);
    // Left and right are interleaved. Dividing their sum by 65536 averages the two and scales
    // 16-bit values to about -1 to 1 in one go.
    for (size_t i = 0; i < m.size(); ++i) m[i] = (p.samples[2 * i] + p.samples[2 * i + 1]) / 65536.0;
    return m;
}

// Gives 1 for the same waveform at any volume and about 0 for unrelated ones, over the length both
// share. A silent input divides zero by zero, and the NaN fails the comparison in the test.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

int peakOf(const Pcm& p) {
    int peak = 0;
    for (int16_t s : p.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

} // namespace

TEST(SongClips, NinetyNineClipsOfTenSecondsOrMoreEachWithItsOwnTempo) {
    std::set<double> tempos;
    std::set<uint32_t> seeds;
    std::set<int> keys, drums, leads;
    std::set<std::string> scales;
    for (int n = 0; n < kSongClipCount; ++n) {
        SongPlan p = songClipPlan(n);
        EXPECT_GE(p.seconds, 10.0) << n;
        EXPECT_LE(p.seconds, 16.0) << n;
        tempos.insert(p.bpm);
        seeds.insert(p.seed);
        SongStyle s = songStyle(p);
        keys.insert(s.keyRoot);
        scales.insert(s.scale);
        drums.insert(s.drums);
        leads.insert(s.lead);
    }
    // Sets drop duplicates, so a size of 99 proves that no two clips share a tempo.
    EXPECT_EQ(tempos.size(), 99u);
    EXPECT_EQ(seeds.size(), 99u);
    // The seed really spreads the songs over the style space.
    EXPECT_EQ(keys.size(), 12u);
    EXPECT_GE(scales.size(), 5u);
    EXPECT_EQ(drums.size(), 6u);
    EXPECT_EQ(leads.size(), 7u);
}

TEST(SynthSong, LengthFormatFadesAndDeterminism) {
    SongPlan plan = songClipPlan(5);
    Pcm a = synthSong(plan);
    EXPECT_EQ(a.rate, 44100);
    EXPECT_EQ(a.channels, 2);
    EXPECT_NEAR(a.seconds(), plan.seconds, 1.0 / 44100);
    int peak = peakOf(a);
    EXPECT_GT(peak, 20000);
    EXPECT_LE(peak, 32767);
    // Soft edges: the first and last samples are (near) silent.
    EXPECT_LT(std::abs(a.samples[0]), 200);
    EXPECT_LT(std::abs(a.samples[a.samples.size() - 1]), 200);
    // The same plan is synthesised twice and must match sample for sample; 3 seconds keep that
    // quick.
    EXPECT_EQ(synthSong({plan.seed, plan.bpm, 3}).samples, synthSong({plan.seed, plan.bpm, 3}).samples);
}

TEST(SynthSong, DifferentClipsSoundDifferent) {
    std::vector<std::vector<double>> songs;
    for (int n : {0, 1, 2, 3}) songs.push_back(mono(synthSong(songClipPlan(n))));
    for (size_t i = 0; i < songs.size(); ++i)
        for (size_t j = i + 1; j < songs.size(); ++j)
            EXPECT_LT(std::fabs(correlation(songs[i], songs[j])), 0.3) << i << " vs " << j;
}

TEST(BeatTimes, EvenlySpacedAtTheTempoWithinTheSong) {
    for (auto [bpm, seconds] : {std::pair{120.0, 10.0}, {97.5, 14.0}, {60.0, 12.5}, {151.5, 16.0}}) {
        SCOPED_TRACE(bpm);
        auto beats = beatTimes({1, bpm, seconds});
        // At 97.5 bpm, 14 seconds hold 22.75 beats, so 23 fall inside, counting the one at 0. At
        // 120 bpm, 10 seconds give exactly 20, and the 1e-9 keeps a rounding error from making it
        // 21.
        ASSERT_EQ(beats.size(), size_t(std::ceil(seconds * bpm / 60 - 1e-9)));
        EXPECT_DOUBLE_EQ(beats.front(), 0.0);
        EXPECT_LT(beats.back(), seconds);
        for (size_t k = 1; k < beats.size(); ++k) EXPECT_NEAR(beats[k] - beats[k - 1], 60 / bpm, 1e-9);
    }
    // A tempo of 0 has no beat length, so the grid is empty.
    EXPECT_TRUE(beatTimes({1, 0, 10}).empty());
}

TEST(BeatTimes, TheKickLandsOnTheDownbeats) {
    // Low-passed energy just after each bar's first beat beats the energy
    // just before it; a grid off by an eighth would not.
    for (SongPlan plan : {songClipPlan(7), rhythmSongPlan(3)}) {
        plan.seconds = std::min(plan.seconds, 20.0);
        SCOPED_TRACE(plan.bpm);
        auto m = mono(synthSong(plan));
        std::vector<double> low(m.size());
        double lp = 0;
        // A one-pole low-pass: each output moves 2 percent of the way to the input, which at 44100
        // Hz keeps roughly what lies below 140 Hz.
        for (size_t i = 0; i < m.size(); ++i) low[i] = lp += 0.02 * (m[i] - lp);
        auto energy = [&](double from, double to) {
            double e = 0;
            for (size_t i = size_t(from * 44100); i < size_t(to * 44100) && i < low.size(); ++i) e += low[i] * low[i];
            return e;
        };
        auto beats = beatTimes(plan);
        // Half a beat, in seconds: 0.25 at 120 bpm.
        double eighth = 30 / plan.bpm;
        double onBeat = 0, offBeat = 0;
        // Starts at the second bar, because the window before beat 0 would lie ahead of the song,
        // and takes every fourth beat. The last two seconds are left out.
        for (size_t k = 4; k < beats.size() && beats[k] < plan.seconds - 2; k += 4) {
            onBeat += energy(beats[k], beats[k] + 0.06);
            offBeat += energy(beats[k] - eighth, beats[k] - eighth + 0.06);
        }
        EXPECT_GT(onBeat, 2 * offBeat);
    }
}

TEST(Sfx, EveryKindIsShortCleanAndItsOwn) {
    std::set<std::vector<int16_t>> seen;
    for (const auto& kind : sfxKinds()) {
        SCOPED_TRACE(kind);
        Pcm p = sfx(kind);
        EXPECT_GE(p.seconds(), 0.05);
        EXPECT_LE(p.seconds(), 2.0);
        EXPECT_GT(peakOf(p), 8000);
        // Staying below 32767 means that no sample reaches full scale.
        EXPECT_LT(peakOf(p), 32767);
        EXPECT_LT(std::abs(p.samples.front()), 300);
        EXPECT_LT(std::abs(p.samples.back()), 300);
        seen.insert(p.samples);
    }
    EXPECT_EQ(seen.size(), sfxKinds().size());
    // An unknown kind falls back to the tap sound.
    EXPECT_EQ(sfx("no such kind").samples, sfx("tap").samples);
}
