#include "games/arcade/lanes/ln_cha.h"

#include "games/arcade/frame/avatar.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/lanes/ln_control.h"

namespace ostrel {

void LNCha::onEnable() { arcade::dressAvatar(face.get(), realAva, mbimg); }

// During a change the tap reverses it; otherwise the runner heads for the
// lane it is not in.
void LNCha::callChangeLane() {
    if (changingLane)
        toRight = !toRight;
    else
        toRight = !(gameObject().worldPosition().x >= myRight);
    changingLane = true;
}

void LNCha::update() {
    if (changingLane) moveHori(theSpeed * Time::deltaTime());
}

// The runner stops once it has reached the lane; it is not put back onto
// the lane's centre, so a change may end a step beyond it.
void LNCha::moveHori(float sp2) {
    float& x = transform().localPosition.x;
    if (toRight) {
        if (gameObject().worldPosition().x >= myRight)
            changingLane = false;
        else
            x += sp2;
    } else {
        if (gameObject().worldPosition().x <= myLeft)
            changingLane = false;
        else
            x -= sp2;
    }
}

void LNCha::onTriggerEnter(GameObject& other) {
    if (other.tag() != theTag) return;
    changingLane = false;
    arcade::playEffect(myFX.get(), gameObject().worldPosition());
    if (lControl) lControl->onHit();
}

}  // namespace ostrel
