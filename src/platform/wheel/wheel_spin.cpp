#include "platform/wheel/wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace ostrel::wheel {

namespace {
float wrap360(float a) {
    float w = std::fmod(a, 360.0f);
    return w < 0 ? w + 360.0f : w;
}
}  // namespace

WheelSpin::WheelSpin(const std::vector<int>& values) {
    for (int v : values) {
        if (v > 0)
            values_.push_back(v);
        else
            ++refused_;
    }
}

float WheelSpin::sliceDegrees() const { return values_.empty() ? 360.0f : 360.0f / values_.size(); }

// Slice i covers [i, i + 1) slice widths clockwise from the pointer while the
// wheel is at rest at 0; turning the wheel counter-clockwise by the slice's
// centre brings that centre back up to the pointer.
float WheelSpin::restingAngle(int slice) const { return wrap360((slice + 0.5f) * sliceDegrees()); }

int WheelSpin::sliceAt(float angle) const {
    if (values_.empty()) return -1;
    int i = static_cast<int>(std::floor(wrap360(angle) / sliceDegrees()));
    return std::clamp(i, 0, sliceCount() - 1);
}

bool WheelSpin::start(float fromAngle, int slice, float offset, SpinDef def) {
    if (slice < 0 || slice >= sliceCount()) return false;
    // Stay clear of the slice's edges so the pointer never sits on a line.
    offset = std::clamp(offset, -0.4f, 0.4f);
    float target = restingAngle(slice) + offset * sliceDegrees();
    // Clockwise: the angle goes down by whole turns plus what brings the
    // target under the pointer.
    float rest = wrap360(fromAngle - target);
    from_ = fromAngle;
    to_ = fromAngle - (std::max(0, def.wholeTurns) * 360.0f + rest);
    seconds_ = std::max(def.seconds, 0.0f);
    elapsed_ = 0;
    angle_ = fromAngle;
    slice_ = slice;
    spinning_ = true;
    return true;
}

void WheelSpin::place(float angle) {
    if (!spinning_) angle_ = wrap360(angle);
}

bool WheelSpin::advance(float dt) {
    if (!spinning_) return false;
    elapsed_ += std::max(dt, 0.0f);
    float u = seconds_ > 0 ? std::min(elapsed_ / seconds_, 1.0f) : 1.0f;
    // Cubic ease-out: fast at first, slowing to rest with no jolt.
    float eased = 1 - (1 - u) * (1 - u) * (1 - u);
    angle_ = from_ + (to_ - from_) * eased;
    if (u < 1) return false;
    angle_ = wrap360(to_);
    spinning_ = false;
    return true;
}

}  // namespace ostrel::wheel
