/*
 * Reads, stores and prints the timing offset; it is clamped on the way in and on the way out.
 */
#include "games/music/feel_the_beat/ftb_offset.h"

#include <algorithm>

#include "core/save/my_utils.h"

namespace ostrel::ftb {

int clampOffsetMs(int ms) { return std::clamp(ms, -kMaxOffsetMs, kMaxOffsetMs); }

int storedOffsetMs() { return clampOffsetMs(MyUtils::getSaveInt(kOffsetKey, 0)); }

bool offsetStored() { return MyUtils::getSaveBool(kOffsetKey); }

void storeOffsetMs(int ms) { MyUtils::updateSaveInt(kOffsetKey, clampOffsetMs(ms)); }

// Only a plus has to be added, as to_string writes the minus itself.
std::string formatOffset(int ms) { return (ms > 0 ? "+" : "") + std::to_string(ms) + " ms"; }

}  // namespace ostrel::ftb
