// Moments stored in the preference store: the decimal text of a signed 64-bit
// packed date-time. Bits 0 to 61 hold the moment in UTC as 100-nanosecond
// ticks since 0001-01-01 00:00:00; bit 63 marks the value as a local time, so
// the text is negative. Reading converts back to the device's local time
// (a time point is zone-free, so that conversion is implicit here).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/clock.h"

namespace ostrel::timestamp {

int64_t pack(WallClock::TimePoint t);
WallClock::TimePoint unpack(int64_t packed);
std::string toText(WallClock::TimePoint t);
// Null for text that is not a 64-bit decimal integer: such a stored value
// reads as absent.
std::optional<WallClock::TimePoint> fromText(const std::string& text);

}  // namespace ostrel::timestamp
