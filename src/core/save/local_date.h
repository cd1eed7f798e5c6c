// Date and time strings in the device's local time, Gregorian, ASCII digits.
#pragma once
#include <string>

#include "platform/engine/clock.h"

namespace ostrel::localdate {

std::string dayString(WallClock::TimePoint t);     // "yyyyMMdd"
std::string momentString(WallClock::TimePoint t);  // "yyyyMMdd HH:mm:ss"

}  // namespace ostrel::localdate
