#include "games/arcade/dual/dual_obs.h"

#include "games/arcade/dual/dual_control.h"
#include "games/arcade/dual/dual_spawn.h"
#include "games/arcade/frame/view_zone.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {
namespace {
constexpr float kBelowView = 4;  // the view's half height: an obstacle whose top is under it has passed
}

const char* nameOf(obType t) { return t == obType::Rotate ? "Rotate" : "NoMove"; }

void DualObs::update() {
    if (myType == obType::Rotate) transform().localRotation += rta * Time::deltaTime();
    if (!checkingOut || !spawnControl) return;
    DualControl* control = spawnControl->dControl.get();
    float viewY = arcade::viewY(control ? control->theCam.get() : nullptr);
    if (gameObject().worldPosition().y > viewY - kBelowView - myHeight * 0.5f) return;
    // The next one is placed while this one still counts as in play.
    spawnControl->arrangeObstacles();
    checkingOut = false;
    gameObject().setActive(false);
}

void DualObs::setTheName() {
    gameObject().setName(theName);
    for (auto& ch : gameObject().children()) ch->setName(theName);
}

void DualObs::ChangeTheColor(Color theCol) {
    if (auto* r = gameObject().get<render::SpriteRenderer>()) r->color = theCol;
    for (auto& ch : gameObject().children())
        if (auto* r = ch->get<render::SpriteRenderer>()) r->color = theCol;
}

}  // namespace ostrel
