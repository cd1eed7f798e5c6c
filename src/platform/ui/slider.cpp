/*
 * Turns a pointer position into a value and the value into anchors. Presses and drags both go
 * through follow(), which finds the fraction along the track and hands it to setValue(); that
 * limits the value, moves the fill and handle, and then reports a change.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clone_map.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {

void Slider::awake() { rectOf(&gameObject()); }

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.f;
}

void Slider::setValue(float v, bool notify) {
    // The limits may be given in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // The visuals are updated before the callback, and even when the value is unchanged.
    updateVisuals();
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::updateVisuals() {
    float t = std::clamp(normalizedValue(), 0.f, 1.f);
    if (auto* f = fillRect.get()) {
        f->anchorMin = {0, f->anchorMin.y};
        f->anchorMax = {t, f->anchorMax.y};
    }
    if (auto* h = handleRect.get()) {
        h->anchorMin = {t, h->anchorMin.y};
        h->anchorMax = {t, h->anchorMax.y};
    }
}

void Slider::follow(const PointerEvent& e) {
    if (!interactable || !groupsInteractable(&gameObject())) return;
    // The value runs along the handle's area when there is one, else the slider.
    auto* rt = gameObject().get<RectTransform>();
    if (auto* h = handleRect.get())
        if (GameObject* area = h->gameObject().parent(); area && area->get<RectTransform>())
            rt = area->get<RectTransform>();
    Vec2 p{e.position.x, render::Display::canvasSize().y - e.position.y};
    Vec2 local = rt->canvasMatrix().inverse().apply(p);
    Rect r = rt->rect();
    // A press 50 along a track 200 wide gives 0.25, so 2.5 on a range of 0 to 10, or 3 with whole
    // numbers. A track without width gives the minimum.
    float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.f, 1.f) : 0.f;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(PointerEvent& e) { follow(e); }
void Slider::onDrag(PointerEvent& e) { follow(e); }

}  // namespace ostrel::ui
