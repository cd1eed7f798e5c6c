// Moving a stage's UI element by hand: its local position and anchored
// position together, so the layout pass keeps the place.
#pragma once
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::DoublePlay {

inline void placeAt(GameObject* o, Vec2 p) {
    if (!o) return;
    Vec3& lp = o->transform().localPosition;
    ui::rectOf(o)->moveBy({p.x - lp.x, p.y - lp.y});
}

inline Vec2 placeOf(const GameObject* o) {
    const Vec3& lp = o->transform().localPosition;
    return {lp.x, lp.y};
}

}  // namespace ostrel::DoublePlay
