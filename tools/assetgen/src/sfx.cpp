// Short interface sounds, each a few notes or a sweep with soft edges.
#include "assetgen/audio.h"
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

using namespace dsp;
using namespace instruments;

namespace {

// Builds each sound in a stereo float bus, then turns it into 16-bit PCM in one shared last step.
// That step rescales to a given peak, so the gains and velocities used while mixing only set the
// balance within a sound, not its final loudness. Each bus is longer than its last note or sweep,
// which leaves time for the sound to die away before the closing fade.
constexpr int kRate = 44100;

// A pitch sweep from hz0 to hz1 (exponential) with a smooth bell envelope.
void sweep(Bus& bus, double start, double length, double hz0, double hz1, double gain, bool triangle) {
    size_t first = size_t(start * kRate), total = size_t(length * kRate);
    // Phase is summed sample by sample because the pitch keeps changing; computing it from time
    // and the current pitch would bend the sweep. Wrapping keeps it in [0, 1).
    double phase = 0;
    for (size_t i = 0; i < total; ++i) {
        double u = double(i) / total;
        // Equal times cover equal musical intervals: halfway from 280 to 820 Hz is about 479, not
        // 550. Both ends must be above zero.
        double hz = hz0 * std::pow(hz1 / hz0, u);
        phase += hz / kRate;
        phase -= std::floor(phase);
        // Rises over the first 4 ms to avoid a click, then falls to nothing along a squared curve.
        double env = std::min(1.0, u * length / 0.004) * std::pow(1 - u, 2);
        double v = triangle ? triangleAt(phase) : std::sin(2 * kPi * phase);
        bus.add(first + i, v * env * gain, 0.0);
    }
}

Pcm finish(const Bus& bus, double peakLevel) {
    Pcm pcm;
    pcm.rate = kRate;
    pcm.channels = 2;
    size_t n = bus.frames();
    // Starting just above zero keeps the division below defined for a silent bus.
    float peak = 1e-6f;
    for (size_t i = 0; i < n; ++i) peak = std::max({peak, std::fabs(bus.l[i]), std::fabs(bus.r[i])});
    double gain = peakLevel / peak;
    size_t fade = std::min<size_t>(n, size_t(0.01 * kRate));
    pcm.samples.resize(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Over the last 10 ms, 441 frames, the gain falls from 440/441 to exactly 0 on the final
        // frame. A shorter bus fades over its whole length.
        double g = gain * (i + fade >= n ? double(n - 1 - i) / fade : 1.0);
        pcm.samples[2 * i] = int16_t(std::lround(std::clamp(bus.l[i] * g, -1.0, 1.0) * 32767));
        pcm.samples[2 * i + 1] = int16_t(std::lround(std::clamp(bus.r[i] * g, -1.0, 1.0) * 32767));
    }
    return pcm;
}

} // namespace

const std::vector<std::string>& sfxKinds() {
    // Must be kept in step with the branches of sfx by hand: a name added here without a branch
    // there plays the tap.
    static const std::vector<std::string> kinds = {"tap", "right", "wrong", "coin", "jump",
                                                   "land", "over", "win", "whoosh"};
    return kinds;
}

Pcm sfx(const std::string& kind) {
    if (kind == "right") {
        Bus bus(kRate, size_t(0.55 * kRate));
        play(bus, Voice::Bell, {0.0, 84, 0.08, 0.6, -0.1});   // C6
        play(bus, Voice::Bell, {0.09, 91, 0.25, 0.7, 0.1});   // G6
        return finish(bus, 0.7);
    }
    if (kind == "wrong") {
        Bus bus(kRate, size_t(0.55 * kRate));
        play(bus, Voice::Square, {0.0, 57, 0.13, 0.6, 0});    // A3
        // 0.3 of a semitone above 220 Hz is about 223.8 Hz, so the pair beats roughly four times a
        // second.
        play(bus, Voice::Square, {0.0, 57.3, 0.13, 0.4, 0});  // a sour twin
        play(bus, Voice::Square, {0.16, 53, 0.28, 0.6, 0});   // F3
        play(bus, Voice::Square, {0.16, 53.3, 0.28, 0.4, 0});
        return finish(bus, 0.6);
    }
    if (kind == "coin") {
        Bus bus(kRate, size_t(0.45 * kRate));
        play(bus, Voice::Square, {0.0, 83, 0.06, 0.6, 0});    // B5
        play(bus, Voice::Square, {0.07, 88, 0.3, 0.6, 0});    // E6
        return finish(bus, 0.6);
    }
    if (kind == "jump") {
        Bus bus(kRate, size_t(0.24 * kRate));
        sweep(bus, 0, 0.22, 280, 820, 0.7, true);
        return finish(bus, 0.6);
    }
    if (kind == "land") {
        Bus bus(kRate, size_t(0.2 * kRate));
        Kit kit;
        kit.kickHz = 55;
        kit.kickSweep = 70;
        kick(bus, kit, 0, 0.8);
        kit.hatCutoff = 2500;
        hat(bus, kit, 0, 0.25, false);
        return finish(bus, 0.6);
    }
    if (kind == "over") {
        Bus bus(kRate, size_t(1.5 * kRate));
        const double notes[] = {67, 63, 60, 55};  // G4 Eb4 C4 G3
        for (int i = 0; i < 4; ++i)
            play(bus, Voice::Flute, {i * 0.22, notes[i], i == 3 ? 0.6 : 0.18, 0.6, 0});
        return finish(bus, 0.65);
    }
    if (kind == "win") {
        Bus bus(kRate, size_t(1.6 * kRate));
        const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
        for (int i = 0; i < 4; ++i) play(bus, Voice::Bell, {i * 0.11, notes[i], 0.15, 0.6, -0.3 + 0.2 * i});
        // The full chord enters at 0.46 s, as the last bell note, begun at 0.33 s, is ending.
        for (double n : {72.0, 76.0, 79.0, 84.0}) play(bus, Voice::Square, {0.46, n, 0.7, 0.25, 0});
        return finish(bus, 0.7);
    }
    if (kind == "whoosh") {
        Bus bus(kRate, size_t(0.5 * kRate));
        Noise noise(77);
        Svf filter;
        size_t n = bus.frames();
        for (size_t i = 0; i < n; ++i) {
            double u = double(i) / n;
            // The filter is retuned once every 16 samples, about 0.36 ms, often enough for a
            // smooth glide from 400 Hz up to 3200 at the middle and back.
            if (i % 16 == 0) filter.set(400 + 2800 * std::sin(kPi * u), 2.0, kRate);
            double env = std::sin(kPi * u);
            bus.add(i, filter.band(noise.next()) * env * env, -0.8 + 1.6 * u);
        }
        return finish(bus, 0.55);
    }
    // "tap" and anything unknown: a soft, short blip.
    Bus bus(kRate, size_t(0.08 * kRate));
    sweep(bus, 0, 0.075, 1250, 850, 0.6, false);
    return finish(bus, 0.5);
}

} // namespace assetgen
