#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/voice.h"

namespace ostrel::audio {
namespace {
// Sample of a clip channel at a fractional frame position, linearly
// interpolated; positions outside the clip wrap for loops and clamp otherwise.
inline float readAt(const Clip& c, double pos, int ch, bool loop) {
    const int64_t n = c.frames();
    double fl = std::floor(pos);
    int64_t i = static_cast<int64_t>(fl);
    float fr = static_cast<float>(pos - fl);
    auto fix = [&](int64_t k) {
        if (loop) {
            k %= n;
            return k < 0 ? k + n : k;
        }
        return std::clamp<int64_t>(k, 0, n - 1);
    };
    float s0 = c.sample(fix(i), ch);
    if (fr == 0) return s0;
    float s1 = c.sample(fix(i + 1), ch);
    return s0 + (s1 - s0) * fr;
}

// A clip that runs out stops its source and rewinds it.
inline void stopAtEnd(Voice& v) {
    v.state = Voice::State::Stopped;
    v.pos = 0;
    v.gain = 0;
    v.gainTarget = 0;
}

// A steady voice moved on by `frames` output frames: the same positions, to
// the last bit, as adding the step frame by frame. Positions and steps on a
// grid of 2^-24 frames (every plain rate and pitch) add without rounding, so
// the frames up to the clip's end are counted instead of walked.
void advanceSteady(Voice& v, double step, double n, int frames) {
    constexpr double kGrid = 0x1p24, kLimit = 0x1p28;
    auto onGrid = [&](double x) {
        double g = x * kGrid;
        return std::fabs(x) < kLimit && g == std::floor(g);
    };
    if (step == 0) return;
    while (frames > 0) {
        if (!onGrid(v.pos) || !onGrid(step) || !onGrid(n)) {
            // Rounding on every addition: walk the frames.
            for (; frames > 0; --frames) {
                v.pos += step;
                if (step > 0 && v.pos >= n) {
                    if (!v.loop) return stopAtEnd(v);
                    v.pos = std::fmod(v.pos, n);
                } else if (step < 0 && v.pos <= 0) {
                    if (!v.loop) return stopAtEnd(v);
                    while (v.pos <= 0) v.pos += n;
                }
            }
            return;
        }
        const int64_t p = static_cast<int64_t>(v.pos * kGrid), s = static_cast<int64_t>(step * kGrid);
        const int64_t end = static_cast<int64_t>(n * kGrid);
        // The first addition that reaches the end: past n forward, 0 backward.
        int64_t m = s > 0 ? (end - p + s - 1) / s : (p + (-s) - 1) / (-s);
        m = std::max<int64_t>(m, 1);
        if (m > frames) {
            v.pos = static_cast<double>(p + frames * s) / kGrid;
            return;
        }
        v.pos = static_cast<double>(p + m * s) / kGrid;
        frames -= static_cast<int>(m);
        if (!v.loop) return stopAtEnd(v);
        if (s > 0)
            v.pos = std::fmod(v.pos, n);
        else
            while (v.pos <= 0) v.pos += n;
    }
}

inline float approach(float now, float target, float maxStep) {
    float d = target - now;
    if (d > maxStep) return now + maxStep;
    if (d < -maxStep) return now - maxStep;
    return target;
}
}  // namespace

Mixer& Mixer::get() {
    // Never destroyed: sources that die at exit still reach it.
    static Mixer* m = new Mixer();
    return *m;
}

Mixer::Mixer() {
    setFormat(44100, 2);
    registerClipLoader();  // whoever plays sound can load clips by resource path
}

void Mixer::setFormat(int sampleRate, int channels) {
    std::lock_guard g(mutex_);
    rate_ = std::max(8000, sampleRate);
    channels_ = std::clamp(channels, 1, 8);
    rampFrames_ = std::max(1, static_cast<int>(std::lround(rate_ * kRampSeconds)));
    // The limiter lets go over about a tenth of a second.
    limiterRelease_ = 1.0f - std::exp(-1.0f / (0.1f * rate_));
}

void Mixer::setPaused(bool p) {
    std::lock_guard g(mutex_);
    paused_ = p;
}
bool Mixer::paused() const {
    std::lock_guard g(mutex_);
    return paused_;
}
void Mixer::setVolume(float v) {
    std::lock_guard g(mutex_);
    volume_ = std::clamp(v, 0.0f, 1.0f);
}
float Mixer::volume() const {
    std::lock_guard g(mutex_);
    return volume_;
}

size_t Mixer::soundingVoices() const {
    std::lock_guard g(mutex_);
    return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](auto& v) {
        return v->state == Voice::State::Playing && v->clip && (v->gain > 0 || v->gainTarget > 0);
    }));
}

void Mixer::addVoice(std::shared_ptr<Voice> v) { voices_.push_back(std::move(v)); }

void Mixer::removeVoice(const Voice* v) {
    for (auto& p : voices_)
        if (p.get() == v) {
            if (p->state == Voice::State::Playing && p->gain > 0) {
                // Let it fade out on its own rather than cut it.
                p->transient = true;
                p->gainTarget = 0;
                p->owner = nullptr;
            } else {
                p->transient = true;
                p->state = Voice::State::Stopped;
            }
        }
}

