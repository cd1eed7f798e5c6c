// Pointer events for UI elements and world objects. A component that mixes
// in PointerHandler (or DragHandler) receives the presses and drags that
// start on its object or on a child of it:
//
//   class Piece : public Behaviour<Piece, "Piece">, public ui::DragHandler {
//       void onDrag(ui::PointerEvent& e) override { ... e.worldPosition() ... }
//   };
//
// World objects take part through their sprite renderers (or a world picker
// that another module adds, such as colliders).
#pragma once
#include <functional>

#include "platform/engine/types.h"

namespace ostrel {
class GameObject;
}

namespace ostrel::ui {

struct PointerEvent {
    int finger = 0;
    Vec2 position;       // canvas units, top-left origin, y down
    Vec2 delta;          // since the last event of this finger
    Vec2 pressPosition;
    GameObject* target = nullptr;  // the object whose handler is called
    bool dragging = false;
    // The position in the world through the main camera (z = 0).
    Vec3 worldPosition() const;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool handlesPress() const { return true; }  // down, up, click
    virtual bool handlesDrag() const { return false; }  // begin drag, drag, end drag
    virtual bool useDragThreshold() const { return true; }
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    // Released over the same object it was pressed on, without a drag between.
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
};

class DragHandler : public PointerHandler {
public:
    bool handlesDrag() const override { return true; }
};

// Distance a pointer travels before a drag begins, canvas units.
constexpr float kDragThreshold = 10;

// Adds a picker for world objects under a world point (nearest first); the
// UI asks pickers after its own elements and the sprite renderers.
void addWorldPicker(std::function<GameObject*(Vec2 worldPoint)> picker);

// Routes this frame's input to the elements (the input hook calls it).
void routeInput();
// The object a press at a canvas point would hit: a UI raycast target, or
// a world object with a handler. y down.
GameObject* pick(Vec2 canvasPoint);

}  // namespace ostrel::ui
