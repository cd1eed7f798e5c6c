// The target: tweens onto one of five looping paths, then runs it point by
// point. A hit by the flying arrow stops it at once, tween included.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class CupidControl;

class CupidTarget : public Behaviour<CupidTarget, "CupidTarget"> {
public:
    Ref<CupidControl> cControl;   // (scene-set)
    Ref<GameObject> theArrow;     // (scene-set)
    Ref<render::SpriteRenderer> face;  // shows the member picture (scene-set)
    float theMoveSpeed = 5;       // along the path, units per second
    std::vector<Vec2> mPoint0, mPoint1, mPoint2, mPoint3, mPoint4;  // the paths, container space (scene-set)
    std::vector<Vec2> currentMovePoints;
    std::array<const std::vector<Vec2>*, 5> allMovePoint{};
    int32_t moveCount = 0;
    bool imMoving = false;

    void update() override;
    void onTriggerEnter(GameObject& other) override;

    void LetsGo();
    // Stops the run where it is: no tween, no waiting step, no moving.
    void stopRun();
    float DurationToReach(Vec2 theTarget) const;
    int pathIndex() const { return pathIndex_; }

    template <class F>
    void fields(F& f) {
        f.field("theMoveSpeed", theMoveSpeed);
        f.field("moveCount", moveCount);
        f.field("imMoving", imMoving);
        f.field("pathIndex", pathIndex_);
        f.refs(theArrow, face);
    }

private:
    Task RunTheRun();
    SequenceId run_ = 0;
    int32_t pathIndex_ = 0;
};

}  // namespace ostrel
