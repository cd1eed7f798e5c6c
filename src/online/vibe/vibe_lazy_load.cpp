/*
 * Starts picture downloads as slots enter a trigger area. Watch hands over the slots, and
 * lateUpdate compares their boxes with the area's and remembers the answer per slot, so that only
 * a change from outside to inside calls the slot.
 */
#include "online/vibe/vibe_lazy_load.h"

#include <algorithm>

#include "online/vibe/vibe_toon_image.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::vibe {
namespace {

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const ui::RectTransform& r) {
    auto c = r.canvasCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    // Taking the extremes of the corners makes the box independent of their order.
    for (const Vec2& p : c) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Strict comparisons: boxes that merely share an edge do not overlap.
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace

void VibeLazyLoad::awake() {
    if (!myRect) myRect = ui::rectOf(&gameObject());
}

void VibeLazyLoad::Watch(std::vector<Ref<VibeToonImage>> slots) {
    slots_ = std::move(slots);
    // Kept at the same length as slots_, since both are read with one index. Zero means outside,
    // so slots already in the area count as entering.
    inside_.assign(slots_.size(), 0);
}

// Hidden, the area holds nothing: whatever is there when it shows again
// comes in.
void VibeLazyLoad::onDisable() { std::fill(inside_.begin(), inside_.end(), 0); }

void VibeLazyLoad::lateUpdate() {
    ui::RectTransform* area = myRect.get();
    if (!area) return;
    const Box mine = boxOf(*area);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        VibeToonImage* slot = slots_[i].get();
        // A hidden slot counts as outside, so showing it within the area is an entry too.
        bool in = slot && slot->myRect && slot->gameObject().activeInHierarchy() && overlap(mine, boxOf(*slot->myRect));
        if (in && !inside_[i] && slot->readyToLoad && !slot->loaded) slot->CallLoadYourPhoto();
        inside_[i] = in;
    }
}

}  // namespace ostrel::vibe
