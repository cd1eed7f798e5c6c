/*
 * Turns one shared set of colours and sizes into ready-made object trees. The style lookups map an
 * enum to a theme value, and the builders create an object, size its rectangle, add components and
 * copy those values in. As they are copies, a change through editTheme() reaches only objects
 * built afterwards. The compound controls are put together from makePanel, makeText and makeImage,
 * then override what differs. Callbacks of controls with a starting value are attached last, so
 * building one does not call them.
 */
#include "platform/ui/theme.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"

namespace ostrel::ui {

// The switch has no default label, so a compiler that checks enum switches can point out a style
// added without a case. A value outside the enum falls through to the body size.
int Theme::sizeOf(TextStyle s) const {
    switch (s) {
        case TextStyle::Title: return titleSize;
        case TextStyle::Heading: return headingSize;
        case TextStyle::Body: return bodySize;
        case TextStyle::Caption: return captionSize;
        case TextStyle::Button: return buttonSize;
    }
    return bodySize;
}

Color Theme::fillOf(ButtonStyle s) const {
    switch (s) {
        case ButtonStyle::Primary: return palette.primary;
        case ButtonStyle::Secondary: return palette.secondary;
        case ButtonStyle::Accent: return palette.accent;
        case ButtonStyle::Success: return palette.success;
        case ButtonStyle::Danger: return palette.danger;
        case ButtonStyle::Ghost: return palette.surfaceAlt;
    }
    return palette.primary;
}

// Success and Danger take fixed colours here, not palette entries: changing palette.success or
// palette.danger alters the fill but leaves this edge as it is.
Color Theme::lipOf(ButtonStyle s) const {
    switch (s) {
        case ButtonStyle::Primary: return palette.primaryDark;
        case ButtonStyle::Secondary: return palette.secondaryDark;
        case ButtonStyle::Accent: return palette.accentDark;
        case ButtonStyle::Success: return Color::rgba8(28, 150, 126);
        case ButtonStyle::Danger: return Color::rgba8(214, 60, 66);
        case ButtonStyle::Ghost: return palette.outline;
    }
    return palette.primaryDark;
}

// Ghost and Accent have light fills in the default palette, where the white textOnColor would
// hardly show, so they get dark labels.
Color Theme::labelOf(ButtonStyle s) const {
    if (s == ButtonStyle::Ghost) return palette.secondaryDark;
    if (s == ButtonStyle::Accent) return palette.text;
    return palette.textOnColor;
}

Color Theme::fillOf(PanelStyle s) const {
    switch (s) {
        case PanelStyle::Card: return palette.surface;
        case PanelStyle::Tinted: return palette.surfaceAlt;
        case PanelStyle::Sheet: return palette.background;
        // Partly transparent (alpha 0.55), so the scene stays visible, dimmed, behind the overlay.
        case PanelStyle::Overlay: return {0.1f, 0.06f, 0.22f, 0.55f};
    }
    return palette.surface;
}

const Theme& theme() { return editTheme(); }
// The one theme instance, built on first use; theme() is a read-only view of the same object, so
// edits show there at once.
Theme& editTheme() {
    static Theme t;
    return t;
}

GameObject* makeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::create(name);
    o->add<Canvas>()->sortingOrder = sortingOrder;
    // Layout runs before the canvas is returned, so this pass covers the new canvas but none of
    // the children the caller adds next.
    updateLayout();
    return o;
}

GameObject* makeBackground(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->stretch();
    auto* img = o->add<Image>();
    img->color = theme().palette.background;
    img->gradient = true;
    img->gradientTop = theme().palette.backgroundTop;
    // The backdrop fills its parent, so as a raycast target it could catch taps over that whole
    // area.
    img->raycastTarget = false;
    return o;
}

// An Overlay ignores size: it is stretched over its parent and gets no rounded corners or shadow.
// The other styles keep the given size, but only Card has a visible shadow offset, 6 * 1.5 = 9
// with the default theme.
GameObject* makePanel(GameObject* parent, const std::string& name, Vec2 size, PanelStyle style) {
    const Theme& t = theme();
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->setSize(size);
    auto* img = o->add<Image>();
    img->color = t.fillOf(style);
    if (style == PanelStyle::Overlay) {
        rectOf(o)->stretch();
    } else {
        img->cornerRadius = t.cornerRadius;
        img->shadowOffset = style == PanelStyle::Card ? t.shadowOffset * 1.5f : 0;
        img->shadowColor = t.palette.shadow;
    }
    return o;
}

