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

bool underAnotherCanvas(const GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

// Position of an object in hierarchy order: the path of sibling indices.
std::vector<size_t> hierarchyPath(const GameObject* o) {
    std::vector<size_t> path;
    for (; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

void fitPass(GameObject* o) {
    if (!o->activeSelf()) return;
    for (auto& ch : o->children()) fitPass(ch.get());
    if (auto* g = o->get<LayoutGroup>(); g && g->isActiveAndEnabled()) g->fit();
}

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
    if (alpha <= 0.002f) return;
    Mask* mask = o->get<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    DrawContext ctx{m, alpha};
    for (auto& c : o->components())
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && (!mask || mask->showGraphic))
            gr->draw(ctx);
    if (mask) {
        auto* r = o->get<RectTransform>();
        auto pts = render::corners(m, r ? r->rect() : Rect{});
        render::pushClip({pts.begin(), pts.end()});
    }
    for (size_t i = 0; i < o->children().size(); ++i) drawNode(o->children()[i].get(), m, alpha);
    if (mask) render::popClip();
}

// Canvas space (y up) to canvas pixels (y down).
Affine2 canvasToPixels() {
    Affine2 flip;
    flip.d = -1;
    flip.ty = render::Display::canvasSize().y;
    return flip;
}
}  // namespace

Canvas::Canvas() { registry().push_back(this); }
Canvas::Canvas(const Canvas& o) : Behaviour<Canvas>(o), sortingOrder(o.sortingOrder) { registry().push_back(this); }
Canvas::~Canvas() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
void Canvas::awake() { rectOf(&gameObject()); }

std::vector<Canvas*> Canvas::ordered() {
    std::vector<std::pair<Canvas*, std::vector<size_t>>> found;
    for (Canvas* c : registry()) {
        GameObject& o = c->gameObject();
        if (!c->isActiveAndEnabled() || underAnotherCanvas(o)) continue;
        found.push_back({c, hierarchyPath(&o)});
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (auto& f : found) out.push_back(f.first);
    return out;
}

void updateLayout() {
    Vec2 size = render::Display::canvasSize();
    for (Canvas* c : Canvas::ordered()) {
        GameObject& o = c->gameObject();
        // A canvas always covers the screen.
        auto* r = rectOf(&o);
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        r->sizeDelta = size;
        o.transform().localPosition = {size.x * 0.5f, size.y * 0.5f, o.transform().localPosition.z};
        o.transform().localRotation = 0;
        o.transform().localScale = {1, 1, 1};
        r->place();
        fitPass(&o);
        placePass(&o);
    }
}

void drawCanvases() {
    updateLayout();
    Affine2 flip = canvasToPixels();
    for (Canvas* c : Canvas::ordered()) {
        render::resetClip();
        drawNode(&c->gameObject(), flip, 1);
    }
    render::resetClip();
}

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
