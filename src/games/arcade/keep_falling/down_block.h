// A pad of Keep Falling and the recycling area above the view.
//
// DownBlockTrigger, on each pad: the first body that touches the pad since
// it was placed marks it counted, and scores when that body is the ball.
// Its extra piece (`myPlus`), shown by chance deeper down, is a small
// springy bump on the pad's top that kicks the ball up as it rolls over.
//
// DownBlockBar, a trigger area above the view: a pad that enters it has
// scrolled out of sight and goes to the bottom of the chain.
#pragma once
#include <cstdint>
#include <vector>

#include "games/arcade/frame/panels.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class DownControl;

class DownBlockTrigger : public Behaviour<DownBlockTrigger, "DownBlockTrigger"> {
public:
    Ref<DownControl> dControl;                             // set when the pool is made
    bool counted = false;                                  // touched once since it was placed
    Ref<GameObject> myPlus;                                // the bump (on the template)
    std::vector<Ref<render::SpriteRenderer>> myCLObjects;  // tinted with the pad's colour (on the template)

    void ChangeMyColors(Color theCOL);
    void ShouldIHavePlus(int32_t percent);
    void onCollisionEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("_Counted", counted);
        f.computed("localAngle", [this] { return arcade::fieldNumber(transform().localRotation); });
        f.computed("hasPlus", [this] { return std::string(myPlus && myPlus->activeSelf() ? "true" : "false"); });
        f.refs(dControl, myPlus, myCLObjects);
    }
};

class DownBlockBar : public Behaviour<DownBlockBar, "DownBlockBar"> {
public:
    Ref<DownControl> dControl;  // scene-set
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(dControl);
    }
};

}  // namespace ostrel
