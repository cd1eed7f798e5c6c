#include "games/arcade/angle_jump/ag_control.h"

#include <cstdio>

#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "games/arcade/frame/effects.h"

namespace ostrel {

namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the end of play to the end-of-game panel
}

// Scene start: the effects join this scene's pool, then the set-up runs.
void AG_Control::start() {
    cam_ = render::Camera::main();
    arcade::declareEffect(dieFX.get());
    arcade::declareEffect(meetFX.get());
    setUp();
}

void AG_Control::setUp() {
    session.beginSetUp();
    if (spawnner) spawnner->LetSetUp();
}

void AG_Control::HideContainers() { session.hidePanels(); }

// The planets are laid out: the ball waits below planet 0 and the view
// returns to the bottom of the chain.
void AG_Control::CompleteSetUp() {
    if (GameObject* ball = theBall.get()) {
        ball->setWorldPosition({0, -4, -5});
        ball->setParent(session.playLayout.get(), true);
        ball->transform().localRotation = 0;
        if (auto* b = ball->get<AG_Ball>()) {
            b->jumping = false;
            b->canJump = true;
        }
        ball->setActive(true);
    }
    if (cam_) cam_->gameObject().transform().localPosition = {0, 0, -10};
    session.completeSetUp();
}

// The first tap hides the instructions; the ball takes the same tap to jump.
void AG_Control::update() { session.takeFirstTap(); }

// The view follows every flight, down as well as up, and never centres
// below height 0.
void AG_Control::lateUpdate() {
    if (!session.playing() || !cam_) return;
    GameObject* ballObj = theBall.get();
    auto* ball = ballObj ? ballObj->get<AG_Ball>() : nullptr;
    if (!ball || !ball->jumping) return;
    Vec3 p = ballObj->worldPosition();
    if (p.y >= -camDistance) cam_->gameObject().transform().localPosition = {0, p.y + camDistance, -10};
}

void AG_Control::StickPlanet(Vec3 vForFX) {
    session.score += 1;
    arcade::playEffect(meetFX.get(), vForFX);
}

void AG_Control::DeadNow() {
    if (GameObject* ball = theBall.get()) arcade::playEffect(dieFX.get(), ball->worldPosition());
    makeGameOver();
}

void AG_Control::OutScreen() { makeGameOver(); }

void AG_Control::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).withFeedback([this] {
        if (sound) sound->play();
    }));
}

void AG_Control::ClickReplay() {
    session.replay(*this);
    setUp();
}

std::string AG_Control::viewHeight() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", cam_ ? double(cam_->gameObject().worldPosition().y) : 0.0);
    return buf;
}

}  // namespace ostrel
