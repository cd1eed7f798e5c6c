// Tricky Quest blocks for dragging: an object the player drags with one
// finger, a group of objects that move only while every one of them is
// held (several fingers), and a drop zone.
#pragma once
#include <vector>

#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/engine/engine.h"
#include "platform/ui/pointer.h"

namespace ostrel::TrickyQuestUtils {

class TKDrag : public Behaviour<TKDrag, "TKDrag">, public ui::DragHandler {
public:
    bool dragAble = true;
    bool backToLast = true;
    bool hMoveOnly = false, vMoveOnly = false;
    bool toANewPosi = false;
    Vec2 theNewPosi;    // anchored position (canvas units, y up) it slides to once placed
    Vec2 pstToGetBack;  // anchored home position
    bool reachedPlace = false;  // set by a drop zone
    bool imTouching = false;
    TKEvent eventReach, eventNotReach;

    static constexpr float kSlideToPlace = 0.5f;  // seconds
    static constexpr float kSlideHome = 0.2f;     // seconds

    void ChangeDragable(bool abl) { dragAble = abl; }

    // The drag starts at the press, so a finger held still already counts
    // as touching (several fingers wait for each other).
    bool useDragThreshold() const override { return false; }
    void onBeginDrag(ui::PointerEvent&) override { imTouching = true; }
    void onDrag(ui::PointerEvent& e) override;
    void onEndDrag(ui::PointerEvent&) override;

    template <class F>
    void fields(F& f) {
        f.field("dragAble", dragAble);
        f.field("reachedPlace", reachedPlace);
        f.field("imTouching", imTouching);
    }

private:
    void slideTo(Vec2 anchored, float seconds);
};

class TKMultiDrag : public Behaviour<TKMultiDrag, "TKMultiDrag"> {
public:
    std::vector<Ref<TKDrag>> myItems;
    bool onlyMoveWhenAllTouch = true;

    // Every frame: all items draggable while all are held, else none.
    void update() override;
    void ResetIt();

    template <class F>
    void fields(F& f) {
        f.field("onlyMoveWhenAllTouch", onlyMoveWhenAllTouch);
        f.refs(myItems);
    }
};

// A drop zone. The level's draggable objects are the things that can enter
// it; one enters when its centre comes inside the zone's rectangle. A
// hidden object neither enters nor leaves.
class TKTrigger : public Behaviour<TKTrigger, "TKTrigger"> {
public:
    std::vector<Ref<GameObject>> correctOnes;
    bool hideReached = false;
    TKEvent evEnterCorrect, evEnterWrong, evExitCorrect, evExitWrong;

    // Set-up: the objects that can enter (each with its TKDrag, if any).
    void watch(std::vector<Ref<GameObject>> movers);
    void update() override;

    template <class F>
    void fields(F& f) {
        f.field("hideReached", hideReached);
        f.refs(correctOnes, movers_);
    }

private:
    std::vector<Ref<GameObject>> movers_;
    std::vector<TKDrag*> drags_;
    std::vector<char> correct_, inside_;
};

}  // namespace ostrel::TrickyQuestUtils
