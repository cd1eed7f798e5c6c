// The trigger areas that frame the view of Fly High and travel with it: the
// top wakes turrets, the bottom ends the game for the character and
// recycles turrets, the sides take back bullets so their turrets fire again.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

namespace ostrel {

enum class CamTrigger : int32_t { Top = 0, Bottom = 1, Side = 2 };
const char* nameOf(CamTrigger t);

class FHControl;

class FHTriggers : public Behaviour<FHTriggers, "FHTriggers"> {
public:
    CamTrigger myTriggerType = CamTrigger::Top;
    Ref<FHControl> theControl;  // scene-set
    std::string nameOfCha, nameOfEnemy, nameOfBullet;

    void start() override;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("myTriggerType", myTriggerType);
        f.refs(theControl);
    }
};

}  // namespace ostrel
