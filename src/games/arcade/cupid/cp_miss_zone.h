// The trigger area above the view: an arrow in flight that reaches it
// missed.
#pragma once
#include "platform/engine/engine.h"

namespace ostrel {

class CupidControl;

class CupidMissZone : public Behaviour<CupidMissZone, "CupidMissZone"> {
public:
    Ref<CupidControl> cControl;  // (scene-set)
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(cControl);
    }
};

}  // namespace ostrel
