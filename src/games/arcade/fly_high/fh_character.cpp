/*
 * Moves the character up or down by single pushes. ResetAtStart brings it to rest and only stores
 * the first upward force, which CallAddForce applies; ChangeMyDirection flips the direction and
 * pushes at once. Touching a bullet, known by the start of its name, ends the game.
 */
#include "games/arcade/fly_high/fh_character.h"

#include <string_view>

#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_spawnner.h"
#include "games/arcade/frame/avatar.h"
#include "games/arcade/frame/body_moves.h"

namespace ostrel {

void FHCharacter::ResetAtStart() {
    gameObject().setWorldPosition({0, -2.4f, 0});
    arcade::stopBody(myBody.get());
    arcade::dressAvatar(myFace.get(), true, mbImage);
    if (theControl && theControl->spawnner) nameOfBullet = theControl->spawnner->eBullet;
    theForce = {0, fAmount};
    imMovingUp = true;
    CheckSign();
}

void FHCharacter::ChangeMyDirection() {
    // Cleared first so that the push alone sets the new speed instead of being spent on cancelling
    // the old one.
    if (myBody) myBody->setVelocity({0, 0});
    imMovingUp = !imMovingUp;
    theForce = {0, imMovingUp ? fAmount : -fAmount};
    CallAddForce();
    CheckSign();
}

void FHCharacter::CheckSign() {
    if (signUp) signUp->setActive(imMovingUp);
    if (signDown) signDown->setActive(!imMovingUp);
}

void FHCharacter::CallAddForce() {
    arcade::pushBody(myBody.get(), theForce);
}

// A bullet stops where it hit.
void FHCharacter::onTriggerEnter(GameObject& other) {
    if (!std::string_view(other.name()).starts_with(nameOfBullet)) return;
    arcade::stopBody(other.get<physics::Rigidbody2D>());
    if (theControl) theControl->makeGameOver();
}

}  // namespace ostrel
