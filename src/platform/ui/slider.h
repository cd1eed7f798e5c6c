// A slider: a value between min and max chosen by pressing or dragging along
// the element (left to right, in its own rotated frame). The fill and the
// handle follow the value.
#pragma once
#include <functional>

#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel::ui {

class RectTransform;

class Slider : public Behaviour<Slider, "Slider">, public PointerHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    Ref<RectTransform> fillRect;    // stretched from the left to the value
    Ref<RectTransform> handleRect;  // centred on the value

    void awake() override;
    float value() const { return value_; }
    float normalizedValue() const;
    // Sets the value (clamped, rounded for whole numbers); notify calls onValueChanged on a change.
    void setValue(float v, bool notify = true);

    bool handlesDrag() const override { return true; }
    bool useDragThreshold() const override { return false; }
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;

    template <class F>
    void fields(F& f) {
        f.refs(fillRect, handleRect);
    }

private:
    void follow(const PointerEvent& e);
    void updateVisuals();
    float value_ = 0;
};

}  // namespace ostrel::ui
