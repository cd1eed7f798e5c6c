// A move of the character tested against the road's borders before it is
// made: a finger that jumps across the screen in one frame would otherwise
// carry the character over a border between two physics steps without
// touching it. The move stops just inside the first border it meets, so
// that border's trigger area reports the contact.
#pragma once
#include "platform/engine/types.h"

namespace ostrel {

struct BorderBox {
    Vec2 min, max;  // world units
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

// The fraction of the move `d` from `p` at which a circle of radius `r`
// first touches `box`: 0 when it touches already, more than 1 when it does
// not touch within the move.
float firstTouch(Vec2 p, Vec2 d, float r, const BorderBox& box);

}  // namespace ostrel
