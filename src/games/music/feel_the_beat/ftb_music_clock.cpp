#include "games/music/feel_the_beat/ftb_music_clock.h"

#include <cmath>

#include "platform/audio/audio_source.h"

namespace ostrel::ftb {
namespace {
// How strongly the clock leans toward a new reading of the audio clock, and
// the gap beyond which it jumps to it.
constexpr double kFollow = 0.2;
constexpr double kSnap = 0.1;
}  // namespace

void MusicClock::begin(double now, double leadIn) {
    start_ = now;
    leadIn_ = leadIn;
    seconds_ = -leadIn;
    lastReading_ = -1;
    audioStarted_ = justStarted_ = false;
}

double MusicClock::advance(double now, double deltaTime, const audio::AudioSource* source) {
    if (!audioStarted_) {
        seconds_ = (now - start_) - leadIn_;
        return seconds_;
    }
    if (justStarted_) {
        justStarted_ = false;
        seconds_ = 0;
        lastReading_ = 0;
        return seconds_;
    }
    seconds_ += deltaTime;
    if (!source || !source->isPlaying()) return seconds_;
    const double a = source->time();
    if (a == lastReading_) return seconds_;
    lastReading_ = a;
    const double err = a - seconds_;
    seconds_ = std::abs(err) > kSnap ? a : seconds_ + err * kFollow;
    return seconds_;
}

}  // namespace ostrel::ftb
