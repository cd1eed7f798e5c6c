/*
 * Lays out and draws the UI trees. Canvases enter a shared registry when constructed and leave it
 * when destroyed; from it, ordered() picks and sorts the shown outermost ones. For each of these,
 * updateLayout fits the canvas to the screen, then runs fitPass and placePass over its tree.
 * drawCanvases starts with that layout, then walks the same list with drawNode, which passes
 * matrix and alpha down from parent to child.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/render/display.h"
#include "platform/render/draw.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {
namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> v;
    return v;
}

// Counts a parent canvas even if it is disabled. A nested canvas is laid out and drawn as part of
// the outer tree, so its own sortingOrder has no effect.
bool underAnotherCanvas(const GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

// Position of an object in hierarchy order: the path of sibling indices,
// written into a buffer that keeps its capacity.
void hierarchyPath(const GameObject* o, std::vector<size_t>& path) {
    // The third child of the second root gives {1, 2}. Compared element by element, a parent's
    // path sorts before those of its children.
    path.clear();
    for (; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
}

// Children go first, so that a group fits itself after the groups inside it have done so.
void fitPass(GameObject* o) {
    if (!o->activeSelf()) return;
    for (auto& ch : o->children()) fitPass(ch.get());
    if (auto* g = o->get<LayoutGroup>(); g && g->isActiveAndEnabled()) g->fit();
}

// Runs the other way from fitPass: an object's own rect is placed before its group arranges, and
// both come before the children are placed.
void placePass(GameObject* o) {
    if (!o->activeSelf()) return;
    if (auto* r = o->get<RectTransform>()) r->place();
    if (auto* g = o->get<LayoutGroup>(); g && g->isActiveAndEnabled()) g->arrange();
    for (auto& ch : o->children()) placePass(ch.get());
}

void drawNode(GameObject* o, const Affine2& parentToPixels, float alpha) {
    if (!o->activeSelf() || o->destroyed()) return;
    Affine2 m = parentToPixels * o->transform().localMatrix();
    if (auto* g = o->get<CanvasGroup>(); g && g->enabled()) alpha *= std::clamp(g->alpha, 0.f, 1.f);
    // Alpha is a product down the tree (two groups at 0.5 give 0.25), so nothing below could
    // become visible again and the whole branch is skipped.
    if (alpha <= 0.002f) return;
    Mask* mask = o->get<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    DrawContext ctx{m, alpha};
    for (auto& c : o->components())
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && (!mask || mask->showGraphic))
            gr->draw(ctx);
    // Pushed after this object's own graphics, so the mask clips only its children. The popClip
    // below must stay paired with it; a return in between would leave the clip on for later
    // siblings.
    if (mask) {
        auto* r = o->get<RectTransform>();
        auto pts = render::corners(m, r ? r->rect() : Rect{});
        static std::vector<Vec2> corners;  // kept, so a mask allocates nothing per frame
        corners.assign(pts.begin(), pts.end());
        render::pushClip(corners);
    }
    for (size_t i = 0; i < o->children().size(); ++i) drawNode(o->children()[i].get(), m, alpha);
    if (mask) render::popClip();
}

// Canvas space (y up) to canvas pixels (y down).
Affine2 canvasToPixels() {
    Affine2 flip;
    flip.d = -1;
    // With a height of 1280, y = 200 becomes 1080.
    flip.ty = render::Display::canvasSize().y;
    return flip;
}
}  // namespace

Canvas::Canvas() { registry().push_back(this); }
// Clones must register too. Members are copied by hand here, so a new field has to be added to
// this list.
Canvas::Canvas(const Canvas& o) : Behaviour(o), sortingOrder(o.sortingOrder) { registry().push_back(this); }
Canvas::~Canvas() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
void Canvas::awake() { rectOf(&gameObject()); }

const std::vector<Canvas*>& Canvas::ordered() {
    // Kept from call to call (paths included): every frame asks, and must not allocate.
    struct Entry {
        Canvas* canvas = nullptr;
        size_t registered = 0;
        std::vector<size_t> path;
    };
    static std::vector<Entry> found;
    static std::vector<Canvas*> out;
    size_t n = 0;
    const auto& all = registry();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* c = all[i];
        GameObject& o = c->gameObject();
        if (!c->isActiveAndEnabled() || underAnotherCanvas(o)) continue;
        // Entries are reused and the vector never shrinks; those from n on are left over from
        // earlier calls, which is why the sort stops at n.
        if (n == found.size()) found.emplace_back();
        found[n].canvas = c;
        found[n].registered = i;
        hierarchyPath(&o, found[n].path);
        ++n;
    }
    // Equal places keep the registry order, as a stable sort would.
    std::sort(found.begin(), found.begin() + std::ptrdiff_t(n), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        if (a.path != b.path) return a.path < b.path;
        return a.registered < b.registered;
    });
    out.clear();
    for (size_t i = 0; i < n; ++i) out.push_back(found[i].canvas);
    return out;
}

const std::vector<Canvas*>& updateLayout() {
    Vec2 size = render::Display::canvasSize();
    const auto& canvases = Canvas::ordered();
    for (size_t i = 0; i < canvases.size(); ++i) {
        GameObject& o = canvases[i]->gameObject();
        // A canvas always covers the screen.
        auto* r = rectOf(&o);
        // With all anchors on one point, sizeDelta is the full size. On a 720 x 1280 screen the
        // centre lands at (360, 640); z is kept, while rotation and scale are reset on every call.
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        r->sizeDelta = size;
        o.transform().localPosition = {size.x * 0.5f, size.y * 0.5f, o.transform().localPosition.z};
        o.transform().localRotation = 0;
        o.transform().localScale = {1, 1, 1};
        r->place();
        fitPass(&o);
        placePass(&o);
    }
    return canvases;
}

void drawCanvases() {
    const auto& canvases = updateLayout();
    if (!render::frameRecorded()) return;  // laid out, as for a drawn frame
    Affine2 flip = canvasToPixels();
    for (size_t i = 0; i < canvases.size(); ++i) {
        // Each canvas starts unclipped, whatever was set before it.
        render::resetClip();
        drawNode(&canvases[i]->gameObject(), flip, 1);
    }
    render::resetClip();
}

// The object's own group counts as well, and a null object gives true.
bool groupsInteractable(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* g = o->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

// ---- graphics -----------------------------------------------------------

void Graphic::awake() { rectOf(&gameObject()); }
RectTransform* Graphic::rectTransform() const { return gameObject().get<RectTransform>(); }
Color Graphic::stated(Color c, float alpha) const {
    Color t{c.r * stateTint.r, c.g * stateTint.g, c.b * stateTint.b, c.a * stateTint.a * alpha};
    if (washOut > 0) {
        // Mixes toward a grey of the same brightness, lifted 45% of the way to white. Pure red has
        // grey 0.3 and pale 0.615, so a washOut of 0.8 gives about (0.69, 0.49, 0.49); alpha is
        // untouched.
        float grey = 0.3f * t.r + 0.59f * t.g + 0.11f * t.b;
        float pale = grey + (1 - grey) * 0.45f;
        t.r += (pale - t.r) * washOut;
        t.g += (pale - t.g) * washOut;
        t.b += (pale - t.b) * washOut;
    }
    return t;
}
Color Graphic::drawColor(float alpha) const { return stated(color, alpha); }

}  // namespace ostrel::ui
