/*
 * Judges each block that enters a catcher's trigger: a matching type scores through PWControl and
 * is recycled by PWSpawn, another type is hidden and ends the round.
 */
#include "games/arcade/pinwheel/pw_catcher.h"

#include <cmath>

#include "games/arcade/frame/effects.h"
#include "games/arcade/pinwheel/pw_block.h"
#include "games/arcade/pinwheel/pw_control.h"
#include "games/arcade/pinwheel/pw_spawn.h"

namespace ostrel {

void PWCatcher::onTriggerEnter(GameObject& other) {
    auto* block = other.get<PWBlock>();
    if (!block || !other.activeInHierarchy()) return;
    Vec3 a = other.worldPosition(), b = gameObject().worldPosition();
    if (std::hypot(a.x - b.x, a.y - b.y) > reach) return;
    if (block->myType == myType) {
        // The burst reads the block's position, so it must come before reuseThisBlock moves the
        // block up the column.
        callAnEffectAtGameObject(fxCatch.get(), &other);
        if (pControl) pControl->aBlockCatch();
        if (spawnControl) spawnControl->reuseThisBlock(&other);
    } else {
        // Hidden at once, so a second catcher touched in the same step stops at the active check.
        other.setActive(false);
        callAnEffectAtGameObject(fxExplode.get(), &other);
        if (pControl) pControl->failCatch();
    }
}

void PWCatcher::callAnEffectAtGameObject(GameObject* theFX, GameObject* theGO) {
    if (!theFX || !theGO) return;
    Vec3 p = theGO->worldPosition();
    arcade::playEffect(theFX, {p.x, p.y, -3});
}

}  // namespace ostrel
