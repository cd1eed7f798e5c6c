/*
 * Moves objects with the finger and tells when they lie in a drop zone. TKTrigger tests the
 * centres every frame and writes reachedPlace into the TKDrag; onEndDrag reads that flag to choose
 * between the reached event and the slide home. TKMultiDrag works through two other flags, reading
 * imTouching and writing dragAble. A zone tests nothing until watch has been called, and
 * correctOnes must be filled before that call.
 */
#include "games/puzzle/tricky_quest/tk_drag.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::TrickyQuestUtils {
namespace {

// A pointer position (canvas units, y down) in the canvas space of the
// rect transforms (y up).
Vec2 canvasUp(Vec2 p) { return {p.x, render::Display::canvasSize().y - p.y}; }

Vec2 centreOf(ui::RectTransform* r) {
    render::Rect box = r->rect();
    return r->canvasMatrix().apply({box.x + box.w / 2, box.y + box.h / 2});
}

}  // namespace

// The object's pivot goes under the finger, in its parent's space; with
// hMoveOnly it keeps its height, with vMoveOnly its horizontal place.
void TKDrag::onDrag(ui::PointerEvent& e) {
    if (!dragAble) return;
    ui::RectTransform* r = ui::rectOf(&gameObject());
    Affine2 parent;
    if (!ui::canvasMatrixOf(gameObject().parent(), parent)) return;
    Vec2 pivot = r->canvasMatrix().apply({0, 0});
    // A difference of two points, so only the parent's scale and turn are undone. In a canvas 1000
    // high, a finger at y 300 is at 700; with the pivot at 650 and a parent scaled by 2, the
    // object moves up 25.
    Vec2 move = parent.inverse().applyVector(canvasUp(e.position) - pivot);
    if (hMoveOnly) move.y = 0;
    if (vMoveOnly) move.x = 0;
    r->moveBy(move);
}

void TKDrag::onEndDrag(ui::PointerEvent&) {
    imTouching = false;
    if (reachedPlace) {
        eventReach.raise();
        if (toANewPosi) {
            slideTo(theNewPosi, kSlideToPlace);
            // Locks the placed object, so it cannot be dragged out again.
            dragAble = false;
        }
        return;
    }
    eventNotReach.raise();
    if (backToLast) slideTo(pstToGetBack, kSlideHome);
}

void TKDrag::slideTo(Vec2 anchored, float seconds) {
    ui::RectTransform* r = ui::rectOf(&gameObject());
    // Ends a slide still running, or two would set the position at once.
    tween::kill(&gameObject());
    tween::to(&gameObject(), seconds, [r] { return r->anchoredPosition; }, [r](Vec2 p) { r->setPosition(p); },
              anchored);
}

void TKMultiDrag::update() {
    // An empty group, or one with a lost item, never counts as held.
    bool all = !myItems.empty();
    for (auto& item : myItems)
        if (TKDrag* d = item.get(); !d || !d->imTouching) all = false;
    for (auto& item : myItems)
        if (TKDrag* d = item.get()) d->dragAble = all;
}

void TKMultiDrag::ResetIt() {
    if (!onlyMoveWhenAllTouch) return;
    for (auto& item : myItems)
        if (TKDrag* d = item.get()) d->dragAble = false;
}

void TKTrigger::watch(std::vector<Ref<GameObject>> movers) {
    movers_ = std::move(movers);
    drags_.clear();
    correct_.clear();
    for (auto& m : movers_) {
        GameObject* o = m.get();
        drags_.push_back(o ? o->get<TKDrag>() : nullptr);
        correct_.push_back(std::any_of(correctOnes.begin(), correctOnes.end(),
                                       [o](const Ref<GameObject>& c) { return c.get() == o; }));
    }
    // Everything starts as outside, so an object already in the zone raises its enter event on the
    // first update.
    inside_.assign(movers_.size(), 0);
}

void TKTrigger::update() {
    ui::RectTransform* zone = ui::rectOf(&gameObject());
    for (size_t i = 0; i < movers_.size(); ++i) {
        GameObject* o = movers_[i].get();
        if (!o || !o->activeInHierarchy() || o == &gameObject()) continue;
        bool in = zone->containsCanvasPoint(centreOf(ui::rectOf(o)));
        // Events come only on a crossing, not on each frame spent inside.
        if (in == bool(inside_[i])) continue;
        inside_[i] = in;
        TKDrag* drag = drags_[i];
        if (in && correct_[i]) {
            if (drag) drag->reachedPlace = true;
            evEnterCorrect.raise();
            if (hideReached) o->setActive(false);
        } else if (in) {
            evEnterWrong.raise();
        } else if (correct_[i]) {
            if (drag) drag->reachedPlace = false;
            evExitCorrect.raise();
        } else {
            evExitWrong.raise();
        }
    }
}

}  // namespace ostrel::TrickyQuestUtils
