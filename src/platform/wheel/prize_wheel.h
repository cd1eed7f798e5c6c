// A prize wheel: a disc of slices with values, a spin button ("Spin()") and
// a pointer. A spin draws its slice from the shared random generator, turns
// the disc and slows it to a stop on that slice, then hands the slice's value
// to onResult. One spin a round: the wheel re-arms whenever it is shown
// again, or on Rearm().
//
//   GameObject* w = wheel::buildPrizeWheel(panel, "_Wheel", {3, 5, 7, 10}, [this](int v) { resOfSpin(v); });
//   w->get<wheel::PrizeWheel>()->Spin();   // what the button does
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"  // before button.h, which needs it whole
#include "platform/ui/button.h"
#include "platform/wheel/wheel_spin.h"

namespace ostrel::wheel {

class PrizeWheel : public Behaviour<PrizeWheel, "PrizeWheel"> {
public:
    Ref<GameObject> disc;           // the part that turns
    Ref<ui::Button> spinButton;     // "Spin()"; not interactable while spent
    std::function<void(int)> onResult;  // the value of the slice it stopped on
    SpinDef spinDef;

    // Slices of value 0 or below are refused (logged); false when none is left.
    bool setSlices(const std::vector<int>& values);
    const std::vector<int>& slices() const { return spin_.values(); }

    void Spin();    // one spin while armed; nothing while spinning or spent
    void Rearm();   // ready for the next spin
    bool armed() const { return armed_; }
    bool spinning() const { return spin_.spinning(); }
    int lastValue() const { return lastValue_; }
    int lastSlice() const { return lastSlice_; }
    float angle() const { return spin_.angle(); }

    void onEnable() override;
    void update() override;

    template <class F>
    void fields(F& f) {
        f.computed("spinning", [this] { return std::string(spin_.spinning() ? "true" : "false"); });
        f.field("armed", armed_);
        f.field("lastValue", lastValue_);
        f.field("lastSlice", lastSlice_);
        f.refs(disc, spinButton);
    }

private:
    void showAngle();
    WheelSpin spin_;
    bool armed_ = true;
    int lastValue_ = 0;
    int lastSlice_ = -1;
};

}  // namespace ostrel::wheel
