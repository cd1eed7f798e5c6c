/*
 * Edits one line of UTF-8 text for the input that holds the focus, a single reference shared by
 * the inputs, so one at most is edited at a time. update() gathers backspace and typed text into a
 * new string and hands it to edited(), which applies the limit and reports a real change;
 * lateUpdate() copies the result to the visible text, placeholder and caret.
 */
#include "platform/ui/text_input.h"

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/clone_map.h"
#include "platform/input/input.h"
#include "platform/render/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel::ui {
namespace {
Ref<TextInput>& focusRef() {
    static Ref<TextInput> r;
    return r;
}
}  // namespace

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts just before the lead byte of character n, so a multi-byte character is never split: "aéb"
// with n = 2 is cut at byte 3.
std::string utf8Prefix(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

TextInput* TextInput::focused() { return focusRef().get(); }

void TextInput::awake() { rectOf(&gameObject()); }

void TextInput::activate() {
    if (!interactable || !groupsInteractable(&gameObject()) || isFocused()) return;
    // The other input must end while it still holds the focus; after the reset below, its
    // deactivate() would return early and skip onEndEdit.
    if (TextInput* other = focused()) other->deactivate();
    focusRef().reset(this);
    input::Input::setTextEntry(true);
    blink_ = 0;
}

void TextInput::deactivate() {
    if (!isFocused()) return;
    // Focus is given up before the callback, so onEndEdit finds this input ended and can focus
    // another.
    focusRef().reset(nullptr);
    input::Input::setTextEntry(false);
    if (onEndEdit) onEndEdit(text);
}

void TextInput::onDisable() { deactivate(); }

void TextInput::onPointerClick(PointerEvent&) { activate(); }

void TextInput::edited(std::string next) {
    if (characterLimit > 0 && utf8Length(next) > size_t(characterLimit)) next = utf8Prefix(next, characterLimit);
    if (next == text) return;
    text = std::move(next);
    if (onChange) onChange(text);
}

void TextInput::typeText(const std::string& s) {
    edited(s);
    if (isFocused()) deactivate();
    else if (onEndEdit) onEndEdit(text);
}

void TextInput::update() {
    if (!isFocused()) return;
    blink_ += Time::unscaledDeltaTime();
    std::string next = text;
    if (input::Input::backspacePressed() && !next.empty()) {
        // Remove one whole character, not one byte.
        size_t i = next.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
        next.erase(i);
    }
    // One line only: line breaks in pasted text are dropped.
    for (char c : input::Input::typedText())
        if (c != '\n' && c != '\r') next += c;
    // Applied before enter is looked at, so onEndEdit gets the characters typed in the same frame.
    edited(next);
    if (input::Input::enterPressed()) deactivate();
}

void TextInput::lateUpdate() {
    if (Text* t = textComponent.get()) {
        t->rich = false;
        t->text = text;
    }
    if (Text* p = placeholder.get()) p->gameObject().setActive(text.empty() && !isFocused());
    if (GameObject* c = caret.get()) {
        bool show = isFocused() && std::fmod(blink_, 1.f) < 0.55f;
        c->setActive(show);
        Text* t = textComponent.get();
        auto* cr = c->get<RectTransform>();
        if (show && t && cr) {
            // After the last character of the one-line text.
            render::TextSettings s = t->settings();
            s.wrap = false;
            float w = text.empty() ? 0 : render::measureText(s).x;
            Rect r = t->rectTransform()->rect();
            Vec3 tp = t->gameObject().transform().localPosition;
            // With the text at x 0 in its parent, a rect from -200 and 400 wide, and 150 of text,
            // the caret lands at 0 - 200 + 150 + 3 = -47. The min stops it 3 units past the box
            // when the text is wider.
            cr->anchoredPosition = {tp.x + r.x + std::min(w, r.w) + 3, tp.y + r.y + r.h * 0.5f};
            cr->anchorMin = cr->anchorMax = {0.5f, 0.5f};
        }
    }
}

}  // namespace ostrel::ui
