/*
 * Splits contacts by mType: a coin area notifies the UDControl, a respawn area acts on the monster
 * itself.
 */
#include "games/arcade/up_and_down/ud_trigger.h"

#include "games/arcade/up_and_down/ud_control.h"
#include "games/arcade/up_and_down/ud_enm.h"

namespace ostrel {

const char* nameOf(UDTriggerKind t) { return t == UDTriggerKind::Coin ? "Coin" : "Respawn"; }

void UDTrigger::onTriggerEnter(GameObject& other) {
    UDControl* c = uControl.get();
    if (mType == MyType::Coin) {
        if (c && &other == c->character.get()) c->aCoinCollected();
    } else if (other.get<UDEnm>()) {
        // launchOne picks from inactive monsters, so this frees it.
        other.setActive(false);
    }
}

}  // namespace ostrel
