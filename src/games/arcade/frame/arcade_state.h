// The states an arcade game moves through. A controller keeps one of these
// in its session and tests it first in every per-frame rule. Two sets recur
// across the games; a game with one of them names it for itself (`using
// AGState = arcade::ArcadeState;`, `using ZZState = arcade::PreparingState;`),
// a game with other states declares its own enumeration with a `nameOf` and
// gives its Session the phases.
#pragma once
#include <cstdint>

namespace ostrel::arcade {

enum class ArcadeState : int32_t { Loading = 0, Ready = 1, Playing = 2, Over = 3 };

// The name the harness prints ("Ready"); a published enum field is printed with it.
const char* nameOf(ArcadeState s);

// The five states of the games that prepare before play; Pausing is never entered.
enum class PreparingState : int32_t { Loading = 0, Preparing = 1, Playing = 2, Pausing = 3, Over = 4 };
const char* nameOf(PreparingState s);

}  // namespace ostrel::arcade
