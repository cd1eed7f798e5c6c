// The instructions' demonstration: a finger slides left and right under a
// small wheel, which turns a quarter turn with it, for as long as the
// instructions show.
#pragma once
#include "platform/engine/engine.h"

namespace ostrel {

class PWPregame : public Behaviour<PWPregame, "PWPregame"> {
public:
    Ref<GameObject> theHand;   // a screen-space finger (scene-set)
    Ref<GameObject> theWheel;  // the demonstration wheel (scene-set)
    float showTime = 0.8f;     // seconds a slide takes

    void onEnable() override;
    Task moveTheHand(bool toLeft);

    template <class F>
    void fields(F& f) {
        f.field("showTime", showTime);
        f.refs(theHand, theWheel);
    }
};

}  // namespace ostrel
