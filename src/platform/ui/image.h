// An image: a sprite stretched over the element's rectangle, tinted by its
// colour; without a sprite a plain colour, with rounded corners or as an
// ellipse. Fills show part of it: a radial sweep from the top (timers,
// dials) or a horizontal or vertical bar.
#pragma once
#include <memory>

#include "platform/render/texture.h"
#include "platform/engine/component.h"
#include "platform/ui/graphic.h"

namespace ostrel::ui {

enum class FillMethod { None, Radial360, Horizontal, Vertical };
enum class ImageShape { Rectangle, Ellipse };

class Image : public Behaviour<Image, "Image", Graphic> {
public:
    std::shared_ptr<render::Sprite> sprite;
    ImageShape shape = ImageShape::Rectangle;  // when there is no sprite
    float cornerRadius = 0;                    // canvas units, plain rectangles only
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;                      // 0..1
    bool fillClockwise = true;                 // radial fill direction
    bool preserveAspect = false;
    // Plain shapes: a shadow offset below (canvas units; 0 = none) and an
    // optional vertical gradient from colour (bottom) to gradientTop.
    float shadowOffset = 0;
    Color shadowColor{0, 0, 0, 0.18f};
    bool gradient = false;
    Color gradientTop{1, 1, 1, 1};

    void draw(const DrawContext& ctx) override;
    // Sizes the element to the sprite's pixel size.
    void setNativeSize();
};

}  // namespace ostrel::ui
