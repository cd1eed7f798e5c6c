#include "games/arcade/fly_high/fh_control.h"

#include <cmath>

#include "games/arcade/fly_high/fh_character.h"
#include "games/arcade/fly_high/fh_spawnner.h"
#include "games/arcade/frame/body_moves.h"
#include "games/arcade/frame/panels.h"
#include "platform/physics/physics.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the end of the flight to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kCameraZ = -50;
}  // namespace

void FHControl::start() {
    physics::setGravity({0, 0});
    theCam = render::Camera::main();
    if (character) character_ = character->get<FHCharacter>();
    ContainerToBeHiden();
    session.state = FHState::Loading;
    if (spawnner) spawnner->CallSetup();
}

void FHControl::ContainerToBeHiden() { session.hidePanels(); }

// The turrets stand ready: the character waits at the bottom under the
// instructions.
void FHControl::CompleteSetUp() {
    ContainerToBeHiden();
    camToFollow = false;
    theForce = fAtStart;
    if (character_) character_->ResetAtStart();
    if (theCam) theCam->gameObject().transform().localPosition = {0, 0, kCameraZ};
    session.completeSetUp();
}

void FHControl::ClickFighting() {
    if (!session.ready()) return;
    session.startPlay();
    if (character_) arcade::launchBody(character_->myBody.get(), {0, theForce});
}

void FHControl::update() {
    if (session.playing() && arcade::tapBegan() && character_) character_->ChangeMyDirection();
}

// The view rises with a climbing character and stays put while it sinks;
// it takes up the climb again once the character is back at its height.
void FHControl::lateUpdate() {
    if (!session.playing() || !theCam || !character) return;
    Vec3& cam = theCam->gameObject().transform().localPosition;
    float y = character->worldPosition().y;
    if (!camToFollow) {
        if (y >= cam.y) camToFollow = true;
    } else if (character_ && character_->imMovingUp) {
        cam = {0, y, kCameraZ};
    } else {
        camToFollow = false;
    }
    session.score = std::max(0, height());
}

// A bullet hit and the bottom edge can both end the game in one step; the
// session runs one ending.
void FHControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay)
                           .shaking(kShake)
                           .withFeedback([this] {
                               ++gameOvers_;
                               if (sound) sound->play();
                               if (character_) arcade::stopBody(character_->myBody.get());
                           })
                           .scoring([this] { return session.score = height(); }));
}

int FHControl::height() const { return character ? int(std::floor(character->worldPosition().y)) : 0; }

std::string FHControl::viewHeight() const { return arcade::fieldNumber(theCam ? theCam->gameObject().worldPosition().y : 0.f); }

}  // namespace ostrel
