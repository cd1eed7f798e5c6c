/*
 * Both handlers only forward: the face to dressAvatar, a gate touch to failCatch, which ignores it
 * outside play.
 */
#include "games/arcade/jump_tap/jt_chibi.h"

#include "games/arcade/frame/avatar.h"
#include "games/arcade/jump_tap/jt_control.h"

namespace ostrel {

void JTChibi::onEnable() { arcade::dressAvatar(face.get(), realAva, mbimg); }

void JTChibi::onTriggerEnter(GameObject& other) {
    if (other.name() == blName && jControl) jControl->failCatch();
}

}  // namespace ostrel
