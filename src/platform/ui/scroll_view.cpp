/*
 * Scrolls by moving the content's rect transform, never the view. Everything is measured in the
 * view's own space with y up: contentBounds() brings the content there, and moveContent() takes a
 * shift back into the space of the content's parent. Drags, jumps and the glide after release all
 * go through moveContent(). clamp() closes gaps at the ends, and velocity_ carries the speed from
 * onDrag() to update().
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/clone_map.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {

void ScrollView::awake() {
    rectOf(&gameObject());
    if (clip && !gameObject().get<Mask>()) gameObject().add<Mask>();
}

// The corners go through canvas space, so scale and rotation between the two elements are
// accounted for. The result is the upright box around them, which is larger than the content if
// that is turned.
Rect ScrollView::contentBounds() {
    auto* c = content.get();
    if (!c) return {};
    Affine2 toView = gameObject().get<RectTransform>()->canvasMatrix().inverse() * c->canvasMatrix();
    auto pts = render::corners(toView, c->rect());
    Vec2 mn = pts[0], mx = pts[0];
    for (auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

void ScrollView::moveContent(Vec2 d) {
    auto* c = content.get();
    if (!c) return;
    // From this element's space into the space the content is placed in.
    GameObject* parent = c->gameObject().parent();
    // The shift is a displacement, not a point, hence applyVector(). If the content's parent is
    // drawn at twice the view's scale, a shift of 10 becomes 5 there.
    Affine2 viewM = gameObject().get<RectTransform>()->canvasMatrix();
    Affine2 parentM;
    if (!parent || !canvasMatrixOf(parent, parentM)) return;
    Vec2 inParent = parentM.inverse().applyVector(viewM.applyVector(d));
    c->moveBy(inParent);
}

// At most one correction is made per axis. With the view from -100 to 100 and tall content whose
// top is at 80, d.y is 20. Stopping the speed on a corrected axis ends a glide at the edge without
// halting the other axis.
void ScrollView::clamp() {
    if (!content.get()) return;
    Rect view = gameObject().get<RectTransform>()->rect();
    Rect b = contentBounds();
    Vec2 d{0, 0};
    if (vertical) {
        if (b.h <= view.h) d.y = view.yMax() - b.yMax();  // short content sits at the top
        else if (b.yMax() < view.yMax()) d.y = view.yMax() - b.yMax();
        else if (b.y > view.y) d.y = view.y - b.y;
    }
    if (horizontal) {
        if (b.w <= view.w) d.x = view.x - b.x;
        else if (b.x > view.x) d.x = view.x - b.x;
        else if (b.xMax() < view.xMax()) d.x = view.xMax() - b.xMax();
    }
    if (d.x != 0 || d.y != 0) {
        moveContent(d);
        if (d.x != 0) velocity_.x = 0;
        if (d.y != 0) velocity_.y = 0;
    }
}

// 1 when the tops meet and 0 when the bottoms meet. Content 500 high in a view of 200, reaching
// 150 below it, gives 150 / 300 = 0.5. Content that fits reports 1, matching where clamp() puts
// it.
float ScrollView::verticalNormalizedPosition() {
    Rect view = gameObject().get<RectTransform>()->rect();
    Rect b = contentBounds();
    if (b.h <= view.h) return 1;
    return std::clamp((view.y - b.y) / (b.h - view.h), 0.f, 1.f);
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    // The bounds are read from current sizes and positions, so pending layout changes must be
    // applied before measuring.
    updateLayout();
    Rect view = gameObject().get<RectTransform>()->rect();
    Rect b = contentBounds();
    if (b.h <= view.h) return clamp();
    float wantBottom = view.y - std::clamp(v, 0.f, 1.f) * (b.h - view.h);
    moveContent({0, wantBottom - b.y});
}

// 0 when the left edges meet and 1 when the right edges meet; content that fits reports 0.
float ScrollView::horizontalNormalizedPosition() {
    Rect view = gameObject().get<RectTransform>()->rect();
    Rect b = contentBounds();
    if (b.w <= view.w) return 0;
    return std::clamp((view.x - b.x) / (b.w - view.w), 0.f, 1.f);
}

void ScrollView::setHorizontalNormalizedPosition(float v) {
    updateLayout();
    Rect view = gameObject().get<RectTransform>()->rect();
    Rect b = contentBounds();
    if (b.w <= view.w) return clamp();
    float wantLeft = view.x - std::clamp(v, 0.f, 1.f) * (b.w - view.w);
    moveContent({wantLeft - b.x, 0});
}

bool ScrollView::scrollTo(GameObject* target) {
    auto* c = content.get();
    if (!c || !target) return false;
    bool inside = false;
    for (GameObject* p = target; p; p = p->parent())
        if (p == &c->gameObject()) inside = true;
    if (!inside) return false;
    updateLayout();
    auto* tr = target->get<RectTransform>();
    Affine2 tm;
    if (!canvasMatrixOf(target, tm)) return false;
    Affine2 toView = gameObject().get<RectTransform>()->canvasMatrix().inverse() * tm;
    auto pts = render::corners(toView, tr ? tr->rect() : Rect{});
    Vec2 mn = pts[0], mx = pts[0];
    for (auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Rect view = gameObject().get<RectTransform>()->rect();
    // A target already in view leaves d at zero. With the view's top at 100 and the target's top
    // at 130, d.y is -30. The clamp() afterwards may take back part of the move near an end, and
    // clearing the speed keeps a glide from carrying the target off again.
    Vec2 d{0, 0};
    if (vertical) {
        if (mx.y > view.yMax()) d.y = view.yMax() - mx.y;
        else if (mn.y < view.y) d.y = view.y - mn.y;
    }
    if (horizontal) {
        if (mn.x < view.x) d.x = view.x - mn.x;
        else if (mx.x > view.xMax()) d.x = view.xMax() - mx.x;
    }
    moveContent(d);
    clamp();
    velocity_ = {};
    return true;
}

void ScrollView::onBeginDrag(PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::onDrag(PointerEvent& e) {
    // Canvas pointer motion (y down) into this element's space.
    Affine2 m = gameObject().get<RectTransform>()->canvasMatrix();
    // The sign of y flips because pointer motion counts downwards and this space upwards.
    Vec2 d = m.inverse().applyVector({e.delta.x, -e.delta.y});
    if (!vertical) d.y = 0;
    if (!horizontal) d.x = 0;
    moveContent(d);
    clamp();
    float dt = Time::unscaledDeltaTime();
    // Averaging with the old speed evens out jerky input: a steady 20 units per 0.02 s is 1000 a
    // second, and from rest the speed goes to 500, then 750.
    if (dt > 0) velocity_ = velocity_ * 0.5f + (d * (1.f / dt)) * 0.5f;
    movedThisFrame_ = true;
}

void ScrollView::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::update() {
    float dt = Time::unscaledDeltaTime();
    // A finger held still has no speed to hand over on release.
    if (dragging_ && !movedThisFrame_) velocity_ = {};
    // The flag covers the drags since the previous update, so it is cleared only after the check
    // above.
    movedThisFrame_ = false;
    if (dragging_ || !inertia || dt <= 0 || velocity_.length() < 5.f) {
        if (!dragging_) velocity_ = {};
        return;
    }
    moveContent(velocity_ * dt);
    // The power makes the slowdown independent of the frame rate: two steps of half a second keep
    // about 0.367 each, together the 0.135 of a full second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    clamp();
}

}  // namespace ostrel::ui
