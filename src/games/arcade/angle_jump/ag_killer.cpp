#include "games/arcade/angle_jump/ag_killer.h"

#include "games/arcade/angle_jump/ag_spawnner.h"
#include "platform/physics/shapes.h"

namespace ostrel {

// A planet that fell out of the bottom of the view goes to the top of the
// chain. Only one that now lies below the zone has fallen behind: planets
// also leave the zone when the play field is hidden (at the end of a game),
// and that exit may arrive after a replay has shown them again.
void AG_Killer::onTriggerExit(GameObject& other) {
    if (other.name() != plnName || !other.activeInHierarchy()) return;
    float bottom = gameObject().worldPosition().y;
    if (auto* box = gameObject().get<physics::BoxCollider2D>())
        bottom += (box->offset().y - box->size().y * 0.5f) * gameObject().lossyScale().y;
    if (other.worldPosition().y >= bottom) return;
    if (_Spawn) _Spawn->ReuseThisPlanet(&other);
}

}  // namespace ostrel
