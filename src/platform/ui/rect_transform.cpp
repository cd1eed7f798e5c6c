/*
 * Turns anchors, pivot and size delta into a size and a local position, and maps local space to
 * canvas space. Sizes are worked out on demand up the chain of parents, so an anchor change shows
 * in size() at once. place() writes the position, and lastWritten_ remembers it, which is how a
 * move made from outside is told apart from the element's own.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"

namespace ostrel::ui {

RectTransform* rectOf(GameObject* o) {
    if (!o) return nullptr;
    if (auto* r = o->get<RectTransform>()) return r;
    return o->add<RectTransform>();
}

RectTransform& RectTransform::setAnchors(Vec2 mn, Vec2 mx) {
    anchorMin = mn;
    anchorMax = mx;
    return *this;
}
RectTransform& RectTransform::setPivot(Vec2 p) {
    pivot = p;
    return *this;
}
RectTransform& RectTransform::setPosition(Vec2 p) {
    anchoredPosition = p;
    place();
    return *this;
}

// A zero size makes the anchors' span count for nothing, so size() is then just sizeDelta. This
// holds for a canvas even when it has a parent.
Vec2 RectTransform::parentSize() const {
    GameObject* p = gameObject().parent();
    if (!p || gameObject().get<Canvas>()) return {0, 0};
    if (auto* r = p->get<RectTransform>()) return r->size();
    return {0, 0};
}

// The inverse of size(), so the anchors must be set first. In a parent 400 wide with anchors 0 to
// 1, asking for 300 stores -100.
RectTransform& RectTransform::setSize(Vec2 s) {
    Vec2 ps = parentSize();
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
    return *this;
}
RectTransform& RectTransform::setSizeDelta(Vec2 d) {
    sizeDelta = d;
    return *this;
}
RectTransform& RectTransform::setWidth(float w) {
    Vec2 s = size();
    return setSize({w, s.y});
}
RectTransform& RectTransform::setHeight(float h) {
    Vec2 s = size();
    return setSize({s.x, h});
}

// With left 10, right 30, a centred pivot and a parent 400 wide, sizeDelta.x is -40 and the
// position is 5 - 15 = -10: the element is 360 wide and its left edge lies at 190 - 180 = 10.
RectTransform& RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(top + bottom)};
    // The pivot's anchor point moves with unequal margins.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
    place();
    return *this;
}

Vec2 RectTransform::size() const {
    Vec2 ps = parentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::place() {
    GameObject& o = gameObject();
    Vec3& lp = o.transform().localPosition;
    Vec2 now{lp.x, lp.y};
    if (o.get<Canvas>()) {
        lastWritten_ = now;
        return;
    }
    // The anchor point in the parent's local space, whose origin is the parent's pivot. Between
    // split anchors the child's own pivot picks the point. A parent without a rect transform
    // leaves it at the origin.
    Vec2 ref{0, 0};
    if (GameObject* p = o.parent()) {
        if (auto* pr = p->get<RectTransform>()) {
            Rect r = pr->rect();
            ref = {r.x + r.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                   r.y + r.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
        }
    }
    // Someone placed the object since the last pass (a tween, a game moving
    // it): that local position stands, and the anchored position follows it.
    if (!(now == lastWritten_)) anchoredPosition = now - ref;
    Vec2 pos = ref + anchoredPosition;
    lp.x = pos.x;
    lp.y = pos.y;
    lastWritten_ = pos;
}

// All three values move together; if lastWritten_ stayed behind, the next place() would take the
// shift for a move from outside.
void RectTransform::moveBy(Vec2 d) {
    anchoredPosition = anchoredPosition + d;
    Vec3& lp = gameObject().transform().localPosition;
    lp.x += d.x;
    lp.y += d.y;
    lastWritten_ = lastWritten_ + d;
}

bool canvasMatrixOf(const GameObject* o, Affine2& out) {
    // The outermost canvas is placed on the screen; what is above it is not.
    const GameObject* root = nullptr;
    for (const GameObject* p = o; p; p = p->parent())
        if (p->get<Canvas>()) root = p;
    if (!root) return false;
    Affine2 m;
    // Each parent's matrix goes on the left, so the innermost transform applies first. The root is
    // left out here and applied last.
    for (const GameObject* p = o; p != root; p = p->parent()) m = p->transform().localMatrix() * m;
    out = root->transform().localMatrix() * m;
    return true;
}

Affine2 RectTransform::canvasMatrix() const {
    Affine2 m;
    if (!canvasMatrixOf(&gameObject(), m)) m = gameObject().worldMatrix();
    return m;
}

std::array<Vec2, 4> RectTransform::canvasCorners() const { return render::corners(canvasMatrix(), rect()); }

bool RectTransform::containsCanvasPoint(Vec2 p) const {
    return rect().contains(canvasMatrix().inverse().apply(p));
}

}  // namespace ostrel::ui
