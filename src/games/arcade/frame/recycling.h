// An endless chain of pooled objects (planets, blocks, obstacles): the pool
// is made once, laid out upward from a start height, and each object that
// falls out of the bottom of the view is put back on top of the chain.
//
//   Scene:   the recycling zone is a trigger box carried by the camera, from
//            a little below the view to far above it, with a RecycleZone
//            (or the game's own zone component calling fellBelow).
//   Spawner: chain.makeOnce(template, container, 25, name) on the first set-up;
//            chain.restart(-2) then chain.placeOnTop(obj, x, gap) per object.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace ostrel::arcade {

// True when `other` has left the zone through its bottom edge (its box
// collider's, else the zone's own position). Objects also leave the zone
// when the play field hides at the end of a game, and that exit may arrive
// after a replay showed them again: those are above the bottom and do not
// count.
bool fellBelow(const GameObject& zone, const GameObject& other);

// A trigger zone that hands every object named `objectName` which falls
// below it to `recycle` (set by the scene or the spawner).
class RecycleZone : public Behaviour<RecycleZone, "RecycleZone"> {
public:
    std::string objectName;
    std::function<void(GameObject&)> recycle;

    void onTriggerExit(GameObject& other) override;
};

// The pool and the top of the chain.
struct Chain {
    std::vector<Ref<GameObject>> pool;
    float lastY = 0;  // height of the object placed last: the top of the chain
    int placed = 0;   // objects placed since the last restart (difficulty tiers)

    // Makes the pool on the first call only (later set-ups reuse it).
    void makeOnce(GameObject* prototype, GameObject* container, int count, const std::string& name);
    void restart(float startY) {
        lastY = startY;
        placed = 0;
    }
    // Puts `obj` at (x, lastY + gap) in its parent's space, shown; the top rises by gap.
    void placeOnTop(GameObject* obj, float x, float gap);

    template <class F>
    void fields(F& f) {
        f.refs(pool);
    }
};

}  // namespace ostrel::arcade
