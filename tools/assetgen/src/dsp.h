#pragma once
// Building blocks of the synthesiser: oscillators, a filter, envelopes and
// a stereo bus. Everything works on float samples in -1..1.
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::dsp {

constexpr double kPi = 3.14159265358979323846;

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Correction that removes the aliasing step of a naive saw or pulse.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

inline double sawAt(double phase, double dt) { return 2 * phase - 1 - polyBlep(phase, dt); }

inline double pulseAt(double phase, double dt, double width) {
    double v = phase < width ? 1 : -1;
    v += polyBlep(phase, dt);
    double shifted = phase + 1 - width;
    v -= polyBlep(shifted - std::floor(shifted), dt);
    return v;
}

// sin(2 pi cycles), to about 0.1 % (a parabola with one correction step):
// plenty for a synthesiser and several times cheaper than std::sin.
inline double sine(double cycles) {
    double x = cycles - std::floor(cycles + 0.5);  // -0.5..0.5
    double y = 8 * x - 16 * x * std::fabs(x);        // parabola through the sine's peaks
    return 0.225 * (y * std::fabs(y) - y) + y;
}

inline double triangleAt(double phase) { return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; }

// Zavalishin's state-variable filter (low-pass and band-pass taps).
class Svf {
public:
    void set(double cutoffHz, double q, double rate) {
        double g = std::tan(kPi * std::fmin(cutoffHz, rate * 0.45) / rate);
        double k = 1.0 / q;
        a1_ = 1 / (1 + g * (g + k));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double low(double x) {
        step(x);
        return v2_;
    }
    double band(double x) {
        step(x);
        return v1_;
    }

private:
    void step(double x) {
        double v3 = x - ic2_;
        v1_ = a1_ * ic1_ + a2_ * v3;
        v2_ = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1_ - ic1_;
        ic2_ = 2 * v2_ - ic2_;
    }
    double a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0, v1_ = 0, v2_ = 0;
};

// Attack, decay to sustain while the gate is held, then a linear release.
// Every segment starts where the previous one ended, so nothing clicks.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
    double at(double t, double gate) const {
        auto held = [&](double u) {
            if (u < attack) return u / attack;
            if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
            return sustain;
        };
        if (t < gate) return held(t);
        double r = 1 - (t - gate) / release;
        return r <= 0 ? 0 : held(gate) * r;
    }
    double length(double gate) const { return gate + release; }
};

// Cheap deterministic white noise.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 0x1234567u) {}
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ >> 8) * (2.0 / 16777216.0) - 1.0;
    }

private:
    uint32_t s_;
};

// Constant-power pan: -1 left, 0 centre, 1 right.
struct Pan {
    float l, r;
    explicit Pan(double pan) : l(float(std::cos((pan + 1) * kPi / 4))), r(float(std::sin((pan + 1) * kPi / 4))) {}
};

// Two channels of float samples that voices are added into.
struct Bus {
    int rate = 44100;
    std::vector<float> l, r;
    Bus(int rate_, size_t frames) : rate(rate_), l(frames, 0.0f), r(frames, 0.0f) {}
    size_t frames() const { return l.size(); }
    // Adds a sample at frame i, placed by pan gains from Pan below.
    void add(size_t i, double v, const struct Pan& p);
    void add(size_t i, double v, double pan);
};

inline void Bus::add(size_t i, double v, const Pan& p) {
    if (i >= l.size()) return;
    l[i] += float(v) * p.l;
    r[i] += float(v) * p.r;
}
inline void Bus::add(size_t i, double v, double pan) { add(i, v, Pan(pan)); }

} // namespace assetgen::dsp