GameObject* makeButton(GameObject* parent, const std::string& name, const std::string& label,
                       std::function<void()> onClick, ButtonStyle style, Vec2 size) {
    const Theme& t = theme();
    GameObject* o = GameObject::create(name, parent);
    // Each side falls back on its own: {200, 0} gives a button 200 wide and the theme's 96 high.
    rectOf(o)->setSize({size.x > 0 ? size.x : t.buttonWidth, size.y > 0 ? size.y : t.buttonHeight});
    auto* img = o->add<Image>();
    img->color = t.fillOf(style);
    img->cornerRadius = t.buttonRadius;
    img->shadowOffset = t.shadowOffset;
    img->shadowColor = t.lipOf(style);
    auto* b = o->add<Button>();
    b->onClick = std::move(onClick);
    // The {0, 0} size is only a placeholder, as the stretch below ties the label to the button
    // with a margin on each side.
    GameObject* txt = makeText(o, "Text", label, TextStyle::Button, {0, 0});
    rectOf(txt)->stretch(16, 6, 16, 6);
    auto* tc = txt->get<Text>();
    tc->bold = true;
    tc->color = t.labelOf(style);
    tc->bestFit = true;
    // Lowers the limit makeText worked out, which is 34 * 3 / 5 = 20 for the default button size,
    // so long labels may shrink further.
    tc->minSize = 16;
    return o;
}

GameObject* makeText(GameObject* parent, const std::string& name, const std::string& text, TextStyle style,
                     Vec2 size, TextAnchor align) {
    const Theme& t = theme();
    GameObject* o = GameObject::create(name, parent);
    auto* tc = o->add<Text>();
    tc->text = text;
    tc->fontSize = t.sizeOf(style);
    tc->bold = style == TextStyle::Title || style == TextStyle::Heading || style == TextStyle::Button;
    tc->color = style == TextStyle::Caption ? t.palette.textMuted : t.palette.text;
    tc->alignment = align;
    // Texts keep to their box in every language: smaller, then cut.
    tc->bestFit = true;
    // Integer arithmetic, so the multiplication has to come first: 24 * 3 / 5 is 14, while 3 / 5
    // alone would be 0. For font sizes below 20 the floor of 12 takes over.
    tc->minSize = std::max(12, tc->fontSize * 3 / 5);
    // One line plus some room: the default body size of 30 gives a height of 43.5.
    float h = size.y > 0 ? size.y : tc->fontSize * 1.45f;
    rectOf(o)->setSize({size.x, h});
    return o;
}

GameObject* makeImage(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> sprite,
                      Vec2 size) {
    GameObject* o = GameObject::create(name, parent);
    auto* img = o->add<Image>();
    img->sprite = std::move(sprite);
    // One positive side is enough for size to be used as given. Otherwise the native size is
    // taken, which needs the sprite set beforehand.
    if (size.x > 0 || size.y > 0)
        rectOf(o)->setSize(size);
    else
        img->setNativeSize();
    return o;
}

GameObject* makeImage(GameObject* parent, const std::string& name, Color color, Vec2 size, float cornerRadius) {
    GameObject* o = GameObject::create(name, parent);
    auto* img = o->add<Image>();
    img->color = color;
    img->cornerRadius = cornerRadius;
    rectOf(o)->setSize(size);
    return o;
}

// Builds the track, the fill and the handle first, then links the last two to the Slider. The
// range is set before the value, and the callback after it, so the starting value is not reported
// as a change.
GameObject* makeSlider(GameObject* parent, const std::string& name, float minValue, float maxValue, float value,
                       std::function<void(float)> onChange, Vec2 size) {
    const Theme& t = theme();
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->setSize(size);
    o->add<Image>()->color = {1, 1, 1, 0};  // catches presses over the whole slider
    GameObject* track = makeImage(o, "Track", t.palette.outline, {0, 16}, 8);
    // Anchored to both side edges with no extra width, the track follows the slider's width and
    // stays 16 high.
    rectOf(track)->setAnchors({0, 0.5f}, {1, 0.5f}).setSizeDelta({0, 16});
    GameObject* fill = makeImage(o, "Fill", t.palette.primary, {0, 16}, 8);
    // Both anchors and the pivot sit on the left edge, so the fill starts with no width and grows
    // to the right only.
    rectOf(fill)->setAnchors({0, 0.5f}, {0, 0.5f}).setPivot({0, 0.5f});
    rectOf(fill)->sizeDelta = {0, 16};
    // The handle moves inside an area inset by its radius, so it stays over the track.
    GameObject* area = GameObject::create("HandleArea", o);
    // The handle is 48 wide, so its radius is 24. In a slider 480 wide the area spans 432, and a
    // handle centred on either end of it just touches the slider's edge.
    rectOf(area)->stretch(24, 0, 24, 0);
    GameObject* handle = makeImage(area, "Handle", t.palette.surface, {48, 48});
    auto* hi = handle->get<Image>();
    hi->shape = ImageShape::Ellipse;
    hi->shadowOffset = 3;
    hi->shadowColor = t.palette.primaryDark;
    auto* s = o->add<Slider>();
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->fillRect = rectOf(fill);
    s->handleRect = rectOf(handle);
    s->setValue(value, false);
    s->onValueChanged = std::move(onChange);
    return o;
}

