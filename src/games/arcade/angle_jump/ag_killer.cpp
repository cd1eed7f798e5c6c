#include "games/arcade/angle_jump/ag_killer.h"

#include "games/arcade/angle_jump/ag_spawnner.h"
#include "games/arcade/frame/recycling.h"

namespace ostrel {

// A planet that fell out of the bottom of the view goes to the top of the
// chain.
void AG_Killer::onTriggerExit(GameObject& other) {
    if (other.name() != plnName || !arcade::fellBelow(gameObject(), other)) return;
    if (spawn) spawn->ReuseThisPlanet(&other);
}

}  // namespace ostrel
