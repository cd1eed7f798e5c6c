/*
 * Takes one spin from button press to result. Spin picks the slice before anything moves and
 * disarms the wheel; update then advances the motion, copies its angle to the disc, and reports
 * the value in the frame it stops.
 */
#include "platform/wheel/prize_wheel.h"

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace ostrel::wheel {

bool PrizeWheel::setSlices(const std::vector<int>& values) {
    float at = spin_.angle();
    // A spin still running is dropped with the old object and gives no result.
    spin_ = WheelSpin(values);
    if (spin_.refused() > 0)
        log::warn("PrizeWheel: " + std::to_string(spin_.refused()) + " slice(s) worth 0 or less refused");
    if (spin_.sliceCount() == 0) log::warn("PrizeWheel: no slice to land on");
    spin_.place(at);  // the disc stays where it stands
    return spin_.sliceCount() > 0;
}

void PrizeWheel::onEnable() { Rearm(); }

void PrizeWheel::Rearm() {
    armed_ = spin_.sliceCount() > 0;
    if (spinButton) spinButton->interactable = armed_;
}

void PrizeWheel::Spin() {
    if (!armed_ || spin_.spinning() || spin_.sliceCount() == 0) return;
    armed_ = false;
    if (spinButton) spinButton->interactable = false;
    int slice = Random::range(0, spin_.sliceCount());
    // With 4 slices of 90 degrees this strays up to 31.5 degrees from the centre, short of the
    // edge at 45.
    float offset = Random::range(-0.35f, 0.35f);
    spin_.start(spin_.angle(), slice, offset, spinDef);
}

void PrizeWheel::update() {
    if (!spin_.spinning()) return;
    bool stopped = spin_.advance(Time::deltaTime());
    showAngle();
    if (!stopped) return;
    lastSlice_ = spin_.slice();
    lastValue_ = spin_.value();
    // Comes last, when the spin is over and the result stored, so the callback can itself call
    // Rearm and Spin.
    if (onResult) onResult(lastValue_);
}

void PrizeWheel::showAngle() {
    if (disc) disc->transform().localRotation = spin_.angle();
}

}  // namespace ostrel::wheel
