// One planet of the chain: it spins while the ball sits on it, and parks a
// ball that reaches it (or ends the game when it is a skull planet).
#pragma once
#include <memory>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class AG_Control;

class AG_Planet : public Behaviour<AG_Planet, "AG_Planet"> {
public:
    Ref<AG_Control> aControl;               // set when the pool is created
    bool imActive = false;                  // spinning: the ball sits on it
    Ref<render::SpriteRenderer> mem;       // the member picture
    Ref<render::SpriteRenderer> arrow;     // shows the launch direction
    Ref<GameObject> skull;                 // shown on a deadly planet
    float rAngle = 0;                       // degrees per second, + counter-clockwise
    bool deadZone = false;
    void update() override;
    void onTriggerEnter(GameObject& other) override;

    void SetThisUp(Color TheCL, float theAG, std::shared_ptr<render::Sprite> theMem, bool imDead);
    Task GetTheBall(GameObject* ball);

    template <class F>
    void fields(F& f) {
        f.computed("position", [this] { return arcade::fieldText(transform().localPosition); });
        f.field("imActive", imActive);
        f.field("rAngle", rAngle);
        f.field("deadZone", deadZone);
        f.refs(aControl, mem, arrow, skull);
    }
};

}  // namespace ostrel
