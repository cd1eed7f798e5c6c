// The gate pool of Jump Tap: eight gates made once, stacked upward from
// height 1, and each gate that falls below the view is dressed anew and put
// on top of the column.
#pragma once
#include <cstdint>
#include <vector>

#include "games/arcade/frame/recycling.h"
#include "platform/engine/engine.h"

namespace ostrel {

class JTControl;

class JTSpawn : public Behaviour<JTSpawn, "JTSpawn"> {
public:
    Ref<JTControl> jControl;           // scene-set
    Ref<GameObject> blPrefab;          // the gate template (scene-set)
    Ref<GameObject> _container;        // parent of the gates (scene-set)
    static constexpr int32_t poolAmount = 8;
    float firstBlock = 7;              // local height of the first gate
    std::vector<Color> clr;           // gate tints (scene-set, non-empty)
    arcade::Chain chain;               // the pool (_Pool), lastBlockY and blockCount

    void letSetUp(bool first);
    Task excuteTheSetUp(bool firstTime);
    void setTheBlock(GameObject* theBLock);
    void reuseThisBlock(GameObject* thatBlock);

    template <class F>
    void fields(F& f) {
        f.field("lastBlockY", chain.lastY);
        f.field("blockCount", chain.placed);
        f.field("gatesCreated", gatesCreated_);
        chain.fields(f);
        f.refs(jControl, blPrefab, _container);
    }

private:
    int gatesCreated_ = 0;  // the pool is made once per scene load
};

}  // namespace ostrel
