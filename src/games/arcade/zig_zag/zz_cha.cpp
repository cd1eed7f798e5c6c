/*
 * Turns trigger contacts into score or game over by tracking currentBlock: entering may move it
 * upward, leaving is judged against it.
 */
#include "games/arcade/zig_zag/zz_cha.h"

#include "games/arcade/frame/avatar.h"
#include "games/arcade/zig_zag/zz_control.h"
#include "games/arcade/zig_zag/zz_spawn.h"

namespace ostrel {
namespace {
const std::string kBlockTag = "Obstac";
}

void ZZCha::onEnable() { arcade::dressAvatar(face.get(), realAva, mbimg); }

bool ZZCha::isPath(const GameObject& o) const {
    // The ground block isn't given the tag, so it is recognised by identity.
    return o.tag() == kBlockTag || (sControl && &o == sControl->firstGround.get());
}

void ZZCha::onTriggerEnter(GameObject& other) {
    if (!isPath(other)) return;
    // Strictly higher: a block level with the current one doesn't replace it.
    if (!currentBlock || other.worldPosition().y > currentBlock->worldPosition().y) currentBlock = &other;
}

void ZZCha::onTriggerExit(GameObject& other) {
    if (!isPath(other) || !gControl || !gControl->session.playing()) return;
    if (&other == currentBlock.get())
        gControl->makeGameOver();
    else
        gControl->onASuccess();
}

}  // namespace ostrel
