// The column of blocks: fifteen blocks made once, laid out upward from the
// wheel at gaps that take the climbing wheel a given time to cross (shorter
// as the column grows), and each caught block put back on top.
#pragma once
#include <cstdint>

#include "games/arcade/frame/recycling.h"
#include "platform/engine/engine.h"

namespace ostrel {

class PWControl;

class PWSpawn : public Behaviour<PWSpawn, "PWSpawn"> {
public:
    Ref<PWControl> pControl;      // scene-set
    Ref<GameObject> blPrefab;     // the block template (scene-set)
    Ref<GameObject> container;    // "_container", parent of the blocks (scene-set)
    int32_t poolAmount = 15;
    float firstBlock = 5.5f;      // the column starts this high, before the first gap
    float timeToReach = 2.4f;     // seconds the wheel takes to climb firstBlock
    float moveSpeed = 0;          // firstBlock / timeToReach
    arcade::Chain chain;          // the pool (_Pool), lastBlockY and blockCount

    void letSetUp(bool firstTime);
    void setTheBlock(GameObject* theBLock);
    void reuseThisBlock(GameObject* thatBlock);

    template <class F>
    void fields(F& f) {
        f.field("moveSpeed", moveSpeed);
        f.field("lastBlockY", chain.lastY);
        f.field("blockCount", chain.placed);
        f.field("poolAmount", poolAmount);
        chain.fields(f);
        f.refs(pControl, blPrefab, container);
    }
};

}  // namespace ostrel
