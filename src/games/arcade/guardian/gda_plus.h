// A group's optional choreography, from its template: after `delayStart`,
// pushes, drops or spins some of its obstacles one at a time, `stepBetween`
// apart. The group runs the bound calls when it enters the view.
#pragma once
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace ostrel {

class GDAPlus : public Behaviour<GDAPlus, "GDAPlus"> {
public:
    float delayStart = 0, stepBetween = 0;
    std::vector<Ref<physics::Rigidbody2D>> afTargets;  // pushed by afVector, one force each
    std::vector<Vec2> afVector;
    std::vector<Ref<physics::Rigidbody2D>> grTargets;  // dropped free
    std::vector<Ref<physics::Rigidbody2D>> tqTarget;   // spun by tqForce, one torque each
    std::vector<float> tqForce;
    // Which calls the group's actions at start hold.
    bool bindForce = false, bindGravity = false, bindTorque = false;

    void CallPlusForce();
    void CallPlusGravity();
    void CallPlusTorque();
    // The bound calls (the group's actions at start).
    void runActions();
    // A respawn or the end of a game stops steps still waiting.
    void stop() { stopAllSequences(); }

    template <class F>
    void fields(F& f) {
        f.field("delayStart", delayStart);
        f.field("stepBetween", stepBetween);
        f.refs(afTargets, grTargets, tqTarget);
    }

private:
    Task pushAll();
    Task dropAll();
    Task spinAll();
};

}  // namespace ostrel
