/*
 * Gives a face a random sprite from the list; without realAva or with an empty list it keeps its
 * own.
 */
#include "games/arcade/frame/avatar.h"

#include "platform/engine/random.h"

namespace ostrel::arcade {

void dressAvatar(render::SpriteRenderer* face, bool realAva, const std::vector<std::shared_ptr<render::Sprite>>& mbimg) {
    if (!face || !realAva || mbimg.empty()) return;
    face->sprite = mbimg[size_t(Random::range(0, int(mbimg.size())))];
}

}  // namespace ostrel::arcade
