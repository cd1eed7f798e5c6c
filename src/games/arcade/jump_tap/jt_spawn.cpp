#include "games/arcade/jump_tap/jt_spawn.h"

#include "games/arcade/jump_tap/jt_control.h"
#include "games/arcade/jump_tap/jt_group.h"

namespace ostrel {
namespace {

// The gates get harder as the column grows; chosen by the gates placed so
// far, before this one is counted.
struct Tier {
    int fromCount;
    int level;      // the gate's shape (JTGroup::changeLevel)
    float xRange;   // the gate's x is drawn over [-xRange, xRange]
    float gap;      // above the last gate, world units
};
constexpr Tier kTiers[] = {
    {0, 0, 0.5f, 6},
    {3, 1, 0.5f, 6},
    {6, 0, 0.8f, 5},
    {10, 2, 1.0f, 6},
};

const Tier& tierFor(int count) {
    const Tier* t = &kTiers[0];
    for (const Tier& k : kTiers)
        if (count >= k.fromCount) t = &k;
    return *t;
}

}  // namespace

void JTSpawn::letSetUp(bool first) { startSequence(excuteTheSetUp(first)); }

Task JTSpawn::excuteTheSetUp(bool firstTime) {
    if (firstTime && chain.pool.empty()) {
        chain.makeOnce(blPrefab.get(), _container.get(), poolAmount, "BlockGroup");
        gatesCreated_ += int(chain.pool.size());
        for (auto& g : chain.pool)
            if (auto* group = g->get<JTGroup>()) group->spawnner = this;
    }
    // The first gate stands at firstBlock: 1 plus the first gap.
    chain.restart(firstBlock - kTiers[0].gap);
    for (auto& g : chain.pool) setTheBlock(g.get());
    co_await endOfFrame();
    if (jControl) jControl->readyToPlay(firstTime);
}

void JTSpawn::setTheBlock(GameObject* theBLock) {
    if (!theBLock) return;
    const Tier& tier = tierFor(chain.placed);
    Color tint = clr.empty() ? Color{1, 1, 1, 1} : clr[size_t(Random::range(0, int(clr.size())))];
    if (auto* group = theBLock->get<JTGroup>()) group->changeLevel(tier.level, tint);
    float x = Random::range(-tier.xRange, tier.xRange);
    chain.placeOnTop(theBLock, x, tier.gap);
}

void JTSpawn::reuseThisBlock(GameObject* thatBlock) {
    if (!thatBlock) return;
    thatBlock->setActive(false);
    setTheBlock(thatBlock);
}

}  // namespace ostrel
