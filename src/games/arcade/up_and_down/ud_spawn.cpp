/*
 * Runs the monster pool as a timed loop. PrepareEnemies resets the pool and the difficulty,
 * CallStart begins the SpawnTheEnemies sequence, and CallStop ends it and freezes the monsters
 * where they are. launchOne treats an inactive object as free, so hiding a monster is what returns
 * it to the pool.
 */
#include "games/arcade/up_and_down/ud_spawn.h"

#include <algorithm>

#include "core/save/randomize_global.h"
#include "games/arcade/up_and_down/ud_control.h"
#include "games/arcade/up_and_down/ud_enm.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

void UDSpawn::PrepareEnemies(bool firstTime) {
    // A filled first slot means the pool exists, so a later call only resets it.
    if (firstTime && !mtPool[0]) {
        for (int k = 0; k < kMonsters; ++k) {
            GameObject* m = monsterPrefab ? monsterPrefab->clone(container.get()) : nullptr;
            if (!m) break;
            m->setName("Monster");
            m->transform().localPosition = {0, rowHeight(k), 0};
            if (auto* e = m->get<UDEnm>()) {
                e->uControl = uControl;
                if (e->body && !tints.empty()) e->body->color = tints[size_t(k) % tints.size()];
            }
            mtPool[size_t(k)] = m;
        }
        rdArray = RandomizeGlobal::CreatAnSimpleIntArray(kMonsters);
    }
    CallStop();
    spCount = 0;
    timeStep = stepBase;
    mtSpeed = speedBase;
    for (auto& m : mtPool)
        if (m) m->setActive(false);
    // Told last, when the pool is already hidden and reset.
    if (uControl) uControl->PreloadComplete();
}

void UDSpawn::CallStart() {
    wePlaying = true;
    // Without this, a second CallStart would leave two loops launching side by side.
    if (launching_) stopSequence(launching_);
    launching_ = startSequence(SpawnTheEnemies());
}

void UDSpawn::CallStop() {
    wePlaying = false;
    if (launching_) stopSequence(launching_);
    launching_ = 0;
    for (auto& m : mtPool)
        if (m)
            if (auto* e = m->get<UDEnm>()) e->movingE = false;
}

Task UDSpawn::SpawnTheEnemies() {
    while (wePlaying) {
        co_await wait(timeStep);
        if (!wePlaying) co_return;  // stopped while waiting: nothing more leaves
        launchOne();
    }
}

void UDSpawn::launchOne() {
    RandomizeGlobal::ShuffleInt(rdArray);
    GameObject* m = nullptr;
    for (int i : rdArray)
        if (mtPool[size_t(i)] && !mtPool[size_t(i)]->activeSelf()) {
            m = mtPool[size_t(i)].get();
            break;
        }
    if (m) {
        Vec3& p = m->transform().localPosition;
        float r = Random::range(0.7f, 1.3f);
        bool toLeft = Random::range(0, 2) != 1;
        p.x = toLeft ? startX : -startX;
        m->transform().localScale = {toLeft ? -r : r, r, 1};
        if (auto* e = m->get<UDEnm>()) e->SetUpMove(toLeft, mtSpeed);
        m->setActive(true);
    } else {
        return;  // all seven are out: this launch is skipped
    }
    // Reached only after a real launch, so skipped ones don't raise the difficulty.
    spCount += 1;
    // Counted in tenths, so the interval lands on 0.5 and the speed on 6
    // exactly and both stay there.
    if (spCount % 5 == 0) {
        // Launch 5 gives 0.9 s and speed 3.3; the interval reaches its floor at launch 25 (10 - 5)
        // and the speed its cap at launch 140 (32 + 28).
        int steps = spCount / 5;
        timeStep = float(std::max(5, 10 - steps)) / 10.f;
        mtSpeed = float(std::min(60, 32 + steps)) / 10.f;
    }
}

}  // namespace ostrel
