// The obstacle stack of Dual: one instance of each obstacle template, made
// once; at most three are in play, stacked above one another with random
// gaps, and one that passes below the view makes way for the next.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

namespace ostrel {

class DualControl;

class DualSpawn : public Behaviour<DualSpawn, "DualSpawn"> {
public:
    Ref<DualControl> dControl;              // scene-set
    std::vector<Ref<GameObject>> prf;       // obstacle templates; the first four are the easy ones (scene-set)
    std::vector<Ref<GameObject>> obstacles;  // the instances, in the order of prf
    Ref<GameObject> _poolContain;           // parent of the instances (scene-set)
    int32_t otCount = 0;                    // obstacles placed since set-up
    float lastY = 6;                        // height of the obstacle placed last
    float lastHeight = 0;                   // its height (size)
    std::vector<Color> clForOb;            // tints (scene-set, non-empty)

    void LetSetUp(bool preload);
    void arrangeObstacles();
    void anObPassed() { arrangeObstacles(); }

    template <class F>
    void fields(F& f) {
        f.field("otCount", otCount);
        f.field("lastY", lastY);
        f.field("lastHeight", lastHeight);
        f.computed("inPlay", [this] { return std::to_string(inPlay()); });
        f.refs(dControl, prf, obstacles, _poolContain);
    }

private:
    int inPlay() const;
    std::vector<GameObject*> candidates_;  // kept between placements: no allocation in play
};

}  // namespace ostrel
