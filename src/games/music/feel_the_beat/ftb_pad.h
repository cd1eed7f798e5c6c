// The drag surface over the play area: the ship follows the finger's x;
// the first drag starts the song.
#pragma once
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel {

class FTBPlay;

class FTBPad : public Behaviour<FTBPad>, public ui::DragHandler {
public:
    Ref<GameObject> SHIPtransform;
    Ref<FTBPlay> pControl;
    bool dragAble = true;
    bool waitingForStart = true;

    void awake() override;
    bool useDragThreshold() const override { return false; }
    void onBeginDrag(ui::PointerEvent& e) override;
    void onDrag(ui::PointerEvent& e) override;
    // Moves the ship under a canvas point (top-left origin, y down).
    void follow(Vec2 canvasPoint);

    void remap(CloneMap& m) override { m.remap(SHIPtransform); }
    const char* typeName() const override { return "FTBPad"; }
};

}  // namespace ostrel
