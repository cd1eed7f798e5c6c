// Invokes _TriggerEvent when its slider's value lands exactly on
// theValToAction; a value passed over between two changes does not count.
#pragma once
#include "core/widgets/event.h"
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/slider.h"

namespace ostrel {

class LiteSlider : public Behaviour<LiteSlider, "LiteSlider"> {
public:
    Ref<ui::Slider> theSlide;
    float theValToAction = 0;
    Event triggerEvent;

    void awake() override { bound_ = false; }  // copies listen to their own slider
    // Listens to the slider's changes (keeping any listener it had).
    void start() override;
    void ValChangeListener();

    template <class F>
    void fields(F& f) {
        f.refs(theSlide);
    }

private:
    bool bound_ = false;
};

}  // namespace ostrel
