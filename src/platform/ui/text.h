// A text in the element's rectangle: bundled font, simple markup (see
// render/text.h) unless rich is off (text from outside is shown as it
// stands), alignment, wrapping, optional shrink-to-fit. Texts do not catch
// taps unless raycastTarget is set.
#pragma once
#include <string>

#include "platform/render/text.h"
#include "platform/render/texture.h"
#include "platform/engine/component.h"
#include "platform/ui/graphic.h"

namespace ostrel::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Behaviour<Text, "Text", Graphic> {
public:
    std::string text;
    int fontSize = 30;   // canvas units
    bool bold = false, italic = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool rich = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 12;

    Text();
    Text(const Text& o);
    void draw(const DrawContext& ctx) override;
    // What a reader sees: markup removed in rich mode.
    std::string shownText() const;
    // Size the text needs at its own font size and the element's current width.
    Vec2 preferredSize() const;
    render::TextSettings settings() const;

private:
    void fillSettings(render::TextSettings& s) const;
    render::TextSettings drawSettings_;
    render::TextBlock block_;
    std::shared_ptr<render::Sprite> sprite_;
};

}  // namespace ostrel::ui
