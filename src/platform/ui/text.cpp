/*
 * Draws a string as one textured quad. fillSettings() gathers the fields and the element's size,
 * block_ turns them into a texture with a placement, and draw() puts that on the element. sprite_
 * wraps the texture and is kept between frames; drawing and measuring share the same settings
 * code.
 */
#include "platform/ui/text.h"

#include "platform/render/draw.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {

Text::Text() {
    color = {0.17f, 0.16f, 0.29f, 1};
    raycastTarget = false;
}

// The drawn image is not copied: the copy draws its own.
Text::Text(const Text& o)
    : Behaviour(o),
      text(o.text),
      fontSize(o.fontSize),
      bold(o.bold),
      italic(o.italic),
      alignment(o.alignment),
      wrap(o.wrap),
      rich(o.rich),
      lineSpacing(o.lineSpacing),
      bestFit(o.bestFit),
      minSize(o.minSize) {}

render::TextSettings Text::settings() const {
    render::TextSettings s;
    fillSettings(s);
    return s;
}

void Text::fillSettings(render::TextSettings& s) const {
    s.text = text;
    s.rich = rich;
    s.size = fontSize;
    s.color = color;
    s.bold = bold;
    s.italic = italic;
    // The alignment counts row by row, three to a row, so the order of HAlign and VAlign must
    // match its columns and rows.
    int a = static_cast<int>(alignment);
    s.hAlign = static_cast<render::HAlign>(a % 3);
    s.vAlign = static_cast<render::VAlign>(a / 3);
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    if (auto* rt = rectTransform()) {
        Vec2 sz = rt->size();
        s.width = sz.x;
        s.height = sz.y;
    }
}

void Text::draw(const DrawContext& ctx) {
    auto* rt = rectTransform();
    if (!rt || text.empty()) return;
    // Filled in place every frame: its text keeps its storage.
    render::TextSettings& s = drawSettings_;
    fillSettings(s);
    // The block gets full opacity and the real alpha goes into the quad's colour below, so a fade
    // alone does not change the settings.
    s.color = {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, 1};
    block_.update(s);
    if (!block_.texture()) return;
    // A new sprite is made only when the block's texture is a different one.
    if (!sprite_ || sprite_->texture != block_.texture()) sprite_ = render::Sprite::whole(block_.texture());
    Rect r = rt->rect();
    Rect p = block_.placement();
    Color c{1, 1, 1, color.a * stateTint.a * ctx.alpha};
    if (c.a <= 0.002f) return;
    // The placement is relative to the rectangle's corner, while the quad is relative to the
    // pivot.
    render::drawQuad(ctx.toPixels, {r.x + p.x, r.y + p.y, p.w, p.h}, sprite_.get(), c);
}

std::string Text::shownText() const { return rich ? render::stripMarkup(text) : text; }

// The room the whole text takes at its own size, before any shrinking.
Vec2 Text::preferredSize() const {
    render::TextSettings s = settings();
    s.bestFit = false;
    return render::measureText(s);
}

}  // namespace ostrel::ui
