/*
 * Keeps a chosen index and, while open, a separate canvas holding the list of options. A click
 * toggles between show(), which builds that canvas from scratch out of the current options, and
 * hide(), which destroys it. Picking an option goes through setValue(), which closes the list
 * before reporting the change. The reference to the list's root is the whole open or closed state,
 * so the code that opens or closes the list has to keep it right.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/clone_map.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::ui {

void Dropdown::awake() {
    rectOf(&gameObject());
    list_ = nullptr;  // a copy does not share the original's open list
}

// An index out of range is refused before anything changes: with six options, 6 returns false and
// an open list stays open. Picking the current option again still closes the list and returns
// true, but does not call onChange.
bool Dropdown::setValue(int k, bool notify) {
    if (k < 0 || k >= int(options.size())) return false;
    bool changed = k != value_;
    value_ = k;
    if (Text* t = captionText.get()) t->text = options[k];
    hide();
    if (changed && notify && onChange) onChange(k);
    return true;
}

// Rewrites the caption from options on each update, so edited options show up without a
// setValue(). Markup is off, so an option's tags appear as plain characters. At -1 the caption is
// left alone.
void Dropdown::lateUpdate() {
    if (Text* t = captionText.get(); t && value_ >= 0 && value_ < int(options.size())) {
        t->rich = false;
        t->text = options[value_];
    }
}

// The list is a canvas of its own, not a child, so it has to be closed explicitly when the
// drop-down goes away.
void Dropdown::onDisable() { hide(); }
void Dropdown::onDestroy() { hide(); }

void Dropdown::onPointerClick(PointerEvent&) {
    if (!interactable || !groupsInteractable(&gameObject())) return;
    expanded() ? hide() : show();
}

void Dropdown::hide() {
    if (GameObject* l = list_.get()) destroy(l);
    list_ = nullptr;
}

void Dropdown::show() {
    if (expanded() || options.empty()) return;
    updateLayout();
    Vec2 canvas = render::Display::canvasSize();

    // 1. Over everything: a blocker that closes the list when tapped outside it.
    GameObject* root = makeCanvas("DropdownList", 30000);
    list_ = root;
    // Fully transparent, yet it catches taps: hit testing looks at raycastTarget, not at colour.
    // Being the first child, it lies behind the panel.
    GameObject* blocker = makeImage(root, "Blocker", Color{0, 0, 0, 0.0f});
    rectOf(blocker)->stretch();
    blocker->add<Button>()->onClick = [this] { hide(); };

    // 2. The list under the drop-down (above it when there is no room below).
    auto pts = gameObject().get<RectTransform>()->canvasCorners();
    Vec2 mn = pts[0], mx = pts[0];
    for (auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    const float itemH = 72, pad = 8;
    // Three options need 3 * 72 + 16 = 232. On a canvas 1280 high the limit is 576, so ten options
    // (736) have to scroll.
    float height = std::min(int(options.size()) * itemH + 2 * pad, canvas.y * 0.45f);
    // Y is up here, so the room below is mn.y itself: a 232 high list with its gap of 6 fits from
    // 238 upward.
    bool below = mn.y - height - 6 >= 0;
    float top = below ? mn.y - 6 : std::min(canvas.y, mx.y + 6 + height);
    GameObject* panel = makePanel(root, "List", {mx.x - mn.x, height}, PanelStyle::Card);
    auto* pr = rectOf(panel);
    pr->setAnchor({0, 0}).setPivot({0, 1}).setPosition({mn.x, top});

    // 3. The options, scrolling when there are many.
    GameObject* view = GameObject::create("Viewport", panel);
    rectOf(view)->stretch(pad, pad, pad, pad);
    auto* sv = view->add<ScrollView>();
    view->add<Image>()->color = {1, 1, 1, 0};
    GameObject* content = GameObject::create("Content", view);
    auto* cr = rectOf(content);
    cr->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setSizeDelta({0, 0});
    auto* vl = content->add<VerticalLayout>();
    vl->fitContent = true;
    vl->spacing = 6;
    sv->content = cr;
    for (int k = 0; k < int(options.size()); ++k) {
        GameObject* item = makeButton(content, "Option(" + std::to_string(k) + ")", options[k], [this, k] { setValue(k); },
                                      k == value_ ? ButtonStyle::Primary : ButtonStyle::Ghost);
        // With the layout's spacing of 6 this gives the pitch of 72 that the height was computed
        // from.
        item->add<LayoutElement>()->preferredHeight = itemH - 6;
        if (auto* label = item->getInChildren<Text>()) {
            label->fontSize = theme().bodySize;
            label->bold = k == value_;
        }
    }
    // The new options have no positions until a layout pass has run, and scrollTo needs them. With
    // nothing chosen, -1 becomes 0 and the first option is shown.
    updateLayout();
    sv->scrollTo(content->child(size_t(std::max(0, value_))));
}

}  // namespace ostrel::ui
