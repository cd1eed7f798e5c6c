// Builds the calibration screen "_Calibration" of Feel the beat: the header,
// how to play it, the round tap pad, one dot per click, the measured offset
// with its status, and Start / Accept / Reset.
#pragma once
#include "platform/engine/object.h"

namespace ostrel {

class FTBControl;
class FTBCalibration;

FTBCalibration* buildCalibrationPanel(GameObject* container, FTBControl* ctrl);

}  // namespace ostrel
