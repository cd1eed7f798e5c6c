// A scroll view shows a part of its content (a child rect, usually with a
// fitting layout) inside its own rectangle, which clips it. Dragging moves
// the content, which keeps moving a little after release; the content never
// leaves a gap at either end.
#pragma once
#include "platform/engine/object.h"
#include "platform/render/geometry.h"
#include "platform/ui/pointer.h"

namespace ostrel::ui {

class RectTransform;
using render::Rect;

class ScrollView : public Behaviour<ScrollView, "ScrollView">, public PointerHandler {
public:
    Ref<RectTransform> content;
    bool vertical = true, horizontal = false;
    bool clip = true;            // adds a mask on this element
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    void awake() override;
    void update() override;
    // 1 = top (or left end), 0 = bottom (right end).
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v);
    // Scrolls so the object's rectangle is inside the view. False when it is
    // not inside the content.
    bool scrollTo(GameObject* target);
    // Keeps the content over the view (after the content changed size).
    void clamp();

    bool handlesPress() const override { return false; }
    bool handlesDrag() const override { return true; }
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;

    template <class F>
    void fields(F& f) {
        f.refs(content);
    }

private:
    Rect contentBounds();            // content's box in this element's space
    void moveContent(Vec2 viewDelta);  // in this element's space
    Vec2 velocity_;
    bool dragging_ = false;
    bool movedThisFrame_ = false;
};

}  // namespace ostrel::ui
