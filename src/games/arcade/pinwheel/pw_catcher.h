// A catcher of the wheel: a block that reaches it is caught when the colours
// match (a point, and the block goes to the top of the column) and bursts
// otherwise, which ends the game.
#pragma once
#include <cstdint>

#include "platform/engine/engine.h"

namespace ostrel {

class PWControl;
class PWSpawn;

class PWCatcher : public Behaviour<PWCatcher, "PWCatcher"> {
public:
    Ref<PWControl> pControl;       // scene-set
    Ref<PWSpawn> spawnControl;     // scene-set
    int32_t myType = 0;            // the catcher's colour type (scene-set)
    Ref<GameObject> fxCatch, fxExplode;  // effect templates (scene-set)
    // A block farther than this from the catcher has already been dealt
    // with by a neighbour in the same physics step (it sits on top of the
    // column now, or is hidden).
    float reach = 1.6f;

    void onTriggerEnter(GameObject& other) override;
    void callAnEffectAtGameObject(GameObject* theFX, GameObject* theGO);

    template <class F>
    void fields(F& f) {
        f.field("myType", myType);
        f.refs(pControl, spawnControl, fxCatch, fxExplode);
    }
};

}  // namespace ostrel
