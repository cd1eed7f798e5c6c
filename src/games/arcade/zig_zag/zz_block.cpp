/*
 * Recycles path blocks by two routes, both ending in ZZSpawn::reuseTheBlock: a block's own height
 * check each frame, and ZZKiller's exit event.
 */
#include "games/arcade/zig_zag/zz_block.h"

#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/recycling.h"
#include "games/arcade/zig_zag/zz_spawn.h"
#include "games/arcade/frame/view_zone.h"
#include "games/arcade/zig_zag/zz_control.h"

namespace ostrel {
namespace {
constexpr float kBehindView = 6;  // under the view's centre, world units
}

void ZZBlock::update() {
    ZZControl* control = spControl ? spControl->zControl.get() : nullptr;
    if (!control || !control->view()) return;
    // With the view's centre at y 10, a block is handed back once it is below 4.
    if (gameObject().worldPosition().y < arcade::viewY(control->view()) - kBehindView)
        spControl->reuseTheBlock(&gameObject());
}

std::string ZZBlock::positionText() const { return arcade::fieldText(gameObject().worldPosition()); }

void ZZKiller::onTriggerExit(GameObject& other) {
    if (other.tag() != ot || !arcade::fellBelow(gameObject(), other)) return;
    if (sControl) sControl->reuseTheBlock(&other);
}

}  // namespace ostrel
