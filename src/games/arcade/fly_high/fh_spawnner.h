// The turret pool of Fly High: 30 turrets made once, stacked up both sides
// of the corridor from height 5, and each turret that leaves through the
// bottom of the view is put on top of the stack, ever closer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace ostrel {

class FHControl;

class FHSpawnner : public Behaviour<FHSpawnner, "FHSpawnner"> {
public:
    Ref<FHControl> theControl;             // scene-set
    std::vector<Ref<GameObject>> ePool;   // the turrets
    Ref<GameObject> prfEnemy;             // turret template (scene-set)
    Ref<GameObject> ctnEnemy;             // parent of the turrets (scene-set)
    std::string eName = "ENEMY";
    std::string eBullet = "BULLET";
    int32_t numbOfPool = 30;
    float firstYForEnemy = 5;              // local height of the first turret
    float currentYForEnemy = 0;            // local height of the next placement
    float distanceForEnemy = 2;            // vertical spacing
    std::vector<Color> clForEnemies;      // turret tints (scene-set, non-empty)
    int32_t arrangeCount = 0;              // placements since set-up

    static constexpr int kFirstNumber = 10;  // turret k is "ENEMY" + (k + 10)

    void CallSetup();
    void LetPrepareForStart();
    GameObject* RespawnMe(GameObject* theOne);

    template <class F>
    void fields(F& f) {
        f.field("currentYForEnemy", currentYForEnemy);
        f.field("distanceForEnemy", distanceForEnemy);
        f.field("arrangeCount", arrangeCount);
        f.refs(theControl, ePool, prfEnemy, ctnEnemy);
    }
};

}  // namespace ostrel
