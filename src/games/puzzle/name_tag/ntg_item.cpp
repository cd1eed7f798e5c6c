/*
 * Moves a dragged tag, works out which cover it is over and settles the drop. Each drag step calls
 * touchCovers, which compares rectangles and keeps myCurrentTARGET up to date; onEndDrag then tags
 * that cover and informs the control, or slides the tag home. A placed tag stays inactive until
 * BackToTray revives it.
 */
#include "games/puzzle/name_tag/ntg_item.h"

#include <algorithm>

#include "games/puzzle/name_tag/ntg_control.h"
#include "games/puzzle/name_tag/ntg_cover.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {
namespace {

// The element's rectangle in canvas space (covers and tags are not turned).
void boundsOf(GameObject* o, Vec2& lo, Vec2& hi) {
    auto c = ui::rectOf(o)->canvasCorners();
    lo = hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

bool overlaps(GameObject* a, GameObject* b) {
    Vec2 alo, ahi, blo, bhi;
    boundsOf(a, alo, ahi);
    boundsOf(b, blo, bhi);
    // Strict comparisons, so rectangles that merely share an edge do not overlap: one ending at x
    // 10 misses one starting at 10.
    return alo.x < bhi.x && blo.x < ahi.x && alo.y < bhi.y && blo.y < ahi.y;
}

}  // namespace

void NTGItem::onBeginDrag(ui::PointerEvent&) {
    // Stops a slide home still under way, which would otherwise pull the tag away from the finger.
    tween::kill(&gameObject());
    over_.fill(false);
}

void NTGItem::onDrag(ui::PointerEvent& e) {
    if (!imActivated) return;
    // Canvas deltas are y down.
    ui::rectOf(&gameObject())->moveBy({e.delta.x, -e.delta.y});
    touchCovers();
}

void NTGItem::touchCovers() {
    for (size_t i = 0; i < covers.size(); ++i) {
        NTGCover* c = covers[i].get();
        bool now = c && c->gameObject().activeInHierarchy() && overlaps(&gameObject(), &c->gameObject());
        // over_ holds the previous step's result, so a cover counts as entered once per visit and
        // not on each move within it.
        bool entered = now && !over_[i];
        over_[i] = now;
        if (entered && imActivated && !c->imTagged) {
            if (NTGCover* before = myCurrentTARGET.get(); before && before != c) before->ChangeMyStatus(0);
            myCurrentTARGET = c;
            c->ChangeMyStatus(1);
        }
    }
    NTGCover* t = myCurrentTARGET.get();
    if (!t) return;
    for (size_t i = 0; i < covers.size(); ++i)
        if (covers[i].get() == t && !over_[i]) {
            // A cover that gained a tag in the meantime keeps it; resetting it here would wipe
            // that tag.
            if (!t->imTagged) t->ChangeMyStatus(0);
            myCurrentTARGET = {};
        }
}

void NTGItem::onEndDrag(ui::PointerEvent&) {
    if (!imActivated) return;
    NTGCover* t = myCurrentTARGET.get();
    myCurrentTARGET = {};
    over_.fill(false);
    // Only a cover without a tag takes this one: a second tag goes home.
    if (t && !t->imTagged) {
        imActivated = false;
        t->ChangeMyStatus(2, myCode);
        gameObject().setActive(false);
        if (NTGControl* c = control.get()) c->OnMoreTagged();
        return;
    }
    ui::RectTransform* rt = ui::rectOf(&gameObject());
    // imActivated stays true, so the tag can be picked up again in mid-slide.
    tween::to(&gameObject(), kSlideHome, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->setPosition(v); },
              myOriPosstion);
}

void NTGItem::BackToTray() {
    tween::kill(&gameObject());
    imActivated = true;
    myCurrentTARGET = {};
    over_.fill(false);
    ui::rectOf(&gameObject())->setPosition(myOriPosstion);
    gameObject().setActive(true);
}

}  // namespace ostrel
