/*
 * Dresses the character whenever it is enabled, and reports a trigger only when the other object's
 * name equals theName exactly.
 */
#include "games/arcade/dual/dual_cha.h"

#include "games/arcade/dual/dual_control.h"
#include "games/arcade/frame/avatar.h"

namespace ostrel {

void DualCha::onEnable() { arcade::dressAvatar(face.get(), realAva, mbimg); }

void DualCha::onTriggerEnter(GameObject& other) {
    if (other.name() == theName && dControl) dControl->onHit();
}

}  // namespace ostrel
