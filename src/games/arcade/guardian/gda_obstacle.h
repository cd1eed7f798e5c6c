// One obstacle of a group. It rides with its group until the shield or a
// falling sibling strikes it; then it drops free under gravity. Touching the
// balloon, riding or falling, ends the game.
#pragma once
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace ostrel {

class GDAGroup;

class GDAObstacle : public Behaviour<GDAObstacle, "GDAObstacle"> {
public:
    Ref<GDAGroup> grManager;           // its group (set when the group is made)
    Ref<physics::Rigidbody2D> body;    // its own body (set when the group is made)
    bool imIn = false;                 // it has left one wall

    void onCollisionEnter(GameObject& other) override;
    // A wall's trigger area let go of it: the second time, it is done.
    void ExitOfAWall();
    // Falls free of the scrolling group, keeping where it is.
    void LeaveTheParent();

    template <class F>
    void fields(F& f) {
        f.field("imIn", imIn);
        f.refs(body);
    }
};

}  // namespace ostrel
