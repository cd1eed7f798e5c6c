/*
 * Compares each contact with the heart by address; an exit clears contacting before MissTheTap, so
 * the controller already finds it false.
 */
#include "games/arcade/popping_circle/pp_trigger.h"

#include "games/arcade/popping_circle/pp_control.h"

namespace ostrel {

void PPTrigger::onTriggerEnter(GameObject& other) {
    if (&other != heart.get()) return;
    contacting = true;
}

void PPTrigger::onTriggerExit(GameObject& other) {
    if (&other != heart.get()) return;
    contacting = false;
    if (checkingExist && theControl) theControl->MissTheTap();
}

}  // namespace ostrel
