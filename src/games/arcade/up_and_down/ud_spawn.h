// The monster pool: seven monsters made once, monster k keeping the row at
// height 0.8 k - 3.2, launched one at a time from a side of the view while
// launching runs; every fifth launch comes sooner and faster.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

namespace ostrel {

class UDControl;

class UDSpawn : public Behaviour<UDSpawn, "UDSpawn"> {
public:
    static constexpr int kMonsters = 7;
    static constexpr float stepBase = 1;      // seconds between the first launches
    static constexpr float speedBase = 3.2f;  // the first monsters' speed
    static constexpr float minStep = 0.5f, maxSpeed = 6;
    static constexpr float startX = 3.8f;     // just outside the view's sides

    Ref<UDControl> uControl;          // scene-set
    Ref<GameObject> monsterPrefab;    // "_MonsterPrefab" (scene-set)
    Ref<GameObject> container;        // "_Container" (scene-set)
    std::array<Ref<GameObject>, kMonsters> mtPool;
    std::vector<Color> tints;         // one per row (scene-set)
    int32_t spCount = 0;              // launches since set-up
    float timeStep = stepBase;
    float mtSpeed = speedBase;
    std::vector<int> rdArray;         // pool indices, shuffled before each launch
    bool wePlaying = false;

    void PrepareEnemies(bool firstTime);
    Task SpawnTheEnemies();
    void CallStart();
    void CallStop();
    // One launch now: the first hidden monster in a fresh shuffle leaves
    // its side of the view (none when all seven are out).
    void launchOne();
    static float rowHeight(int k) { return 0.8f * float(k) - 3.2f; }

    template <class F>
    void fields(F& f) {
        f.field("spCount", spCount);
        f.field("timeStep", timeStep);
        f.field("mtSpeed", mtSpeed);
        f.field("wePlaying", wePlaying);
        f.refs(uControl, monsterPrefab, container, mtPool);
    }

private:
    SequenceId launching_ = 0;
};

}  // namespace ostrel