void Mixer::fadeOutCopy(const Voice& v) {
    if (v.state != Voice::State::Playing || !v.clip || v.gain <= 0) return;
    auto tail = std::make_shared<Voice>(v);
    tail->transient = true;
    tail->gainTarget = 0;
    tail->owner = nullptr;
    voices_.push_back(std::move(tail));
}

void Mixer::stopOneShots(const void* owner) {
    for (auto& p : voices_)
        if (p->transient && p->owner == owner) {
            p->gainTarget = 0;
            p->owner = nullptr;
        }
}

void Mixer::reset() {
    std::lock_guard g(mutex_);
    voices_.clear();
    paused_ = false;
    masterGain_ = 1;
    volume_ = 1;
    limiterGain_ = 1;
    captured_.clear();
    clockFrames_ = 0;
}

void Mixer::mix(float* out, int frames) { render(out, frames); }

void Mixer::advance(int frames) { render(nullptr, frames); }

void Mixer::render(float* out, int frames) {
    std::lock_guard g(mutex_);
    const size_t n = static_cast<size_t>(frames) * channels_;
    if (out) std::fill(out, out + n, 0.0f);
    // Fully paused: silence, and nothing moves on.
    if (paused_ && masterGain_ <= 0) return;

    for (size_t i = 0; i < voices_.size(); ++i) {
        if (out)
            mixVoice<true>(*voices_[i], out, frames);
        else
            mixVoice<false>(*voices_[i], nullptr, frames);
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](auto& v) { return v->transient && v->state != Voice::State::Playing; }),
                  voices_.end());

    // Master envelope (pause), volume and limiter, frame by frame.
    const float masterStep = 1.0f / rampFrames_;
    const float masterTarget = paused_ ? 0.0f : 1.0f;
    if (!out) {
        // Nothing is heard: only the pause envelope moves; the limiter has
        // nothing to hold back.
        for (int f = 0; f < frames && masterGain_ != masterTarget; ++f)
            masterGain_ = approach(masterGain_, masterTarget, masterStep);
        limiterGain_ = 1;
        return;
    }
    for (int f = 0; f < frames; ++f) {
        masterGain_ = approach(masterGain_, masterTarget, masterStep);
        float* fr = out + static_cast<size_t>(f) * channels_;
        float k = masterGain_ * volume_;
        float peak = 0;
        for (int c = 0; c < channels_; ++c) {
            fr[c] *= k;
            peak = std::max(peak, std::fabs(fr[c]));
        }
        // Attack at once (never over full scale), release slowly.
        limiterGain_ += (1.0f - limiterGain_) * limiterRelease_;
        if (peak * limiterGain_ > 1.0f) limiterGain_ = 1.0f / peak;
        for (int c = 0; c < channels_; ++c) fr[c] = std::clamp(fr[c] * limiterGain_, -1.0f, 1.0f);
    }
}

// Moves the voice on by `frames` output frames; with Write, adds its sound
// into out as well. Positions, ramps and ends are the same either way.
template <bool Write>
void Mixer::mixVoice(Voice& v, float* out, int frames) {
    if (v.state != Voice::State::Playing || !v.clip || v.clip->frames() == 0) return;
    const Clip& clip = *v.clip;
    const int clipCh = clip.channels();
    const double n = static_cast<double>(clip.frames());
    const double ratio = static_cast<double>(clip.sampleRate()) / rate_;
    const float rampStep = 1.0f / rampFrames_;
    const float pitchStep = rampStep;  // a change of 1 in pitch glides over one ramp

    // Unheard and steady: only the position moves.
    if (!Write && v.pitchNow == v.pitch && v.gain == v.gainTarget && !(v.transient && v.gain <= 0)) {
        advanceSteady(v, v.pitchNow * ratio, n, frames);
        return;
    }

    for (int f = 0; f < frames; ++f) {
        v.pitchNow = approach(v.pitchNow, v.pitch, pitchStep);
        v.gain = approach(v.gain, v.gainTarget, rampStep);
        const double step = v.pitchNow * ratio;
        // This output frame stands for the clip span it passes over: forward
        // that span starts at pos, backward it ends there.
        const double at = step >= 0 ? v.pos : v.pos + step;
        const float k = v.gain * v.volume;
        if (Write && k != 0) {
            float* fr = out + static_cast<size_t>(f) * channels_;
            if (clipCh == 1) {
                float s = readAt(clip, at, 0, v.loop) * k;
                for (int c = 0; c < channels_; ++c) fr[c] += s;
            } else if (channels_ == 1) {
                float s = 0;
                for (int c = 0; c < clipCh; ++c) s += readAt(clip, at, c, v.loop);
                fr[0] += s / clipCh * k;
            } else {
                for (int c = 0; c < channels_; ++c) fr[c] += readAt(clip, at, c % clipCh, v.loop) * k;
            }
        }
        v.pos += step;

        bool ended = false;
        if (step > 0 && v.pos >= n) {
            if (v.loop)
                v.pos = std::fmod(v.pos, n);
            else
                ended = true;
        } else if (step < 0 && v.pos <= 0) {
            if (v.loop)
                while (v.pos <= 0) v.pos += n;
            else
                ended = true;
        }
        if (ended || (v.transient && v.gain <= 0 && v.gainTarget <= 0)) return stopAtEnd(v);
    }
}

}  // namespace ostrel::audio
