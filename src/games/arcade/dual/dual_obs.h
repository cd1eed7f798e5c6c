// One obstacle of Dual: still or spinning; while in play it watches for
// passing below the view, then hands over to the next and hides. The
// obstacle and each of its parts are named "DualObstacle", the name that kills.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

namespace ostrel {

enum class obType : int32_t { NoMove = 0, Rotate = 1 };
const char* nameOf(obType t);

class DualSpawn;

class DualObs : public Behaviour<DualObs, "DualObs"> {
public:
    obType myType = obType::NoMove;
    float rta = 0;        // degrees per second, + counter-clockwise
    float myHeight = 1;   // vertical size, world units
    std::string theName = "DualObstacle";
    bool checkingOut = false;
    Ref<DualSpawn> spawnControl;

    void update() override;
    void setTheName();
    void ChangeTheColor(Color theCol);

    template <class F>
    void fields(F& f) {
        f.field("myType", myType);
        f.field("rta", rta);
        f.field("myHeight", myHeight);
        f.field("checkingOut", checkingOut);
        f.refs(spawnControl);
    }
};

}  // namespace ostrel
