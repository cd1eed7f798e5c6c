/*
 * Keeps the obstacles as a pool. The first LetSetUp clones every template, a later one only hides
 * the clones, and both then restart the stack and place three. After that, each DualObs that falls
 * below the view calls arrangeObstacles for a successor and hides itself, which keeps the number
 * in play steady.
 */
#include "games/arcade/dual/dual_spawn.h"

#include "games/arcade/dual/dual_control.h"
#include "games/arcade/dual/dual_obs.h"

namespace ostrel {
namespace {
constexpr int32_t kEasyCount = 8;   // the first obstacles come from the first four templates only
// Must exceed the three in play: a passing obstacle is still active while its successor is picked,
// so of four just one is free.
constexpr size_t kEasyTemplates = 4;
constexpr float kGapMin = 1, kGapMax = 3;  // free space between two obstacles, world units
}  // namespace

void DualSpawn::LetSetUp(bool preload) {
    if (preload && obstacles.empty()) {
        for (auto& t : prf) {
            if (!t) continue;
            GameObject* copy = t->clone(_poolContain.get());
            copy->setActive(false);
            if (auto* ob = copy->get<DualObs>()) {
                ob->setTheName();
                ob->spawnControl = this;
            }
            obstacles.push_back(copy);
        }
        candidates_.reserve(obstacles.size());
    } else {
        for (auto& o : obstacles)
            if (o) o->setActive(false);
    }
    otCount = 0;
    lastY = 6;
    lastHeight = 0;
    for (int i = 0; i < 3; ++i) arrangeObstacles();
    if (dControl) dControl->onSetUpDone();
}

void DualSpawn::arrangeObstacles() {
    size_t count = otCount < kEasyCount ? std::min(kEasyTemplates, obstacles.size()) : obstacles.size();
    candidates_.clear();
    for (size_t i = 0; i < count; ++i)
        if (GameObject* o = obstacles[i].get(); o && !o->activeSelf()) candidates_.push_back(o);
    if (candidates_.empty()) return;
    GameObject* pick = candidates_[size_t(Random::range(0, int(candidates_.size())))];
    auto* ob = pick->get<DualObs>();
    float h = ob ? ob->myHeight : 1;
    // Centre to centre: half of each height plus the gap. After a reset, a first obstacle 0.42
    // high lands at 6 + 0 + 0.21 + 1 to 3, so between 7.21 and 9.21.
    float y = lastY + lastHeight * 0.5f + h * 0.5f + Random::range(kGapMin, kGapMax);
    Vec3 p = pick->worldPosition();
    pick->setWorldPosition({p.x, y, 0});
    pick->setActive(true);
    if (ob) ob->checkingOut = true;
    lastY = y;
    otCount += 1;
    lastHeight = h;
    if (ob && !clForOb.empty()) ob->ChangeTheColor(clForOb[size_t(Random::range(0, int(clForOb.size())))]);
}

int DualSpawn::inPlay() const {
    int n = 0;
    for (auto& o : obstacles)
        if (o && o->activeSelf()) ++n;
    return n;
}

}  // namespace ostrel
