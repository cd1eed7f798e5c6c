// A border of the road: the character ("Cha") entering its trigger area
// ends the game. Nothing else does.
#pragma once
#include "platform/engine/engine.h"

namespace ostrel {

class FG_Control;

class FG_Killer : public Behaviour<FG_Killer, "FG_Killer"> {
public:
    Ref<FG_Control> fControl;  // handed over by the piece (setTheKillers)

    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(fControl);
    }
};

}  // namespace ostrel
