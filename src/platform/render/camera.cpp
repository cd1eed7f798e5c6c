/*
 * Keeps a list of enabled cameras and maps points between world and canvas for each. ordered()
 * filters that list and sorts it by depth, and main() picks from the result. worldToPixels() holds
 * the mapping, and both point conversions go through it.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/render/display.h"

namespace ostrel::render {
namespace {
std::vector<Camera*>& live() {
    static std::vector<Camera*> v;
    return v;
}
void drop(Camera* c) { live().erase(std::remove(live().begin(), live().end(), c), live().end()); }
}  // namespace

void Camera::onEnable() {
    if (std::find(live().begin(), live().end(), this) == live().end()) live().push_back(this);
}
void Camera::onDisable() { drop(this); }
void Camera::onDestroy() { drop(this); }

const std::vector<Camera*>& Camera::ordered() {
    // Kept from call to call: drawing asks every frame and must not allocate.
    static std::vector<Camera*> out;
    // main() refills this same vector, so calling it inside a loop over ordered() would disturb
    // that loop.
    out.clear();
    for (Camera* c : live())
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed()) out.push_back(c);
    // Insertion sort: few cameras, and equal depths keep their creation order.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
    return out;
}

Camera* Camera::main() {
    const auto& cams = ordered();
    for (Camera* c : cams)
        if (c->gameObject().tag() == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

Vec2 Camera::viewSize() const {
    Vec2 c = Display::canvasSize();
    return {2 * orthographicSize * c.x / c.y, 2 * orthographicSize};
}

Affine2 Camera::worldToPixels() const {
    Vec2 c = Display::canvasSize();
    Vec2 view = viewSize();
    Vec3 p = gameObject().worldPosition();
    Affine2 m;
    m.a = c.x / view.x;
    // Negative because world y runs up and canvas y down. With orthographicSize 5 on a 1280x720
    // canvas the view is 10 units high, so d is -72; a camera at y = 2 then gets ty = 504, which
    // puts its centre at 360.
    m.d = -c.y / view.y;
    m.tx = c.x * 0.5f - p.x * m.a;
    m.ty = c.y * 0.5f - p.y * m.d;
    return m;
}

Vec2 Camera::worldToCanvas(Vec3 w) const { return worldToPixels().apply({w.x, w.y}); }

Vec3 Camera::canvasToWorld(Vec2 canvas) const {
    Vec2 w = worldToPixels().inverse().apply(canvas);
    return {w.x, w.y, 0};
}

bool Camera::sees(Vec2 mn, Vec2 mx) const {
    Vec3 p = gameObject().worldPosition();
    Vec2 half = viewSize() * 0.5f;
    // A box that only touches the view's edge counts as seen.
    return mx.x >= p.x - half.x && mn.x <= p.x + half.x && mx.y >= p.y - half.y && mn.y <= p.y + half.y;
}

}  // namespace ostrel::render
