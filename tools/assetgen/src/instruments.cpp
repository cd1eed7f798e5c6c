/*
 * Synthesises single notes and drum hits and adds them sample by sample into a stereo bus, so
 * overlapping sounds simply sum. Pitched notes go either through a plucked-string delay line or
 * through a loop that shapes oscillators with an envelope; drums have their own short loops.
 * Oscillators, filters and noise live only for one call, so the bus is the only thing that sounds
 * share. Noise is seeded from the note or kit and the start position, which makes a repeated
 * render identical. The bus ignores samples past its end, so a tail may overrun it.
 */
#include "instruments.h"

#include <algorithm>

namespace assetgen::instruments {

using namespace dsp;

namespace {

// The values are attack, decay, sustain and release, in seconds except for sustain, which is a
// level. Bell sustains at 0, so it dies away after about 1.2 s even if the gate is still open.
Adsr envelopeOf(Voice v) {
    switch (v) {
    case Voice::Square: return {0.006, 0.12, 0.6, 0.06};
    case Voice::Saw: return {0.005, 0.2, 0.55, 0.08};
    case Voice::Flute: return {0.04, 0.1, 0.85, 0.09};
    case Voice::Piano: return {0.003, 0.9, 0.25, 0.12};
    case Voice::Pluck: return {0.002, 0.05, 1.0, 0.06};
    case Voice::Organ: return {0.01, 0.05, 0.9, 0.05};
    case Voice::SubBass: return {0.008, 0.2, 0.8, 0.05};
    case Voice::SawBass: return {0.004, 0.25, 0.5, 0.05};
    case Voice::PluckBass: return {0.003, 0.05, 1.0, 0.05};
    case Voice::Pad: return {0.25, 0.4, 0.75, 0.35};
    case Voice::Bell: return {0.002, 1.2, 0.0, 0.2};
    }
    return {};
}

// Karplus-Strong: a noise burst circulating in a damped delay line.
void pluck(Bus& bus, const Note& n, double hz, double damping, double brightness, double gain) {
    int rate = bus.rate;
    size_t start = size_t(std::lround(n.start * rate));
    // The delay must last one period to sound at hz. At 44100 Hz, a 440 Hz note needs 100.23
    // samples: 100 whole ones in len and 0.23 in frac.
    double period = rate / hz;
    int len = std::max(2, int(period));
    double frac = period - len;
    // Two extra slots let the loop read len and len + 1 samples back without touching the slot
    // about to be written.
    std::vector<double> line(size_t(len) + 2, 0.0);
    Noise noise(uint32_t(n.midi * 1000) + uint32_t(start));
    double lp = 0;
    for (auto& s : line) {
        // A one-pole low-pass over the noise burst: a smaller brightness follows the noise more
        // slowly and gives a duller pluck.
        lp += brightness * (noise.next() - lp);
        s = lp;
    }
    Adsr env = {0.002, 0.05, 1.0, 0.06};
    size_t total = size_t(env.length(n.gate) * rate);
    size_t idx = 0, size = line.size();
    double prev = 0;
    const Pan pan(n.pan);
    for (size_t i = 0; i < total; ++i) {
        // size is added before subtracting because these are unsigned and would otherwise wrap
        // below zero.
        size_t a = (idx + size - len) % size, b = (idx + size - len - 1) % size;
        // Interpolating between the two neighbours supplies the fractional part of the period;
        // whole samples alone would put high notes out of tune.
        double delayed = line[a] * (1 - frac) + line[b] * frac;
        // Averaging with the previous delayed sample takes off high frequencies on each trip round
        // the line, and damping below 1 makes the whole string fade.
        double y = damping * 0.5 * (delayed + prev);
        prev = delayed;
        line[idx] = y;
        idx = (idx + 1) % size;
        bus.add(start + i, y * gain * env.at(double(i) / rate, n.gate), pan);
    }
}

} // namespace

// The two plucked voices go to the delay line with their own damping, brightness and gain. The
// others share the loop below, which runs for the gate plus the release.
void play(Bus& bus, Voice voice, const Note& n) {
    int rate = bus.rate;
    double hz = midiToHz(n.midi);
    double gain = n.velocity;
    if (voice == Voice::Pluck) return pluck(bus, n, hz, 0.996, 0.6, gain * 4.0);
    if (voice == Voice::PluckBass) return pluck(bus, n, hz, 0.998, 0.35, gain * 2.0);

    Adsr env = envelopeOf(voice);
    size_t start = size_t(std::lround(n.start * rate));
    size_t total = size_t(env.length(n.gate) * rate);
    // Cycles per sample, the unit in which the phases advance and the step that the saw and pulse
    // correction needs.
    double dt = hz / rate;
    // Unequal starting phases keep the detuned saws from beginning in step.
    double p1 = 0, p2 = 0.31, p3 = 0.67;  // oscillator phases
    Svf filter;
    const Pan pan(n.pan);
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double e = env.at(t, n.gate);
        double v = 0;
        switch (voice) {
        case Voice::Square:
            // The cutoff is updated every 16 samples because set calls a costly tangent. The
            // update at i = 0 is essential: a fresh filter has zero coefficients and would output
            // silence.
            if (i % 16 == 0) filter.set(2400 + 2000 * std::exp(-t * 8), 0.8, rate);
            v = filter.low(pulseAt(p1, dt, 0.32)) * 0.5;
            break;
        case Voice::Saw:
            if (i % 16 == 0) filter.set(900 + 3500 * std::exp(-t * 6), 1.2, rate);
            // The second step matches the ratio by which p2 advances below, so its correction is
            // as wide as its real step.
            v = filter.low(0.5 * (sawAt(p1, dt) + sawAt(p2, dt * 1.004))) * 0.6;
            break;
        case Voice::Flute: {
            // Vibrato of 0.4 % at 5.2 Hz, faded in over the first third of a second. It changes dt
            // itself, so the phase advance below follows it.
            double vib = 1 + 0.004 * sine(5.2 * t) * std::min(1.0, t * 3);
            dt = hz * vib / rate;
            v = 0.8 * triangleAt(p1) + 0.2 * sine(p1);
            break;
        }
        case Voice::Piano: {
            double index = 1.6 * std::exp(-t * 4);
            // sine takes cycles, so the modulation index in radians is divided by 2 pi. The index
            // decays with time, which makes the attack bright and the tail mellow.
            v = sine(p1 + index / (2 * kPi) * sine(p2)) * 0.8;
            break;
        }
        case Voice::Bell: {
            double index = 3.0 * std::exp(-t * 3);
            v = sine(p1 + index / (2 * kPi) * sine(p2)) * 0.7;
            break;
        }
        case Voice::Organ:
            // The weights add up to 1, keeping the sum within -1..1. Whole multiples of p1 stay
            // continuous when it wraps.
            v = 0.55 * sine(p1) + 0.3 * sine(2 * p1) + 0.15 * sine(3 * p1);
            break;
        case Voice::SubBass:
            v = (sine(p1) + 0.25 * sine(2 * p1)) * 0.6;
            break;
        case Voice::SawBass:
            if (i % 16 == 0) filter.set(220 + 900 * std::exp(-t * 10), 1.4, rate);
            v = filter.low(sawAt(p1, dt)) * 0.9;
            break;
        case Voice::Pad:
            if (i % 32 == 0) filter.set(1400, 0.7, rate);
            v = filter.low((sawAt(p1, dt) + sawAt(p2, dt * 1.006) + sawAt(p3, dt * 0.995)) / 3) * 1.2;
            break;
        default: break;
        }
        bus.add(start + i, v * e * gain, pan);

        // Advance the phases; the second oscillator runs at its own ratio
        // (an FM operator, or a detuned copy).
        double ratio2 = voice == Voice::Piano ? 1.0 : voice == Voice::Bell ? 3.5 : voice == Voice::Pad ? 1.006 : 1.004;
        p1 += dt;
        // Phases are kept in 0..1, the range the saw, pulse and triangle shapes rely on.
        p1 -= std::floor(p1);
        p2 += dt * ratio2;
        p2 -= std::floor(p2);
        p3 += dt * 0.995;
        p3 -= std::floor(p3);
    }
}

