// The packaged shape sprites do not fill their square: "Sprites/square" is a
// rounded box over 88% of it and "Sprites/circle" a disc over 92%. A part
// whose collider is `size` draws its shape at these sizes, so what the
// player sees is what touches.
#pragma once
#include "platform/engine/types.h"

namespace ostrel::arcade {

constexpr float kSquareArtFill = 0.88f;
constexpr float kCircleArtFill = 0.92f;

constexpr Vec2 squareArt(Vec2 size) { return {size.x / kSquareArtFill, size.y / kSquareArtFill}; }
constexpr Vec2 circleArt(float diameter) { return {diameter / kCircleArtFill, diameter / kCircleArtFill}; }

}  // namespace ostrel::arcade