// Starts as a Card panel, then replaces its corners and shadow with a flatter, outlined look. The
// options go in before the first one is selected, and onChange is attached after that, so the
// initial choice is not reported.
GameObject* makeDropdown(GameObject* parent, const std::string& name, std::vector<std::string> options,
                         std::function<void(int)> onChange, Vec2 size) {
    const Theme& t = theme();
    GameObject* o = makePanel(parent, name, size, PanelStyle::Card);
    auto* img = o->get<Image>();
    img->cornerRadius = t.buttonRadius;
    img->shadowOffset = 4;
    img->shadowColor = t.palette.outline;
    GameObject* label = makeText(o, "Label", "", TextStyle::Body, {0, 0}, TextAnchor::MiddleLeft);
    // The wide margin of 72 matches the arrow's width of 56 plus its 16 offset from the edge, so
    // the caption ends where the arrow begins.
    rectOf(label)->stretch(28, 4, 72, 4);
    GameObject* arrow = makeText(o, "Arrow", "\xE2\x96\xBE", TextStyle::Heading, {56, 0});
    rectOf(arrow)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-16, 0});
    arrow->get<Text>()->color = t.palette.primary;
    auto* d = o->add<Dropdown>();
    d->options = std::move(options);
    label->get<Text>()->wrap = false;
    label->get<Text>()->bestFit = true;
    d->captionText = label->get<Text>();
    d->setValue(0, false);
    d->onChange = std::move(onChange);
    return o;
}

// Placeholder and text get the same margins, so typed text appears where the hint stood. Text and
// caret must be children of the same object, because TextInput::lateUpdate() works out the caret's
// place from the text's local position.
GameObject* makeTextInput(GameObject* parent, const std::string& name, const std::string& placeholder,
                          std::function<void(const std::string&)> onChange, Vec2 size) {
    const Theme& t = theme();
    GameObject* o = makePanel(parent, name, size, PanelStyle::Card);
    auto* img = o->get<Image>();
    img->cornerRadius = t.buttonRadius;
    img->shadowOffset = 4;
    img->shadowColor = t.palette.outline;
    GameObject* ph = makeText(o, "Placeholder", placeholder, TextStyle::Body, {0, 0}, TextAnchor::MiddleLeft);
    rectOf(ph)->stretch(28, 4, 28, 4);
    ph->get<Text>()->color = t.palette.textMuted;
    ph->get<Text>()->italic = true;
    // The hint is shown as it stands, with no markup read from it. The typed text needs no such
    // line, as TextInput turns rich off on its text component itself.
    ph->get<Text>()->rich = false;
    ph->get<Text>()->wrap = false;
    ph->get<Text>()->bestFit = true;
    GameObject* txt = makeText(o, "Text", "", TextStyle::Body, {0, 0}, TextAnchor::MiddleLeft);
    rectOf(txt)->stretch(28, 4, 28, 4);
    txt->get<Text>()->wrap = false;
    GameObject* caret = makeImage(o, "Caret", t.palette.primary, {3, 44}, 1);
    caret->get<Image>()->raycastTarget = false;
    // Hidden until TextInput shows it; from then on its active state follows the focus and the
    // blinking.
    caret->setActive(false);
    auto* in = o->add<TextInput>();
    in->textComponent = txt->get<Text>();
    in->placeholder = ph->get<Text>();
    in->caret = caret;
    in->onChange = std::move(onChange);
    return o;
}

// Content hangs from the edge where scrolling starts and grows away from it as children are added.
// Vertical content also spans the view's width and has its children's widths controlled;
// horizontal content spans the height and leaves those widths alone.
GameObject* makeScrollView(GameObject* parent, const std::string& name, Vec2 size, bool vertical) {
    const Theme& t = theme();
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->setSize(size);
    auto* bg = o->add<Image>();
    bg->color = t.palette.surfaceAlt;
    bg->cornerRadius = t.cornerRadius * 0.6f;
    auto* sv = o->add<ScrollView>();
    sv->vertical = vertical;
    sv->horizontal = !vertical;
    GameObject* content = GameObject::create("Content", o);
    auto* cr = rectOf(content);
    LinearLayout* layout;
    if (vertical) {
        // Anchors and pivot on the top edge keep the first child at the top while added height
        // extends downwards.
        cr->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1});
        cr->sizeDelta = {0, 0};
        layout = content->add<VerticalLayout>();
    } else {
        cr->setAnchors({0, 0}, {0, 1}).setPivot({0, 0.5f});
        cr->sizeDelta = {0, 0};
        layout = content->add<HorizontalLayout>();
    }
    layout->fitContent = true;
    layout->spacing = 16;
    layout->padding = {16, 16, 16, 16};
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->controlChildWidth = vertical;
    sv->content = cr;
    return o;
}

// Gives null for a null object, one without a ScrollView, or a view with no content set, so
// callers can check just the result.
GameObject* scrollContent(GameObject* scrollView) {
    auto* sv = scrollView ? scrollView->get<ScrollView>() : nullptr;
    return sv && sv->content ? &sv->content->gameObject() : nullptr;
}

// The object must carry a Text, as the result of get() is used without a check.
Text* boldLabel(GameObject* textObject, Color color) {
    auto* t = textObject->get<Text>();
    t->bold = true;
    t->color = color;
    t->wrap = false;
    return t;
}

}  // namespace ostrel::ui
