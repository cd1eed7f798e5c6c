#include "games/arcade/angle_jump/ag_killer.h"

#include "games/arcade/angle_jump/ag_spawnner.h"

namespace ostrel {

// A planet that fell out of the bottom of the view goes to the top of the
// chain. Planets hidden with the play field also leave the zone; they have
// not fallen behind and stay where they are.
void AG_Killer::onTriggerExit(GameObject& other) {
    if (other.name() != plnName || !other.activeInHierarchy()) return;
    if (_Spawn) _Spawn->ReuseThisPlanet(&other);
}

void AG_Killer::remap(CloneMap& m) { m.remap(_Spawn); }

}  // namespace ostrel
