/*
 * Draws one rectangle as a sprite, an ellipse, a rounded rectangle or a gradient. The area is
 * settled first, then a fill method, if set, draws its part and returns, so shadow and gradient
 * apply to unfilled images. Both also need the sprite to be absent.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::ui {

void Image::draw(const DrawContext& ctx) {
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawColor(ctx.alpha);
    if (c.a <= 0.002f) return;
    const render::Sprite* s = sprite.get();
    // A 200 by 100 sprite in a 100 by 100 box gets k = min(0.5, 1) = 0.5, so it is drawn 100 by 50
    // with 25 free above and below.
    if (s && preserveAspect && s->region.w > 0 && s->region.h > 0) {
        // Largest rectangle of the sprite's shape that fits, centred.
        float k = std::min(r.w / s->region.w, r.h / s->region.h);
        float w = s->region.w * k, h = s->region.h * k;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    switch (fillMethod) {
        case FillMethod::Radial360:
            render::drawRadialFill(ctx.toPixels, r, s, c, amount, fillClockwise);
            return;
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            if (amount <= 0) return;
            bool horiz = fillMethod == FillMethod::Horizontal;
            Rect part = r;
            // A copy, because the sprite is shared and its region must stay whole for other users.
            render::Sprite cut;
            if (s) cut = *s;
            if (horiz) {
                part.w *= amount;
                cut.region.w *= amount;
            } else {
                part.h *= amount;
                // The bottom of the sprite stays; its top is cut away.
                cut.region.y += cut.region.h * (1 - amount);
                cut.region.h *= amount;
            }
            if (s)
                render::drawQuad(ctx.toPixels, part, &cut, c);
            else
                render::drawRoundedRect(ctx.toPixels, part, cornerRadius, c);
            return;
        }
        case FillMethod::None: break;
    }
    if (!s && shadowOffset > 0) {
        // Scaled by the image's own alpha too, so the shadow fades along with it.
        Color sh = stated(shadowColor, ctx.alpha * color.a);
        Rect below{r.x, r.y - shadowOffset, r.w, r.h};
        if (shape == ImageShape::Ellipse)
            render::drawEllipse(ctx.toPixels, below, sh);
        else
            render::drawRoundedRect(ctx.toPixels, below, cornerRadius, sh);
    }
    if (!s && gradient && shape == ImageShape::Rectangle) {
        // The image's colour is the bottom of the gradient.
        Color top = stated(gradientTop, ctx.alpha);
        render::drawGradientRect(ctx.toPixels, r, c, top);
        return;
    }
    if (s)
        render::drawQuad(ctx.toPixels, r, s, c);
    else if (shape == ImageShape::Ellipse)
        render::drawEllipse(ctx.toPixels, r, c);
    else
        render::drawRoundedRect(ctx.toPixels, r, cornerRadius, c);
}

void Image::setNativeSize() {
    // Without a sprite the size stays as it is.
    if (sprite) rectOf(&gameObject())->setSize({sprite->region.w, sprite->region.h});
}

}  // namespace ostrel::ui
