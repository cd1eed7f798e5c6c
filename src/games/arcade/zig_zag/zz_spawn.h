// The block pool of Zig Zag: twenty blocks made once and laid out as a
// zig-zag path from the ground block; a block that falls behind the view is
// moved to the head of the path. The head itself is never moved: it would
// have to become its own parent.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

namespace ostrel {

class ZZControl;

class ZZSpawn : public Behaviour<ZZSpawn, "ZZSpawn"> {
public:
    int32_t amount = 20;                   // pool size
    int32_t maxRight = 2;                  // world x beyond which the path turns back
    std::vector<Ref<GameObject>> allBlocks;
    Ref<GameObject> firstGround;           // the large block the path grows from (scene-set)
    Ref<GameObject> theBlock;             // block template, tagged "Obstac" (scene-set)
    Ref<GameObject> blockPool;             // parent of the placed blocks (scene-set)
    int32_t highestBlock = 0;              // pool index of the head of the path
    Ref<ZZControl> zControl;               // scene-set

    void preloadAll(bool preload);
    void reuseTheBlock(GameObject* bl);
    void changeBlockPosition(GameObject* block, GameObject* thePa, float px, float py, float scl);

    template <class F>
    void fields(F& f) {
        f.field("highestBlock", highestBlock);
        f.field("blocksCreated", blocksCreated_);
        f.field("recycled", recycled_);
        f.refs(allBlocks, firstGround, theBlock, blockPool, zControl);
    }

private:
    Vec2 nextOffset(const GameObject& previous, int draw) const;
    int blocksCreated_ = 0;  // the pool is made once per scene load
    int recycled_ = 0;       // blocks moved to the head in this scene
};

}  // namespace ostrel
