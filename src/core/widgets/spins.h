// Per-frame spins (degrees a frame, not a second, positive counter-clockwise):
// LiteRotate turns its own rectangle, OBJRotate its object, LiteUIRotate a
// rectangle after the frame's other updates.
#pragma once
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

class LiteRotate : public Behaviour<LiteRotate> {
public:
    bool _KeepMoving = false;
    float theAng = -10;
    Ref<ui::RectTransform> myRect;  // default: this object's own transform

    void awake() override;
    void update() override;
    void remap(CloneMap& m) override { m.remap(myRect); }
    const char* typeName() const override { return "LiteRotate"; }
};

class LiteUIRotate : public Behaviour<LiteUIRotate> {
public:
    bool keepRotating = true;
    float theAng = 3;
    Ref<ui::RectTransform> theRect;

    void lateUpdate() override;
    void remap(CloneMap& m) override { m.remap(theRect); }
    const char* typeName() const override { return "LiteUIRotate"; }
};

class OBJRotate : public Behaviour<OBJRotate> {
public:
    bool keepRotating = true;
    float theAng = 3;

    void update() override;
    const char* typeName() const override { return "OBJRotate"; }
};

}  // namespace ostrel
