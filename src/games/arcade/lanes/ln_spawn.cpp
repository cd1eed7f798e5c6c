/*
 * Keeps a stack of obstacles ahead of each runner, both drawn from a single pool. letSetUp makes
 * the pool or, on a replay, frees it, then resets the counts and lays out the first obstacles.
 * After that, an obstacle that drops out of view places a successor on top of its pair's stack and
 * returns to the pool. Being inactive is the only mark of a free obstacle, so nothing else may
 * switch one off.
 */
#include "games/arcade/lanes/ln_spawn.h"

#include <cstdio>

#include "games/arcade/frame/object_pool.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/view_zone.h"
#include "games/arcade/frame/visibility.h"
#include "games/arcade/lanes/ln_control.h"
#include "games/arcade/lanes/ln_road.h"

namespace ostrel {
namespace {

constexpr float kFirstHeight = 6;         // the stacks start above this
constexpr int kLaidPerPair = 10;          // obstacles laid out per pair at set-up
constexpr int32_t kPassedPerStep = 4;     // obstacles of a pair that leave play per step of its count
constexpr float kLaneX[2][2] = {{-1.85f, -0.65f}, {0.65f, 1.85f}};

// The gap above the pair's top obstacle, narrower as its count rises.
float drawGap(int32_t count) {
    // The count rises once per 4 passed obstacles, so the gaps tighten after 12, 24 and 40 of
    // them. Gaps run from centre to centre.
    if (count < 3) return Random::range(3.f, 6.f);
    if (count < 6) return Random::range(3.f, 5.f);
    if (count < 10) return Random::range(2.f, 4.f);
    return Random::range(2.f, 3.f);
}

}  // namespace

void LN_Spawn::letSetUp(bool preload) {
    if (preload && oPool.empty()) {
        oPool = arcade::clonePool(prf.get(), container.get(), amount, [](int) { return std::string("Obstac"); });
        GameObject* cam = lControl ? lControl->theCam.get() : nullptr;
        for (auto& o : oPool) {
            o->setActive(false);
            if (auto* ob = o->get<LNObtac>()) {
                ob->lControl = this;
                ob->theCam = cam;
                ob->setTheTag();
            }
        }
        for (LN_RoadControl* r : {rControlL.get(), rControlR.get()})
            if (r) r->setUp();
    } else {
        // aObtacToLane takes only inactive obstacles, so all of them go back before the new
        // layout.
        for (auto& o : oPool)
            if (o) o->setActive(false);
    }
    // Every game starts on the easy gaps.
    otCount = {0, 0};
    // A leftover part step would bring the first rise early.
    passed_ = {0, 0};
    for (LN_RoadControl* r : {rControlL.get(), rControlR.get()})
        if (r) r->arrangeBLock();
    lastObtac = {kFirstHeight, kFirstHeight};
    for (int i = 0; i < kLaidPerPair; ++i) {
        aObtacToLane(0);
        aObtacToLane(1);
    }
    if (lControl) lControl->readyToPlay();
}

// With no obstacle free it returns without raising lastObtac, so the stack gets no hole: the next
// one placed starts from the same height.
void LN_Spawn::aObtacToLane(int32_t laneCode) {
    if (laneCode < 0 || laneCode > 1) return;
    GameObject* ob = nullptr;
    for (auto& o : oPool)
        if (o && !o->activeSelf()) {
            ob = o.get();
            break;
        }
    if (!ob) return;
    size_t pair = size_t(laneCode);
    float y = lastObtac[pair] + drawGap(otCount[pair]);
    float x = kLaneX[pair][Random::range(0, 2)];
    ob->setWorldPosition({x, y, 0});
    ob->setActive(true);
    lastObtac[pair] = y;
}

void LN_Spawn::passed(int32_t laneCode) {
    if (laneCode < 0 || laneCode > 1) return;
    size_t pair = size_t(laneCode);
    if (++passed_[pair] % kPassedPerStep == 0) ++otCount[pair];
}

std::string LN_Spawn::pairText(float a, float b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g %g", double(a), double(b));
    return buf;
}

int LN_Spawn::inPlay() const {
    int n = 0;
    for (auto& o : oPool)
        if (o && o->activeSelf()) ++n;
    return n;
}

void LNObtac::setTheTag() { gameObject().setTag(theTag); }

void LNObtac::update() {
    if (!lControl) return;
    Vec3 p = gameObject().worldPosition();
    // New obstacles wait unseen above the view, so being unseen is not enough; this one must also
    // be below the view's centre.
    if (p.y >= arcade::viewY(theCam.get()) || !arcade::seenByNoCamera(look.get())) return;
    // The new one is placed while this one is still shown, so it takes another.
    int32_t laneCode = p.x < 0 ? 0 : 1;
    lControl->aObtacToLane(laneCode);
    // Counted after placing, so the fourth obstacle's successor still uses the old gap range.
    lControl->passed(laneCode);
    gameObject().setActive(false);
}

std::string LNObtac::positionText() const { return arcade::fieldText(gameObject().worldPosition()); }

}  // namespace ostrel
