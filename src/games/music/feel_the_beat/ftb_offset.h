// The player's timing offset: how much later than the audio clock their
// taps land, sound output and touch input together, in milliseconds. The
// calibration screen measures and stores it; play shifts the notes by it.
#pragma once
#include <string>

namespace ostrel::ftb {

inline constexpr const char* kOffsetKey = "RhythmGameOffset";
// A stored value outside this range (a corrupted store) is clamped to it.
inline constexpr int kMaxOffsetMs = 500;

int clampOffsetMs(int ms);
// The stored offset, clamped; 0 when none is stored.
int storedOffsetMs();
bool offsetStored();
// Stores the offset, clamped.
void storeOffsetMs(int ms);
// "+120 ms", "-40 ms", "0 ms".
std::string formatOffset(int ms);

}  // namespace ostrel::ftb
