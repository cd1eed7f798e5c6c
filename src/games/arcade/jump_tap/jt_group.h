// One gate: a left bar and a right bar with a gap between them, and a block
// under the gap. All three parts are named "Block", the name that kills.
#pragma once
#include <cstdint>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"

namespace ostrel {

class JTSpawn;

class JTGroup : public Behaviour<JTGroup, "JTGroup"> {
public:
    Ref<JTSpawn> spawnner;                 // set when the pool is made
    Ref<GameObject> left, right, bottom;  // the parts (template-set)
    Vec2 vtl, vtr, vtb;                      // their local positions

    // Shapes the gate for a level (0 the widest gap, 2 the narrowest) and tints its parts.
    void changeLevel(int32_t diffi, Color nCol);
    void update() override;

    template <class F>
    void fields(F& f) {
        f.computed("height", [this] { return arcade::fieldNumber(transform().localPosition.y); });
        f.refs(spawnner, left, right, bottom);
    }
};

}  // namespace ostrel
