// The catch effect: a ring that swells and fades, played from the effect pool.
#pragma once
#include "platform/engine/object.h"

namespace ostrel {

class FTBBurst : public Behaviour<FTBBurst, "FTBBurst"> {
public:
    float seconds = 0.45f;
    float fromScale = 0.6f, toScale = 1.8f;
    void onEnable() override;
};

}  // namespace ostrel
