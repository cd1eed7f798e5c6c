// Popping Circle's sensor on the stick's tip: it knows whether the tip
// touches the heart (nothing else counts) and, while told to, reports the
// stick leaving the heart as a miss.
#pragma once
#include "platform/engine/engine.h"

namespace ostrel {

class PPControl;

class PPTrigger : public Behaviour<PPTrigger, "PPTrigger"> {
public:
    PPControl* theControl = nullptr;  // scene-set
    Ref<GameObject> heart;            // the one object it senses (scene-set)
    bool checkingExist = false;       // leaving the heart is a miss
    bool contacting = false;          // the tip touches the heart

    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("_CheckingExist", checkingExist);
        f.field("_Contacting", contacting);
        f.refs(heart);
    }
};

}  // namespace ostrel
