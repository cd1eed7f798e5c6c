/*
 * Builds the turret pool once, stacks it up the corridor and moves single turrets back to the top
 * of the stack. CallSetup clones turrets only while the pool is empty, then LetPrepareForStart
 * restarts the counters and sends each turret through RespawnMe, the same path a recycled turret
 * takes later. Set-up ends with the call to CompleteSetUp, once the turrets are placed.
 */
#include "games/arcade/fly_high/fh_spawnner.h"

#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_enemy.h"
#include "games/arcade/frame/object_pool.h"

namespace ostrel {

void FHSpawnner::CallSetup() {
    if (ePool.empty()) {
        ePool = arcade::clonePool(prfEnemy.get(), ctnEnemy.get(), numbOfPool,
                                   [this](int k) { return eName + std::to_string(k + kFirstNumber); });
        GameObject* cha = theControl ? theControl->character.get() : nullptr;
        for (size_t k = 0; k < ePool.size(); ++k)
            if (auto* e = ePool[k]->get<FHEnemy>()) {
                // Bullet and turret share a number, so the side trigger can turn "BULLET12" back
                // into pool index 2.
                if (e->myBullet) e->myBullet->setName(eBullet + std::to_string(int(k) + kFirstNumber));
                e->theChaTran = cha;
            }
    }
    LetPrepareForStart();
}

// Right and left by turns, from firstYForEnemy upward.
void FHSpawnner::LetPrepareForStart() {
    arrangeCount = 0;
    currentYForEnemy = firstYForEnemy;
    distanceForEnemy = 2;
    for (size_t k = 0; k < ePool.size(); ++k) {
        GameObject* t = ePool[k].get();
        // RespawnMe keeps x, so the side chosen here lasts through later recycling.
        t->transform().localPosition.x = k % 2 == 0 ? 2.f : -2.f;
        RespawnMe(t);
    }
    if (theControl) theControl->CompleteSetUp();
}

// The spacing narrows as turrets come round again: 2, then 1.5 from the
// 40th placement, then 1 from the 50th.
GameObject* FHSpawnner::RespawnMe(GameObject* theOne) {
    if (!theOne) return theOne;
    theOne->setActive(true);
    Vec3& p = theOne->transform().localPosition;
    p = {p.x, currentYForEnemy, 0};
    arrangeCount += 1;
    if (arrangeCount >= numbOfPool + 20)
        distanceForEnemy = 1;
    else if (arrangeCount >= numbOfPool + 10)
        distanceForEnemy = 1.5f;
    // With 30 turrets from height 5, the last stands at 63 and the first recycled one goes to 65.
    currentYForEnemy += distanceForEnemy;
    if (auto* e = theOne->get<FHEnemy>(); e && !clForEnemies.empty())
        e->ResetMe(clForEnemies[size_t(Random::range(0, int(clForEnemies.size())))]);
    return theOne;
}

}  // namespace ostrel
