// The trigger areas at the edges of the view. A group entering the top one
// comes into play; obstacles are done when they leave a second wall; a
// group whose box leaves the bottom one is replaced.
#pragma once
#include <cstdint>

#include "platform/engine/engine.h"

namespace ostrel {

class GDAControl;

enum class WallType : int32_t { Top = 0, Bottom = 1, Side = 2 };
const char* nameOf(WallType t);

class GDAWall : public Behaviour<GDAWall, "GDAWall"> {
public:
    Ref<GDAControl> gplayControl;  // scene-set
    WallType myType = WallType::Side;

    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("myType", myType);
        f.refs(gplayControl);
    }
};

}  // namespace ostrel
