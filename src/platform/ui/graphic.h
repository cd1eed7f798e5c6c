// Base of everything the UI draws (images, texts). A graphic fills its
// object's rectangle; raycast targets catch taps.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace ostrel::ui {

class RectTransform;

struct DrawContext {
    Affine2 toPixels;  // element local space to canvas pixels (y down)
    float alpha = 1;   // product of the enclosing groups' alpha
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Color stateTint{1, 1, 1, 1};  // set by a button on its target graphic
    float washOut = 0;            // 0..1 toward a pale grey (disabled buttons)

    void awake() override;
    virtual void draw(const DrawContext& ctx) = 0;
    RectTransform* rectTransform() const;
    // The colour to draw with: colour, state tint and group alpha.
    Color drawColor(float alpha) const;
    // A colour with the state tint and wash-out applied (for extra shapes).
    Color stated(Color c, float alpha) const;
};

}  // namespace ostrel::ui
