/*
 * Carries a monster sideways frame by frame once SetUpMove has started it, and passes a touch by
 * the character on to the UDControl.
 */
#include "games/arcade/up_and_down/ud_enm.h"

#include "games/arcade/up_and_down/ud_control.h"

namespace ostrel {

void UDEnm::SetUpMove(bool tl, float theSpeed) {
    toLeft = tl;
    // The drawn speed is unsigned; update takes the sign from toLeft.
    mSpeed = Random::range(theSpeed - 0.2f, theSpeed + 0.2f);
    movingE = true;
}

void UDEnm::update() {
    if (!movingE) return;
    transform().localPosition.x += (toLeft ? -mSpeed : mSpeed) * Time::deltaTime();
}

void UDEnm::onTriggerEnter(GameObject& other) {
    UDControl* c = uControl.get();
    if (c && &other == c->character.get()) c->imHit();
}

}  // namespace ostrel
