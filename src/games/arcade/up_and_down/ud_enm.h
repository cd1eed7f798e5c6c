// A monster: crosses its row sideways at its own speed while it moves, and
// ends the game when the character touches it.
#pragma once
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class UDControl;

class UDEnm : public Behaviour<UDEnm, "UDEnm"> {
public:
    Ref<UDControl> uControl;             // set when the pool is made
    Ref<render::SpriteRenderer> body;    // tinted per row (template-set)
    bool movingE = false;
    bool toLeft = true;
    float mSpeed = 0;

    // Sets the heading and starts it at a speed drawn over [theSpeed - 0.2, theSpeed + 0.2].
    void SetUpMove(bool tl, float theSpeed);
    void update() override;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("movingE", movingE);
        f.field("toLeft", toLeft);
        f.field("mSpeed", mSpeed);
        f.refs(uControl, body);
    }
};

}  // namespace ostrel
