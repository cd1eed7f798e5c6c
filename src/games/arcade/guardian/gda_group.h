// A group of obstacles made from one template. It is made once, then each
// time it spawns it is put back as the template laid it out (LetPrepare).
// A group is replaced exactly once per spawn, whichever way it leaves: all
// of its obstacles done, its box leaving the bottom wall, or it passing far
// below the view.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace ostrel {

class GDAControl;
class GDAObstacle;
class GDAPlus;

class GDAGroup : public Behaviour<GDAGroup, "GDAGroup"> {
public:
    Ref<GDAControl> gPlayControl;          // set when the group is made
    std::vector<Vec3> cPosition;           // each obstacle's starting local position
    std::vector<Ref<GameObject>> myChildren;
    int32_t reportedCount = 0;             // obstacles done since the spawn
    int32_t myHeight = 0;                  // spacing height
    Ref<GDAPlus> plus;                     // the choreography, when the template has one

    // Records the obstacles, sets up their bodies and the group's box;
    // returns the spacing height. Called once, when the group is made.
    int InitHeight(int myGroupID);
    void LetPrepare();
    // The group entered the view: its obstacles can be pushed; the
    // choreography starts.
    void CallActionAtStart();
    void ChildReportDone();
    // Every obstacle back in the group, hidden.
    void CallAllToStop();
    // Hides the group and asks for the next one, once per spawn.
    void retire();
    // Hides the group without a replacement (cleared by a second chance).
    void clearAway();
    bool retired() const { return retired_; }

    void update() override;

    template <class F>
    void fields(F& f) {
        f.field("reportedCount", reportedCount);
        f.field("myHeight", myHeight);
        f.field("retired", retired_);
        f.refs(myChildren, bodies_);  // made, never cloned: the others need no remapping
    }

private:
    std::vector<Ref<GDAObstacle>> obstacles_;
    std::vector<Ref<physics::Rigidbody2D>> bodies_;
    bool retired_ = true;  // not in play until its first spawn
};

}  // namespace ostrel
