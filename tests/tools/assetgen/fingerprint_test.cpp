// The 99 song clips told apart by ear: chroma fingerprints of the ways the
// quizzes play them (forwards, backwards, three times as fast) stay apart
// for every pair of clips, in any key and give or take a moment.
#include "assetgen/audio.h"
#include "assetgen/fingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <thread>
#include <tuple>

using namespace assetgen;

namespace {

struct Way {
    const char* name;
    Listening how;
};

const Way kWays[] = {
    {"forwards", {0, 8, 1, 0.25}},
    {"backwards from 9 s", {9, 8, -1, 0.25}},
    {"pitch 3", {0, 2.5, 3, 0.125}},
};

// Synthesising is the slow part: the first ten seconds of each clip, on
// two threads.
std::vector<Pcm> clipOpenings() {
    std::vector<Pcm> clips(kSongClipCount);
    auto work = [&](int first) {
        for (int n = first; n < kSongClipCount; n += 2) {
            SongPlan p = songClipPlan(n);
            p.seconds = std::min(p.seconds, 10.0);
            clips[n] = synthSong(p);
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    return clips;
}

} // namespace

TEST(SongClips, KeyLeadAndModeTogetherAreEachClipsOwn) {
    std::set<std::tuple<int, int, std::string>> seen;
    std::set<int> hooks;
    for (int n = 0; n < kSongClipCount; ++n) {
        SongPlan p = songClipPlan(n);
        SongStyle s = songStyle(p);
        EXPECT_TRUE(seen.insert({s.keyRoot, s.lead, s.scale}).second) << n;
        hooks.insert(p.hook);
    }
    EXPECT_EQ(hooks.size(), size_t(kSongClipCount));
}

TEST(SongClips, NoTwoClipsSoundAlikeForwardsBackwardsOrAtThreeTimesTheSpeed) {
    std::vector<Pcm> clips = clipOpenings();
    // The measure catches a near copy: the same song a little faster.
    SongPlan p = songClipPlan(40);
    p.seconds = 10;
    SongPlan faster = p;
    faster.bpm += 3;
    double copy = chromaDistance(chromaOf(synthSong(p), kWays[0].how), chromaOf(synthSong(faster), kWays[0].how));
    EXPECT_LT(copy, 0.2);

    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        std::vector<Chroma> prints;
        for (const Pcm& c : clips) prints.push_back(chromaOf(c, way.how));
        double closest = 2;
        int a = -1, b = -1;
        for (int i = 0; i < kSongClipCount; ++i)
            for (int j = i + 1; j < kSongClipCount; ++j) {
                double d = chromaDistance(prints[i], prints[j]);
                if (d < closest) std::tie(closest, a, b) = std::tuple{d, i, j};
            }
        EXPECT_GT(closest, 0.3) << "clips " << a << " and " << b;
        std::printf("%s: closest pair %d, %d at %.3f (near copy %.3f)\n", way.name, a, b, closest, copy);
    }
}
