// The Double Play stage where a character dodges drops falling in three
// lanes: lasting to the end of the countdown wins, a drop hit loses. The
// character slides between lanes at a constant speed; each drop's trigger
// area reports the character.
#pragma once
#include <vector>

#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"

namespace ostrel::DoublePlay {

class DPLSRain : public Behaviour<DPLSRain, "DPLSRain"> {
public:
    static constexpr int kDrops = 20;
    static constexpr float kLane = 100;
    static constexpr float kFirstHeight = 200, kHeightStep = 150;
    Ref<DPLGame> myManager;
    Ref<GameObject> dPosi;      // "_DPosi", the character ("Character")
    Ref<GameObject> rainGroup;  // "_RainGroup"
    Ref<GameObject> tPrefab;    // "_TPrefab", one drop
    std::vector<Ref<GameObject>> drops;
    float movingSpeed = 120;  // the drops, units per second
    float duraMove = 0.3f;    // seconds of a slide to the next lane
    bool isRunning = false;
    bool canMove = false;

    // Makes the drops from the template (once, when the scene is set up).
    void MakeDrops();
    void LetStart();
    void ClickMove(bool toRight);
    void HitByDrop();
    void StopPlay();
    void update() override;
    float characterX() const;

    template <class F>
    void fields(F& f) {
        f.field("isRunning", isRunning);
        f.field("canMove", canMove);
        f.computed("characterX", [this] { return std::to_string(characterX()); });
        f.refs(myManager, dPosi, rainGroup, tPrefab, drops);
    }

private:
    bool sliding_ = false;
    float slideFrom_ = 0, slideTo_ = 0;
    double slideStart_ = 0;
};

// A drop's trigger area: the object named "Character" ends the run.
class DPLSRTrigger : public Behaviour<DPLSRTrigger, "DPLSRTrigger"> {
public:
    Ref<DPLSRain> stage;
    bool imADrop = true;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("imADrop", imADrop);
        f.refs(stage);
    }
};

}  // namespace ostrel::DoublePlay
