/*
 * Compares object addresses so only the controller's arrow counts; MissShot checks it is flying.
 */
#include "games/arcade/cupid/cp_miss_zone.h"

#include "games/arcade/cupid/cp_control.h"

namespace ostrel {

void CupidMissZone::onTriggerEnter(GameObject& other) {
    CupidControl* c = cControl.get();
    if (c && &other == c->theArrow.get()) c->MissShot();
}

}  // namespace ostrel
