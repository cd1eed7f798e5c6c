/*
 * Answers a wire contact only while the session is playing: effect and sound start first, then
 * onHit stops the ring and ends the game.
 */
#include "games/arcade/the_ring/ring_cha.h"

#include "games/arcade/frame/effects.h"
#include "games/arcade/the_ring/ring_control.h"

namespace ostrel {

void RingCha::onTriggerEnter(GameObject& other) {
    if (other.tag() != kRingWireTag || !rControl || !rControl->session.playing()) return;
    Vec3 p = gameObject().worldPosition();
    arcade::playEffect(efx.get(), {p.x, p.y, -5});
    if (sound) sound->play();
    rControl->onHit();
}

}  // namespace ostrel
