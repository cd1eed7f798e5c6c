// The drag surface over the play area: the ship follows the finger's x;
// the first drag starts the song.
#pragma once
#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel {

class FTBPlay;

class FTBPad : public Behaviour<FTBPad, "FTBPad">, public ui::DragHandler {
public:
    Ref<GameObject> SHIPtransform;
    Ref<FTBPlay> pControl;
    bool dragAble = true;
    bool waitingForStart = true;
    bool useDragThreshold() const override { return false; }
    void onBeginDrag(ui::PointerEvent& e) override;
    void onDrag(ui::PointerEvent& e) override;
    // Moves the ship under a canvas point (top-left origin, y down).
    void follow(Vec2 canvasPoint);

    template <class F>
    void fields(F& f) {
        f.field("dragAble", dragAble);
        f.field("waitingForStart", waitingForStart);
        f.refs(pControl, SHIPtransform);
    }
};

}  // namespace ostrel
