// The recycling zone: a trigger area carried by the camera, from a little
// below the bottom of the view to far above it. A planet can only leave it
// through the bottom, and one that does goes back to the top of the chain.
#pragma once
#include <string>

#include "platform/engine/engine.h"

namespace ostrel {

class AG_Spawnner;

class AG_Killer : public Behaviour<AG_Killer, "AG_Killer"> {
public:
    Ref<AG_Spawnner> spawn;  // scene-set
    std::string plnName = "Planet";

    void onTriggerExit(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(spawn);
    }
};

}  // namespace ostrel
