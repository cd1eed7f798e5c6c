// The states an arcade game moves through. A controller keeps one of these
// in `currentState` and tests it first in every per-frame rule. Games whose
// states differ declare an enumeration of their own with the same helper.
#pragma once
#include <cstdint>

namespace ostrel::arcade {

enum class ArcadeState : int32_t { Loading = 0, Ready = 1, Playing = 2, Over = 3 };

// The name the harness prints ("Ready"); a published enum field is printed with it.
const char* nameOf(ArcadeState s);

}  // namespace ostrel::arcade
