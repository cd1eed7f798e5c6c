/*
 * Adds a listener behind whatever handler the slider already has.
 */
#include "core/widgets/lite_slider.h"

namespace ostrel {

void LiteSlider::start() {
    ui::Slider* s = theSlide.get();
    // Without bound_, a second start would wrap this listener again and invoke the event twice per
    // change.
    if (!s || bound_) return;
    bound_ = true;
    Ref<LiteSlider> self(this);
    auto before = s->onValueChanged;
    s->onValueChanged = [self, before](float v) {
        if (before) before(v);
        if (LiteSlider* me = self.get()) me->ValChangeListener();
    };
}

void LiteSlider::ValChangeListener() {
    ui::Slider* s = theSlide.get();
    if (s && s->value() == theValToAction) triggerEvent.invoke();
}

}  // namespace ostrel
