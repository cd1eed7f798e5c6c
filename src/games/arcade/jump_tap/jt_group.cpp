#include "games/arcade/jump_tap/jt_group.h"

#include "games/arcade/frame/view_zone.h"
#include "games/arcade/jump_tap/jt_control.h"
#include "games/arcade/jump_tap/jt_spawn.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {
namespace {

constexpr float kBelowView = 5.5f;  // a gate this far under the view's centre has fallen behind

struct Level {
    float barX;               // the bars' centres at -barX and +barX
    float blockY;             // the block under the gap
    float blockXMin, blockXMax;
};
constexpr Level kLevels[] = {
    {6.5f, -2.0f, -1.0f, 1.0f},
    {6.2f, -1.8f, -0.8f, 0.8f},
    {6.0f, -1.5f, -0.8f, 0.8f},
};

void place(GameObject* part, Vec2 at, Color tint) {
    if (!part) return;
    part->transform().localPosition = {at.x, at.y, part->transform().localPosition.z};
    if (auto* r = part->get<render::SpriteRenderer>()) r->color = tint;
}

}  // namespace

void JTGroup::changeLevel(int32_t diffi, Color nCol) {
    const Level& lv = kLevels[diffi < 0 ? 0 : diffi > 2 ? 2 : diffi];
    vtr = {lv.barX, 0};
    vtl = {-lv.barX, 0};
    vtb = {Random::range(lv.blockXMin, lv.blockXMax), lv.blockY};
    place(left.get(), vtl, nCol);
    place(right.get(), vtr, nCol);
    place(bottom.get(), vtb, nCol);
}

// A gate that fell below the view goes back on top. Only during play: a
// replay lays the gates out again before the view returns to the bottom.
void JTGroup::update() {
    JTSpawn* spawn = spawnner.get();
    JTControl* control = spawn ? spawn->jControl.get() : nullptr;
    if (!control || !control->session.playing()) return;
    if (gameObject().worldPosition().y < arcade::viewY(control->theCam.get()) - kBelowView)
        spawn->reuseThisBlock(&gameObject());
}

}  // namespace ostrel
