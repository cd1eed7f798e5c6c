// Draws a sprite at its object's world placement (position, rotation,
// scale), for every camera that sees it. Higher sorting orders draw on top;
// within one order, objects further back (larger z) draw first.
#pragma once
#include <array>
#include <memory>

#include "platform/engine/component.h"
#include "platform/render/texture.h"

namespace ostrel::render {

class Camera;

class SpriteRenderer : public Behaviour<SpriteRenderer, "SpriteRenderer"> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;                 // tint
    int sortingOrder = 0;
    bool visible = true;         // drawn when shown, enabled and visible
    bool flipX = false, flipY = false;
    Vec2 size{0, 0};             // world units; 0 = the sprite's own size
    bool raycastTarget = true;   // pointer handlers on the object receive taps on it

    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& o);
    ~SpriteRenderer() override;

    bool drawn() const;  // would be drawn if a camera looked at it
    // True while some camera's view overlaps the sprite's bounds.
    bool seenByAnyCamera() const;
    Vec2 drawSize() const;                   // world units
    Rect localRect() const;                  // pivot at the origin, world units
    std::array<Vec2, 4> worldCorners() const;
    void worldBounds(Vec2& mn, Vec2& mx) const;
    bool containsWorldPoint(Vec2 p) const;

    static const std::vector<SpriteRenderer*>& all();
};

// The drawn sprite renderers in drawing order (bottom first).
const std::vector<SpriteRenderer*>& sortedSprites();  // valid until the next call
// Draws every sprite that the camera sees.
void drawWorld(const Camera& cam);

}  // namespace ostrel::render
