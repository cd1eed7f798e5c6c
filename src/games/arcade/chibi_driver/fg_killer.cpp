/*
 * Hands the character's entry to onHit(); without a controller, contact does nothing.
 */
#include "games/arcade/chibi_driver/fg_killer.h"

#include "games/arcade/chibi_driver/fg_control.h"

namespace ostrel {

void FG_Killer::onTriggerEnter(GameObject& other) {
    if (fControl && other.name() == kCharacterName) fControl->onHit();
}

}  // namespace ostrel
