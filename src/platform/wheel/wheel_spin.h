// The motion of a prize wheel, apart from any drawing: slices of equal size
// laid clockwise from the pointer, a spin that turns several whole turns and
// slows to a stop on a chosen slice. Angles are the wheel's rotation in
// degrees, counter-clockwise positive; a spin turns clockwise.
#pragma once
#include <vector>

namespace ostrel::wheel {

struct SpinDef {
    float seconds = 4.0f;  // length of a spin, scaled engine seconds
    int wholeTurns = 4;    // full turns before the last part of a turn
};

class WheelSpin {
public:
    // Slices keep only values above 0: a slice worth nothing is refused
    // (the count of refused values is kept for the builder's log).
    explicit WheelSpin(const std::vector<int>& values = {});

    int sliceCount() const { return static_cast<int>(values_.size()); }
    const std::vector<int>& values() const { return values_; }
    int refused() const { return refused_; }
    float sliceDegrees() const;  // 360 / count

    // The rotation that puts the centre of slice i under the pointer (0..360).
    float restingAngle(int slice) const;
    // The slice under the pointer at a rotation; -1 without slices.
    int sliceAt(float angle) const;

    // Starts a spin from `fromAngle` that stops on `slice`, `offset` of a
    // slice away from its centre (-0.5..0.5, kept inside the slice). False
    // when the slice does not exist.
    bool start(float fromAngle, int slice, float offset, SpinDef def = {});
    // Puts the wheel at rest at a rotation (ignored while spinning).
    void place(float angle);
    // Moves the spin on by dt seconds; true in the call where it stops.
    bool advance(float dt);

    bool spinning() const { return spinning_; }
    float angle() const { return angle_; }
    int slice() const { return slice_; }
    int value() const { return slice_ >= 0 ? values_[slice_] : 0; }

private:
    std::vector<int> values_;
    int refused_ = 0;
    bool spinning_ = false;
    float from_ = 0, to_ = 0, angle_ = 0;
    float elapsed_ = 0, seconds_ = 0;
    int slice_ = -1;
};

}  // namespace ostrel::wheel
