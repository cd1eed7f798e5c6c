/*
 * Keeps a list of the live sprite renderers, which each constructor joins and the destructor
 * leaves, and draws from it. For each camera, drawWorld asks sortedSprites for the drawable ones
 * in back-to-front order, skips those whose bounds the camera does not see, and passes the rest to
 * drawQuad.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"

namespace ostrel::render {
namespace {
// Built on first use, so it exists even for a renderer constructed during static initialisation.
std::vector<SpriteRenderer*>& registry() {
    static std::vector<SpriteRenderer*> v;
    return v;
}
}  // namespace

SpriteRenderer::SpriteRenderer() { registry().push_back(this); }
// The fields are copied by hand because the copy must also register its own address; a new field
// has to be added here too.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Behaviour(o),
      sprite(o.sprite),
      color(o.color),
      sortingOrder(o.sortingOrder),
      visible(o.visible),
      flipX(o.flipX),
      flipY(o.flipY),
      size(o.size),
      raycastTarget(o.raycastTarget) {
    registry().push_back(this);
}
SpriteRenderer::~SpriteRenderer() {
    auto& r = registry();
    // std::remove keeps the order of the others, which the tie-break in sortedSprites depends on.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return registry(); }

bool SpriteRenderer::drawn() const {
    return visible && sprite && isActiveAndEnabled() && !gameObject().destroyed();
}

Vec2 SpriteRenderer::drawSize() const {
    if (size.x > 0 || size.y > 0) return size;
    return sprite ? sprite->worldSize() : Vec2{0, 0};
}

Rect SpriteRenderer::localRect() const {
    Vec2 s = drawSize();
    Vec2 pv = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // A 2 x 1 sprite with its pivot at 0.5, 0 starts at -1, 0.
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

std::array<Vec2, 4> SpriteRenderer::worldCorners() const { return corners(gameObject().worldMatrix(), localRect()); }

// The upright box around the four corners; for a rotated sprite it is larger than the sprite
// itself.
void SpriteRenderer::worldBounds(Vec2& mn, Vec2& mx) const {
    auto c = worldCorners();
    mn = mx = c[0];
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
}

bool SpriteRenderer::containsWorldPoint(Vec2 p) const {
    // Testing in local space keeps the hit exact for rotated and scaled sprites, where worldBounds
    // would be too generous.
    Vec2 local = gameObject().worldMatrix().inverse().apply(p);
    return localRect().contains(local);
}

bool SpriteRenderer::seenByAnyCamera() const {
    if (!drawn()) return false;
    Vec2 mn, mx;
    worldBounds(mn, mx);
    for (Camera* c : Camera::ordered())
        if (c->sees(mn, mx)) return true;
    return false;
}

// The drawn sprites in drawing order, in a buffer kept from frame to frame.
const std::vector<SpriteRenderer*>& sortedSprites() {
    struct Entry {
        SpriteRenderer* sprite;
        int order;
        float z;
        size_t created;  // registry order follows creation; it breaks ties
    };
    static std::vector<Entry> entries;
    static std::vector<SpriteRenderer*> out;
    entries.clear();
    out.clear();
    const auto& all = registry();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->drawn()) entries.push_back({all[i], all[i]->sortingOrder, all[i]->gameObject().worldPosition().z, i});
    // std::sort is not stable; comparing `created` last keeps equal sprites from swapping places
    // between frames.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.created < b.created;
    });
    for (const Entry& e : entries) out.push_back(e.sprite);
    return out;
}

void drawWorld(const Camera& cam) {
    Affine2 view = cam.worldToPixels();
    for (SpriteRenderer* s : sortedSprites()) {
        Vec2 mn, mx;
        s->worldBounds(mn, mx);
        if (!cam.sees(mn, mx)) continue;
        drawQuad(view * s->gameObject().worldMatrix(), s->localRect(), s->sprite.get(), s->color, s->flipX,
                 s->flipY);
    }
}

}  // namespace ostrel::render
