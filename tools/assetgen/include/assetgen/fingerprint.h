#pragma once
// Chroma fingerprints of a song as a listener hears it: forwards, backwards
// or sped up, from any point. Two songs whose fingerprints are close (in
// some key, give or take a moment) would be mistaken for each other by ear.
#include <array>
#include <vector>

#include "assetgen/audio.h"

namespace assetgen {

// One 12-bin chroma vector per frame, centred on its mean and of unit
// length (all zero for silence).
struct Chroma {
    double frameSeconds = 0;
    std::vector<std::array<float, 12>> frames;
};

struct Listening {
    double from = 0;         // seconds into the song where listening starts
    double seconds = 8;      // how long the listener hears it
    double pitch = 1;        // playback rate: -1 backwards, 3 three times as fast
    double frameSeconds = 0.25;
};

Chroma chromaOf(const Pcm& pcm, const Listening& how);

// The mean of (1 - cosine) over the frames both cover, at the best of the
// twelve transpositions and of the time shifts up to maxShift frames:
// 0 for the same sound, about 1 for unrelated ones, up to 2.
double chromaDistance(const Chroma& a, const Chroma& b, int maxShift = 2);

} // namespace assetgen
