// The planet pool of Angle Jump: 25 planets created once, laid out upward
// from (0, -2), and each planet that falls behind is dressed anew and put on
// top of the chain, harder as the chain grows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/texture.h"

namespace ostrel {

class AG_Control;

class AG_Spawnner : public Behaviour<AG_Spawnner, "AG_Spawnner"> {
public:
    Ref<AG_Control> aControl;                                   // scene-set
    Ref<GameObject> container;                                 // parent of all planets (scene-set)
    Ref<GameObject> thePRF;                                    // planet template (scene-set)
    std::vector<Color> plColor;                                 // tints (scene-set, non-empty)
    std::vector<std::shared_ptr<render::Sprite>> memberImage;  // member pictures (scene-set, non-empty)
    std::vector<Ref<GameObject>> allPlanet;                    // the pool
    float lastY = 0;       // height of the planet placed last
    int32_t spCount = 0;   // planets placed since this set-up began
    bool firstSetup = true;
    static constexpr int32_t poolAmount = 25;
    std::string plnName = "Planet";
    void LetSetUp();
    void ReuseThisPlanet(GameObject* thePL);
    Color ARandomColorForMe();
    std::shared_ptr<render::Sprite> ARandomMember();

    template <class F>
    void fields(F& f) {
        f.field("lastY", lastY);
        f.field("spCount", spCount);
        f.field("firstSetup", firstSetup);
        f.field("planetsCreated", planetsCreated_);
        f.refs(aControl, container, thePRF, allPlanet);
    }

private:
    int planetsCreated_ = 0;  // published: the pool is made once per scene
};

}  // namespace ostrel
