// Text: simple markup, line layout with wrapping and alignment, and the
// rendered image of a laid-out text (the bundled DejaVu Sans,
// which covers Latin scripts with Vietnamese diacritics).
//
// Markup: <b>..</b>, <i>..</i>, <color=#rrggbb>..</color> (also #rrggbbaa),
// <size=N>..</size>, and line breaks ("\n"). Unknown tags stay as text.
// Plain mode (rich = false) shows every character as it stands, for text
// that comes from outside.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/types.h"
#include "platform/render/geometry.h"

namespace ostrel::render {

class Texture;

struct TextRun {
    std::string text;
    bool bold = false, italic = false;
    std::optional<Color> color;  // none = the text's own colour
    int size = 0;                // 0 = the text's own size
    bool lineBreak = false;      // a break before this run's text
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseMarkup(const std::string& text);
// The text a reader sees: markup removed, line breaks kept.
std::string stripMarkup(const std::string& text);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextSettings {
    std::string text;
    bool rich = true;
    int size = 30;              // pixels (canvas units)
    Color color{0, 0, 0, 1};
    bool bold = false, italic = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float width = 0, height = 0;  // the box; width 0 = no wrapping
    float lineSpacing = 1;
    bool bestFit = false;       // shrink down to minSize until it fits the box, then cut with an ellipsis
    int minSize = 10;
    bool operator==(const TextSettings&) const = default;
};

// A laid-out text and its image, rebuilt only when the settings change.
class TextBlock {
public:
    void update(const TextSettings& s);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Where the image sits in the box: box-local, y up, box lower-left at 0, 0.
    Rect placement() const { return placement_; }
    Vec2 contentSize() const { return content_; }
    int usedSize() const { return usedSize_; }

private:
    std::optional<TextSettings> last_;
    std::shared_ptr<Texture> texture_;
    Rect placement_;
    Vec2 content_;
    int usedSize_ = 0;
};

// Width and height the text needs at its settings (wrapping at width if set).
Vec2 measureText(const TextSettings& s);

}  // namespace ostrel::render
