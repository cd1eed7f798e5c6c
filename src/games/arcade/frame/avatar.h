// A character that wears a member's picture: whenever it is shown with
// `realAva` set, its picture becomes one drawn uniformly from `mbimg`.
// The character's own component calls this from onEnable.
#pragma once
#include <memory>
#include <vector>

#include "platform/render/sprite_renderer.h"

namespace ostrel::arcade {

void dressAvatar(render::SpriteRenderer* face, bool realAva, const std::vector<std::shared_ptr<render::Sprite>>& mbimg);

}  // namespace ostrel::arcade
