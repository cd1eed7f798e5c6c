// Placement of a UI element inside its parent's rectangle, as phone UI kits
// do it: anchors (fractions of the parent's rectangle), a pivot (fraction of
// the element), an anchored position (the pivot's offset from the anchor
// point) and a size delta (size beyond the anchors' span). Units are canvas
// units with y up; rotation and scale come from the object's transform, so
// UI elements turn and grow like any object.
//
// The layout pass writes the object's local position from these fields once
// a frame. Setting transform().localPosition in between (tweens, games)
// places the pivot relative to the parent's pivot, and the anchored position
// is taken from there.
#pragma once
#include <array>

#include "platform/engine/component.h"
#include "platform/render/geometry.h"

namespace ostrel::ui {

using render::Rect;

class RectTransform : public Behaviour<RectTransform, "RectTransform"> {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // canvas units, y up
    Vec2 sizeDelta{100, 100};  // canvas units

    // Fluent setters.
    RectTransform& setAnchors(Vec2 min, Vec2 max);
    RectTransform& setAnchor(Vec2 both) { return setAnchors(both, both); }
    RectTransform& setPivot(Vec2 p);
    RectTransform& setPosition(Vec2 anchored);
    RectTransform& setSize(Vec2 size);  // the size it will have at the current anchors
    RectTransform& setSizeDelta(Vec2 d);  // size beyond the anchors' span (stretched elements)
    RectTransform& setWidth(float w);
    RectTransform& setHeight(float h);
    // Fills the parent, inset by margins.
    RectTransform& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    Vec2 size() const;    // current size, canvas units
    Rect rect() const;    // local rectangle, the pivot at the origin
    Vec2 parentSize() const;

    // Local space to canvas space (y up, origin at the canvas's lower left).
    Affine2 canvasMatrix() const;
    std::array<Vec2, 4> canvasCorners() const;
    bool containsCanvasPoint(Vec2 canvasPoint) const;  // y up

    // Moves the element now (anchored and local position together).
    void moveBy(Vec2 delta);
    // Layout pass: writes the local position from the anchors.
    void place();

private:
    Vec2 lastWritten_;
};

// The element's rect transform, added when it has none.
RectTransform* rectOf(GameObject* o);
// Local space of any object under a canvas to canvas space; false when the
// object is under no canvas.
bool canvasMatrixOf(const GameObject* o, Affine2& out);

}  // namespace ostrel::ui
