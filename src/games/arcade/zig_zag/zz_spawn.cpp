/*
 * Lays out a path in which each block is placed relative to the one before it, the first relative
 * to the ground. preloadAll places the pool in index order and makes the last block the head;
 * reuseTheBlock then attaches a block to that head and makes it the new head, so the pool works as
 * a ring. Both pick the step with nextOffset and place with changeBlockPosition.
 */
#include "games/arcade/zig_zag/zz_spawn.h"

#include "games/arcade/frame/object_pool.h"
#include "games/arcade/zig_zag/zz_block.h"
#include "games/arcade/zig_zag/zz_control.h"

namespace ostrel {
namespace {
// The path's two diagonal steps in the blocks' own (turned) axes.
constexpr Vec2 kRightStep{0.64f, 0}, kLeftStep{0, 0.64f};
constexpr float kGroundScale = 0.25f;  // the first block in the ground's axes
}  // namespace

void ZZSpawn::preloadAll(bool preload) {
    // A later call skips the cloning but still lays the whole path out again from the ground.
    if (preload && allBlocks.empty()) {
        allBlocks = arcade::clonePool(theBlock.get(), blockPool.get(), amount, [](int) { return std::string("Block"); });
        blocksCreated_ += int(allBlocks.size());
        for (auto& b : allBlocks)
            if (auto* zb = b->get<ZZBlock>()) zb->spControl = this;
    }
    for (size_t i = 0; i < allBlocks.size(); ++i) {
        int a = Random::range(0, 2);
        if (i == 0) {
            Vec2 at = a == 0 ? Vec2{0.4f, 0.24f} : Vec2{0.24f, 0.4f};
            changeBlockPosition(allBlocks[0].get(), firstGround.get(), at.x, at.y, kGroundScale);
        } else {
            GameObject* previous = allBlocks[i - 1].get();
            Vec2 step = nextOffset(*previous, a);
            changeBlockPosition(allBlocks[i].get(), previous, step.x, step.y, 1);
        }
    }
    highestBlock = amount - 1;
}

// At the edges the path turns back, whatever the draw.
Vec2 ZZSpawn::nextOffset(const GameObject& previous, int draw) const {
    float x = previous.worldPosition().x;
    // With maxRight 2, a block at x 2.1 is followed by a left step even on a draw of 0, which
    // elsewhere means right.
    if (x >= float(maxRight)) return kLeftStep;
    if (x <= -float(maxRight) || draw == 0) return kRightStep;
    return kLeftStep;
}

void ZZSpawn::reuseTheBlock(GameObject* bl) {
    if (!bl || !zControl || !zControl->session.playing()) return;
    int i = -1;
    for (size_t k = 0; k < allBlocks.size(); ++k)
        if (allBlocks[k].get() == bl) i = int(k);
    if (i < 0 || i == highestBlock) return;
    GameObject* head = allBlocks[size_t(highestBlock)].get();
    Vec2 step = nextOffset(*head, Random::range(0, 2));
    changeBlockPosition(bl, head, step.x, step.y, 1);
    highestBlock = i;
    ++recycled_;
}

// Placed in the parent's axes, then kept where it is under the pool.
void ZZSpawn::changeBlockPosition(GameObject* block, GameObject* thePa, float px, float py, float scl) {
    if (!block) return;
    // Attached before the transform is set, so the numbers count in thePa's axes, its scale
    // included.
    block->setParent(thePa, false);
    block->transform().localPosition = {px, py, 0};
    block->transform().localRotation = 0;
    block->transform().localScale = {scl, scl, 1};
    block->setParent(blockPool.get(), true);
    block->setActive(true);
}

}  // namespace ostrel
