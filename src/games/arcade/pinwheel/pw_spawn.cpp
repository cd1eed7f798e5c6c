/*
 * Lays out the column and puts caught blocks back on top, turning a random travel time into a
 * height gap through the climbing speed.
 */
#include "games/arcade/pinwheel/pw_spawn.h"

#include "games/arcade/pinwheel/pw_block.h"
#include "games/arcade/pinwheel/pw_control.h"

namespace ostrel {
namespace {

// Seconds between two blocks reaching the wheel, by the blocks placed so
// far (before this one is counted).
struct Gap {
    int fromCount;
    float t0, t1;
};
constexpr Gap kGaps[] = {{0, 1.4f, 1.8f}, {2, 1.2f, 1.5f}, {5, 1.0f, 1.3f}, {8, 0.8f, 1.1f}};

const Gap& gapFor(int count) {
    const Gap* g = &kGaps[0];
    // The last row that fits wins, so rows must stay in rising order: counts 5 to 7 use 1.0 to 1.3
    // seconds.
    for (const Gap& k : kGaps)
        if (count >= k.fromCount) g = &k;
    return *g;
}

}  // namespace

void PWSpawn::letSetUp(bool firstTime) {
    // Needed before any block is placed: 5.5 / 2.4 is about 2.29 units a second, so a gap of 1.2
    // seconds becomes 2.75 units.
    moveSpeed = firstBlock / timeToReach;
    if (firstTime) chain.makeOnce(blPrefab.get(), container.get(), poolAmount, "Block");
    chain.restart(firstBlock);
    for (auto& b : chain.pool) setTheBlock(b.get());
    if (pControl) pControl->readyToPlay(false, moveSpeed);
}

void PWSpawn::setTheBlock(GameObject* theBLock) {
    if (!theBLock) return;
    const Gap& g = gapFor(chain.placed);
    float t = Random::range(g.t0, g.t1);
    if (auto* block = theBLock->get<PWBlock>()) block->typeSet(Random::range(0, PWBlock::kTypes));
    chain.placeOnTop(theBLock, 0, t * moveSpeed);
}

void PWSpawn::reuseThisBlock(GameObject* thatBlock) {
    if (!thatBlock) return;
    thatBlock->setActive(false);
    setTheBlock(thatBlock);
}

}  // namespace ostrel
