// Builds a prize wheel in the app's look under a UI parent: the rim, the
// coloured slices with their values, the hub, the pointer at the top and
// the "Spin()" button below. Returns the wheel's object (named `name`) with
// PrizeWheel on it; slices worth 0 or less are left out.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ostrel::wheel {

struct WheelLook {
    float diameter = 520;                         // canvas units
    std::string spinLabel = "SPIN";
    std::function<std::string(int)> sliceLabel;   // default: the value itself
};

GameObject* buildPrizeWheel(GameObject* parent, const std::string& name, const std::vector<int>& values,
                            std::function<void(int)> onResult, WheelLook look = {});

}  // namespace ostrel::wheel
