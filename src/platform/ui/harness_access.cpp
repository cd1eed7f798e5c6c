/*
 * Lets a script find, read and operate UI objects without real touches. Queries that depend on
 * positions or sizes bring the layout up to date first, so they can follow a change directly.
 * Actions call the widgets' own methods, so their callbacks run as they would for a user. A null
 * object gives an empty result or false.
 */
#include "platform/ui/harness_access.h"

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace ostrel::ui {

std::optional<Vec2> screenCenterOf(GameObject* o) {
    if (!o) return std::nullopt;
    updateLayout();
    Affine2 m;
    // True for objects under a canvas, whose y is up and has to be flipped for the caller. Others
    // go through the main camera and have no result without one.
    if (canvasMatrixOf(o, m)) {
        auto* r = o->get<RectTransform>();
        Vec2 c = m.apply(r ? r->rect().center() : Vec2{0, 0});
        return Vec2{c.x, render::Display::canvasSize().y - c.y};
    }
    render::Camera* cam = render::Camera::main();
    if (!cam) return std::nullopt;
    if (auto* s = o->get<render::SpriteRenderer>()) {
        // The centre of the sprite's rectangle, which need not be the object's origin.
        Vec2 c = o->worldMatrix().apply(s->localRect().center());
        return cam->worldToCanvas({c.x, c.y, 0});
    }
    return cam->worldToCanvas(o->worldPosition());
}

bool scrollIntoView(GameObject* o) {
    if (!o) return false;
    // Inner views first, so the outer ones bring the whole inner view in.
    bool any = false;
    for (GameObject* p = o->parent(); p; p = p->parent())
        if (auto* sv = p->get<ScrollView>(); sv && sv->isActiveAndEnabled()) any |= sv->scrollTo(o);
    updateLayout();
    return any || true;
}

std::optional<std::string> shownText(GameObject* o) {
    if (!o) return std::nullopt;
    // The object's own text is returned even when disabled; the search below it is for shown ones.
    if (auto* t = o->get<Text>()) return t->shownText();
    if (auto* t = o->getInChildren<Text>(false)) return t->shownText();
    return std::nullopt;
}

std::vector<GameObject*> overflowingTexts() {
    updateLayout();
    std::vector<GameObject*> out;
    World::get().forEachObject([&](GameObject& o) {
        auto* t = o.get<Text>();
        if (!t || t->text.empty() || !t->isActiveAndEnabled()) return;
        auto* rt = t->rectTransform();
        if (!rt) return;
        for (GameObject* p = o.parent(); p; p = p->parent())
            if (p->get<TextInput>()) return;  // typed text scrolls in its field
        Vec2 box = rt->size();
        // One unit of excess is tolerated for rounding: in a box 200 wide, 200.8 passes and 201.5
        // is reported. A side of zero size is not checked.
        Vec2 need = render::measureText(t->settings());
        if ((box.x > 0 && need.x > box.x + 1) || (box.y > 0 && need.y > box.y + 1)) out.push_back(&o);
    });
    return out;
}

bool typeInto(GameObject* o, const std::string& text) {
    auto* in = o ? o->get<TextInput>() : nullptr;
    if (!in) return false;
    in->typeText(text);
    // Runs the field's per-frame step now, so the script need not wait for a frame.
    in->lateUpdate();
    return true;
}

bool chooseOption(GameObject* o, int k) {
    auto* d = o ? o->get<Dropdown>() : nullptr;
    // Works with the list closed; a changed value calls onChange.
    return d && d->setValue(k);
}

}  // namespace ostrel::ui
