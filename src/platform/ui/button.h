// A button fires onClick when a press that began on it is released over it
// (as phone interfaces do); it tints its target graphic while pressed or
// disabled. Not interactable (itself or through a group): it still catches
// taps but does nothing.
#pragma once
#include <functional>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel::ui {

class Graphic;

class Button : public Behaviour<Button, "Button">, public PointerHandler {
public:
    std::function<void()> onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the graphic on the button's object
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.82f, 0.82f, 0.86f, 1};
    Color disabledTint{1, 1, 1, 1};
    float disabledWashOut = 0.8f;  // how far a disabled button turns pale grey

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;
    bool isInteractable() const;
    bool pressed() const { return pressed_; }
    // Runs onClick as a click would (when interactable).
    void click();

    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;
    void onPointerClick(PointerEvent&) override;

    template <class F>
    void fields(F& f) {
        f.refs(targetGraphic);
    }

private:
    void applyTint();
    bool pressed_ = false;
    // The state last drawn: a frame in which it has not changed touches
    // nothing (no search of the children).
    bool tinted_ = false, tintedOff_ = false, tintedPressed_ = false;
};

}  // namespace ostrel::ui
