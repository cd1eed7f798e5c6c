// A one-line text input. A tap focuses it (the keyboard opens); typed text,
// backspace and enter edit it; a tap elsewhere ends the editing. The text is
// shown in plain mode (no markup), with a placeholder while empty.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/pointer.h"

namespace ostrel::ui {

class Text;

class TextInput : public Behaviour<TextInput, "TextInput">, public PointerHandler {
public:
    std::string text;
    std::function<void(const std::string&)> onChange;   // after every edit
    std::function<void(const std::string&)> onEndEdit;  // when the editing ends
    int characterLimit = 0;  // characters; 0 = no limit
    bool interactable = true;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Ref<GameObject> caret;

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

    // Replaces the text as if the user typed it, then ends the editing.
    void typeText(const std::string& s);
    void activate();
    void deactivate();
    bool isFocused() const { return focused() == this; }
    static TextInput* focused();

    void onPointerClick(PointerEvent&) override;

    template <class F>
    void fields(F& f) {
        f.refs(textComponent, placeholder, caret);
    }

private:
    void edited(std::string next);
    float blink_ = 0;
};

// Number of characters (code points) in UTF-8 text, and the text cut to n of them.
size_t utf8Length(const std::string& s);
std::string utf8Prefix(const std::string& s, size_t n);

}  // namespace ostrel::ui
