// Headless mixing: each engine frame consumes its unscaled seconds of
// output, so sources move on exactly as they would with a device, and the
// run stays deterministic. The samples are made only when captured.
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/engine/clock.h"
#include "platform/engine/world.h"

namespace ostrel::audio {

struct ClockDrive {
    static void frame(Mixer& m) {
        m.clockFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * m.sampleRate();
        int frames = static_cast<int>(std::floor(m.clockFrames_ + 1e-9));
        if (frames <= 0) return;
        m.clockFrames_ -= frames;
        if (!m.capture_) {
            m.advance(frames);
            return;
        }
        m.clockBuffer_.resize(static_cast<size_t>(frames) * m.channels());
        m.mix(m.clockBuffer_.data(), frames);
        m.captured_.insert(m.captured_.end(), m.clockBuffer_.begin(), m.clockBuffer_.end());
    }
};

void Mixer::driveByClock(bool on) {
    if (on == (clockHook_ != 0)) return;
    if (on) {
        clockFrames_ = 0;
        clockHook_ = World::get().addHook(FramePhase::Render, [this] { ClockDrive::frame(*this); });
    } else {
        World::get().removeHook(clockHook_);
        clockHook_ = 0;
    }
}

void Mixer::setCapture(bool on) {
    capture_ = on;
    if (!on) captured_.clear();
}

std::vector<float> Mixer::takeCaptured() {
    std::vector<float> out;
    out.swap(captured_);
    return out;
}

}  // namespace ostrel::audio