void kick(Bus& bus, const Kit& kit, double startSec, double velocity) {
    int rate = bus.rate;
    size_t start = size_t(std::lround(startSec * rate));
    size_t total = size_t(0.4 * rate);
    double phase = 0;
    // Exponential decays as per-sample factors.
    double sweep = kit.kickSweep, sweepK = std::exp(-35.0 / rate);
    double decay = 1, decayK = std::exp(-8.0 / rate);
    const Pan pan(0);
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / rate;
        // The pitch starts at kickHz + kickSweep and falls towards kickHz; after 0.1 s about 3 %
        // of the sweep is left. Summing the steps keeps the wave continuous while its frequency
        // moves.
        phase += (kit.kickHz + sweep) / rate;
        sweep *= sweepK;
        // A 1 ms rise avoids a click at the start, and the linear factor brings the level to zero
        // at 0.4 s, where the loop stops.
        double amp = std::min(1.0, t / 0.001) * decay * (1 - t / 0.4);
        decay *= decayK;
        double x = 1.6 * sine(phase);
        double v = x / (1 + std::fabs(x)) * 1.3 * amp;  // soft saturation
        bus.add(start + i, v * velocity, pan);
    }
}

void snare(Bus& bus, const Kit& kit, double startSec, double velocity) {
    int rate = bus.rate;
    size_t start = size_t(std::lround(startSec * rate));
    size_t total = size_t(0.28 * rate);
    // Mixing in the start position gives hits at different times different noise.
    Noise noise(kit.seed ^ uint32_t(start));
    Svf filter;
    filter.set(kit.clap ? 1500 : 3200, kit.clap ? 1.4 : 0.7, rate);
    double phase = 0;
    double toneDecay = 1, toneK = std::exp(-30.0 / rate), noiseDecay = 1, noiseK = std::exp(-16.0 / rate);
    const Pan pan(0.05);
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double attack = std::min(1.0, t / 0.001);
        // Forces the level to zero by the end of the hit, which the exponential decays alone would
        // not reach.
        double tail = std::max(0.0, 1 - t / 0.28);
        double v;
        if (kit.clap) {
            // Three quick bursts, then the tail.
            double burst = t < 0.03 ? std::exp(-std::fmod(t, 0.01) * 300) : std::exp(-(t - 0.03) * 18);
            v = filter.band(noise.next()) * burst * 2.2;
        } else {
            phase += kit.snareHz / rate;
            double tone = sine(phase) * toneDecay * 0.5;
            // A decaying tone gives the body and band-passed noise the rattle; the noise fades
            // more slowly, so it outlasts the tone.
            v = tone + filter.band(noise.next()) * noiseDecay * 1.4;
            toneDecay *= toneK;
            noiseDecay *= noiseK;
        }
        bus.add(start + i, v * attack * tail * velocity, pan);
    }
}

void hat(Bus& bus, const Kit& kit, double startSec, double velocity, bool open) {
    int rate = bus.rate;
    size_t start = size_t(std::lround(startSec * rate));
    double length = open ? 0.3 : 0.07;
    size_t total = size_t(length * rate);
    Noise noise(kit.seed * 31 + uint32_t(start));
    Svf filter;
    filter.set(kit.hatCutoff, 1.0, rate);
    // A closed hat decays about six times faster than an open one, besides being cut shorter.
    double decay = 1, decayK = std::exp(-(open ? 9.0 : 55.0) / rate);
    const Pan pan(0.3);
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double x = noise.next();
        // Subtracting the low-passed signal from the noise leaves the high part.
        double high = x - filter.low(x);
        double amp = std::min(1.0, t / 0.0008) * decay * std::max(0.0, 1 - t / length);
        decay *= decayK;
        bus.add(start + i, high * amp * velocity, pan);
    }
}

} // namespace assetgen::instruments
