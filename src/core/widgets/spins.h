// Per-frame spins (degrees a frame, not a second, positive counter-clockwise):
// LiteRotate turns its own rectangle, OBJRotate its object, LiteUIRotate a
// rectangle after the frame's other updates.
#pragma once
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

class LiteRotate : public Behaviour<LiteRotate, "LiteRotate"> {
public:
    bool keepMoving = false;
    float theAng = -10;
    Ref<ui::RectTransform> myRect;  // default: this object's own transform

    void awake() override;
    void update() override;

    template <class F>
    void fields(F& f) {
        f.refs(myRect);
    }
};

class LiteUIRotate : public Behaviour<LiteUIRotate, "LiteUIRotate"> {
public:
    bool keepRotating = true;
    float theAng = 3;
    Ref<ui::RectTransform> theRect;

    void lateUpdate() override;

    template <class F>
    void fields(F& f) {
        f.refs(theRect);
    }
};

class OBJRotate : public Behaviour<OBJRotate, "OBJRotate"> {
public:
    bool keepRotating = true;
    float theAng = 3;

    void update() override;
};

}  // namespace ostrel
