// The target dispenser: counts the hits and dresses the next target,
// smaller, higher and faster with each hit.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"

namespace ostrel {

class CupidControl;
class CupidTarget;

class CupidSpawn : public Behaviour<CupidSpawn, "CupidSpawn"> {
public:
    Ref<CupidControl> cControl;                           // (scene-set)
    std::vector<std::shared_ptr<render::Sprite>> mbImage;  // member pictures (scene-set, non-empty)
    Ref<GameObject> character;   // "_Character", the target (scene-set)
    Ref<GameObject> container;   // "_Container": its height is the path's (scene-set)
    int32_t spCount = 0;         // hits so far: the score
    float maxMoveSpeed = 12;
    float firstMoveSpeed = 5;

    void CallReset();
    void CallNextMember();

    template <class F>
    void fields(F& f) {
        f.field("spCount", spCount);
        f.refs(character, container);
    }
};

}  // namespace ostrel
