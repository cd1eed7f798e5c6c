#include "games/arcade/angle_jump/ag_control.h"

#include <cstdio>

#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/game_over.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/replay.h"

namespace ostrel {

namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the end of play to the end-of-game panel
}

void AG_Control::awake() {
    // Where the view stands (its height), for scripts.
    publish("viewY", [this] {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", cam_ ? double(cam_->gameObject().worldPosition().y) : 0.0);
        return std::string(buf);
    });
}

// Scene start: the effects join this scene's pool, then the set-up runs.
void AG_Control::start() {
    cam_ = render::Camera::main();
    arcade::declareEffect(_DieFX.get());
    arcade::declareEffect(_MeetFX.get());
    setUp();
}

void AG_Control::setUp() {
    currentState = AGState::Loading;
    HideContainers();
    arcade::showPanel(_Loading.get());
    if (_Spawnner) _Spawnner->LetSetUp();
}

void AG_Control::HideContainers() {
    arcade::hidePanels({_Pregame.get(), _YouWin.get(), _PlayLayout.get(), _Loading.get()});
}

// The planets are laid out: the ball waits below planet 0 and the view
// returns to the bottom of the chain.
void AG_Control::CompleteSetUp() {
    if (GameObject* ball = _TheBall.get()) {
        ball->setWorldPosition({0, -4, -5});
        ball->setParent(_PlayLayout.get(), true);
        ball->transform().localRotation = 0;
        if (auto* b = ball->get<AG_Ball>()) {
            b->jumping = false;
            b->canJump = true;
        }
        ball->setActive(true);
    }
    theScore = 0;
    if (cam_) cam_->gameObject().transform().localPosition = {0, 0, -10};
    currentState = AGState::Ready;
    arcade::hidePanels({_Loading.get()});
    arcade::showPanel(_PlayLayout.get());
    arcade::showPanel(_Pregame.get());
}

// The first tap hides the instructions; the ball takes the same tap to jump.
void AG_Control::update() {
    if (currentState == AGState::Ready && arcade::firstTap(_Pregame.get())) currentState = AGState::Playing;
}

// The view follows every flight, down as well as up, and never centres
// below height 0.
void AG_Control::lateUpdate() {
    if (currentState != AGState::Playing || !cam_) return;
    GameObject* ballObj = _TheBall.get();
    auto* ball = ballObj ? ballObj->get<AG_Ball>() : nullptr;
    if (!ball || !ball->jumping) return;
    Vec3 p = ballObj->worldPosition();
    if (p.y >= -camDistance) cam_->gameObject().transform().localPosition = {0, p.y + camDistance, -10};
}

void AG_Control::StickPlanet(Vec3 vForFX) {
    theScore += 1;
    arcade::playEffect(_MeetFX.get(), vForFX);
}

void AG_Control::DeadNow() {
    if (GameObject* ball = _TheBall.get()) arcade::playEffect(_DieFX.get(), ball->worldPosition());
    beginGameOver();
}

void AG_Control::OutScreen() { beginGameOver(); }

void AG_Control::beginGameOver() {
    if (currentState == AGState::Over) return;
    overSequence_ = startSequence(makeGameOver());
}

Task AG_Control::makeGameOver() {
    currentState = AGState::Over;
    if (_Sound) _Sound->play();
    co_await arcade::endTheGame(kGameOverDelay, _PlayLayout, _YouWin, theScore);
}

void AG_Control::ClickReplay() {
    stopSequence(overSequence_);
    arcade::clearForReplay(_PlayLayout.get(), _YouWin.get());
    setUp();
}

}  // namespace ostrel
