#include "games/arcade/lanes/ln_control.h"

#include <algorithm>
#include <cmath>

#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/trail.h"
#include "games/arcade/lanes/ln_cha.h"
#include "games/arcade/lanes/ln_spawn.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the crash to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kStartY = -2;           // the runners' height under the instructions
constexpr float kCameraZ = -10;
}  // namespace

void LNControl::start() {
    if (render::Camera* cam = render::Camera::main()) theCam = &cam->gameObject();
    if (crt0) cha0_ = crt0->get<LNCha>();
    if (crt1) cha1_ = crt1->get<LNCha>();
    for (LNCha* c : {cha0_, cha1_})
        if (c) arcade::declareEffect(c->myFX.get());
    session.beginSetUp();
    if (spawner) spawner->letSetUp(true);
}

// The road and the first obstacles are laid out: both runners wait at the
// bottom, in their outer lanes, under the instructions.
void LNControl::readyToPlay() {
    session.completeSetUp();
    if (crt0) crt0->setWorldPosition({-1.85f, kStartY, 0});
    if (crt1) crt1->setWorldPosition({1.85f, kStartY, 0});
    for (LNCha* c : {cha0_, cha1_})
        if (c) c->changingLane = false;
    setTrails(false);
    if (theCam) theCam->transform().localPosition = {0, 0, kCameraZ};
}

void LNControl::update() {
    if (session.takeFirstTap()) {
        setTrails(true);
        return;
    }
    if (!session.playing()) return;
    moveUpSpeed(crt0.get());
    moveUpSpeed(crt1.get());
    moveUpSpeed(theCam.get());
    session.score = std::max(0, leftHeight());
    if (!arcade::tapBegan()) return;
    if (sound) sound->play();
    // The middle column of pixels belongs to the right half.
    int half = int(render::Display::canvasSize().x) / 2;
    LNCha* c = input::Input::pointerPosition().x < float(half) ? cha0_ : cha1_;
    if (c) c->callChangeLane();
}

void LNControl::moveUpSpeed(GameObject* otm) {
    if (otm) otm->transform().localPosition.y += theSpeed * Time::deltaTime();
}

// Either runner's crash ends the game, once.
void LNControl::onHit() {
    if (session.playing()) makeGameOver();
}

void LNControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).scoring([this] {
        return session.score = leftHeight();
    }));
}

void LNControl::clickRetry() {
    session.replay(*this);
    if (spawner) spawner->letSetUp(false);
}

void LNControl::setTrails(bool on) {
    for (LNCha* c : {cha0_, cha1_})
        if (c && c->trail) c->trail->setEmitting(on);
}

int LNControl::leftHeight() const { return crt0 ? int(std::floor(crt0->worldPosition().y)) : 0; }

std::string LNControl::viewHeight() const { return arcade::fieldNumber(theCam ? theCam->worldPosition().y : 0.f); }

}  // namespace ostrel
