// A road strip of Lanes: seven tiles stacked bottom to top under the strip;
// a tile that falls far enough below the view goes on top of the stack, so
// the road never ends.
#pragma once
#include <cstdint>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"

namespace ostrel {

class LN_RoadControl : public Behaviour<LN_RoadControl, "LN_RoadControl"> {
public:
    int32_t amount = 7;
    Ref<GameObject> prf;                    // road tile template (scene-set)
    std::vector<Ref<GameObject>> allBlock;  // the tiles, bottom to top
    float firstBL = -4;                     // local height of the bottom tile
    float distan = 2.56f;                   // tile pitch
    Ref<GameObject> theCam;                 // the view the tiles keep up with (scene-set)

    void setUp();
    void arrangeBLock();
    void imOut(GameObject* iam);

    template <class F>
    void fields(F& f) {
        f.field("amount", amount);
        f.computed("bottomY", [this] { return arcade::fieldNumber(allBlock.empty() ? 0.f : localY(0)); });
        f.computed("topY", [this] { return arcade::fieldNumber(allBlock.empty() ? 0.f : localY(allBlock.size() - 1)); });
        f.refs(prf, allBlock, theCam);
    }

private:
    float localY(size_t i) const { return allBlock[i] ? allBlock[i]->transform().localPosition.y : 0; }
};

class LN_RoadBlock : public Behaviour<LN_RoadBlock, "LN_RoadBlock"> {
public:
    Ref<LN_RoadControl> rControl;  // set when the strip makes its tiles
    void update() override;

    template <class F>
    void fields(F& f) {
        f.refs(rControl);
    }
};

}  // namespace ostrel
