// Whether a sprite is out of view: seen by no camera of the scene (a ball
// that flew off, a character that fell). Hidden renderers count as unseen.
#pragma once
#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

bool seenByNoCamera(const render::SpriteRenderer* renderer);

}  // namespace ostrel::arcade
