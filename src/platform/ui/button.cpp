/*
 * Turns pointer events into onClick calls and keeps the button's look in step with its state.
 * Pointer handlers set pressed_ and repaint at once through applyTint, while lateUpdate compares
 * with the state last painted to catch changes to interactable or an enclosing group.
 */
#include "platform/ui/button.h"

#include "platform/engine/clone_map.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel::ui {

void Button::awake() {
    rectOf(&gameObject());
    if (!targetGraphic) targetGraphic = gameObject().get<Graphic>();
}

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupsInteractable(&gameObject());
}

void Button::applyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) g = gameObject().get<Graphic>();
    if (!g) return;
    bool off = !isInteractable();
    // Reached only when a graphic was found; until then lateUpdate tries again every frame.
    tinted_ = true;
    tintedOff_ = off;
    tintedPressed_ = pressed_;
    g->stateTint = off ? disabledTint : pressed_ ? pressedTint : normalTint;
    // Labels get 0.6 of this amount: 0.8 here means 0.48 on the text.
    g->washOut = off ? disabledWashOut : 0;
    // The label fades with the button.
    for (auto* t : gameObject().getAllInChildren<Graphic>())
        if (t != g && dynamic_cast<Text*>(t)) t->washOut = off ? disabledWashOut * 0.6f : 0;
}

void Button::lateUpdate() {
    if (tinted_ && tintedOff_ == !isInteractable() && tintedPressed_ == pressed_) return;
    applyTint();
}

void Button::onDisable() {
    pressed_ = false;
    applyTint();
    tinted_ = false;  // drawn again when shown: its labels may have changed meanwhile
}

void Button::click() {
    if (isInteractable() && onClick) {
        auto fn = onClick;  // the handler may replace or destroy the button
        fn();
    }
}

void Button::onPointerDown(PointerEvent&) {
    pressed_ = isInteractable();
    applyTint();
}

void Button::onPointerUp(PointerEvent&) {
    pressed_ = false;
    applyTint();
}

// click() checks isInteractable again, so a button disabled during the press does not fire.
void Button::onPointerClick(PointerEvent&) { click(); }

}  // namespace ostrel::ui
