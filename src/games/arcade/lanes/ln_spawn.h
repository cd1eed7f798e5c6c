// The obstacles of Lanes: a pool of 50 made once, twenty of them in play,
// ten stacked above each lane pair with random gaps. An obstacle that has
// passed below the view's height and is out of sight hands over to a new one
// on top of its pair's stack and hides, so the pool never runs dry.
//
// The gaps narrow as the game goes on: every fourth obstacle of a pair that
// leaves play advances that pair's count `otCount`, and the count picks the
// row of the gap table.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class LNControl;
class LN_RoadControl;

class LN_Spawn : public Behaviour<LN_Spawn, "LN_Spawn"> {
public:
    Ref<LNControl> lControl;              // scene-set
    Ref<GameObject> prf;                  // obstacle template (scene-set)
    Ref<GameObject> container;            // parent of the obstacles (scene-set)
    std::vector<Ref<GameObject>> oPool;   // made on the first set-up
    int32_t amount = 50;
    std::array<int32_t, 2> otCount{0, 0};      // per lane code: 0 the left pair, 1 the right
    std::array<float, 2> lastObtac{6, 6};      // height of the top obstacle of each pair
    Ref<LN_RoadControl> rControlR, rControlL;  // the road strips (scene-set)

    void letSetUp(bool preload);
    void aObtacToLane(int32_t laneCode);
    void reuseAnOb(int32_t lcode) { aObtacToLane(lcode); }
    // An obstacle of the pair has left play (it has already been replaced).
    void passed(int32_t laneCode);

    template <class F>
    void fields(F& f) {
        f.field("amount", amount);
        f.computed("otCount", [this] { return pairText(otCount[0], otCount[1]); });
        f.computed("lastObtac", [this] { return pairText(lastObtac[0], lastObtac[1]); });
        f.computed("inPlay", [this] { return std::to_string(inPlay()); });
        f.refs(lControl, prf, container, oPool, rControlR, rControlL);
    }

private:
    static std::string pairText(float a, float b);
    int inPlay() const;
    std::array<int32_t, 2> passed_{0, 0};
};

// One obstacle: tagged "Obstac" when it is made; while shown, it leaves play
// once it is below the view's height and seen by no camera.
class LNObtac : public Behaviour<LNObtac, "LNObtac"> {
public:
    std::string theTag = "Obstac";
    Ref<LN_Spawn> lControl;                 // set when the pool is made
    Ref<render::SpriteRenderer> look;       // what a camera must see (scene-set on the template)
    Ref<GameObject> theCam;                 // set when the pool is made

    void setTheTag();
    void update() override;

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return positionText(); });
        f.refs(lControl, look, theCam);
    }

private:
    std::string positionText() const;
};

}  // namespace ostrel
