/*
 * Runs a round: it turns the wheel with the finger, moves wheel and view upward, and takes the
 * catchers' verdicts. Setting up passes through PWSpawn and back: start or clickRetry calls
 * letSetUp, which lays out the column and calls readyToPlay with the climbing speed, and that
 * completes the session's set-up. From then on the session state decides whether input, climbing
 * and catches count.
 */
#include "games/arcade/pinwheel/pw_control.h"

#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/pinwheel/pw_spawn.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.4f;  // from the mismatch to the end panel
const Vec3 kCameraStart{0, 0, -20};
const Vec3 kWheelStart{0, -2, 0};
}  // namespace

const char* nameOf(PWState s) {
    switch (s) {
        case PWState::Prepare: return "Prepare";
        case PWState::Idle: return "Idle";
        case PWState::Playing: return "Playing";
        case PWState::Over: return "Over";
    }
    return "?";
}

void PWControl::start() {
    arcade::declareEffect(fxCatch.get());
    arcade::declareEffect(fxExplode.get());
    if (render::Camera* c = render::Camera::main()) cam = &c->gameObject();
    session.beginSetUp();
    if (spawnner) spawnner->letSetUp(true);
}

// The column is laid out: the wheel waits at the bottom of the view.
void PWControl::readyToPlay(bool, float theSpeed) {
    if (GameObject* c = cam.get()) c->transform().localPosition = kCameraStart;
    if (GameObject* w = wheel.get()) w->transform().localPosition = kWheelStart;
    fallSpeed = theSpeed;
    dragging = false;
    session.completeSetUp();
}

void PWControl::update() {
    using input::Input;
    // takeFirstTap is asked only when no round is running. The tap that starts the round also
    // starts a drag, so the same finger can go straight on to turn the wheel.
    if (Input::pointerDown() && (session.playing() || session.takeFirstTap())) {
        dragging = true;
        lastPoint = Input::pointerPosition().x;
    }
    // Only a finger that moves turns the wheel, and only while playing: a
    // press held on past the end turns nothing, then or after a replay.
    if (dragging && session.playing()) {
        float x = Input::pointerPosition().x;
        if (GameObject* w = wheel.get()) w->transform().localRotation += (x - lastPoint) * xToAng;
        lastPoint = x;
    }
    if (Input::pointerUp() || !session.playing()) dragging = false;

    // Wheel and camera rise by the same amount, so the wheel keeps its place on screen while the
    // blocks seem to fall.
    if (session.playing()) {
        float rise = fallSpeed * Time::deltaTime();
        if (GameObject* w = wheel.get()) w->transform().localPosition.y += rise;
        if (GameObject* c = cam.get()) c->transform().localPosition.y += rise;
    }
}

void PWControl::play(size_t sound) {
    if (sound < soundFX.size() && soundFX[sound]) soundFX[sound]->play();
}

void PWControl::aBlockCatch() {
    // One step can report several contacts; those arriving after the round has ended neither score
    // nor sound.
    if (!session.playing()) return;
    play(0);
    session.score += 1;
}

void PWControl::failCatch() {
    if (!session.playing()) return;
    play(1);
    makeGameOver();
}

void PWControl::makeGameOver() { session.end(*this, arcade::Ending(kGameOverDelay)); }

void PWControl::clickRetry() {
    // The session must leave its ended state first, because letSetUp reaches completeSetUp before
    // it returns.
    session.replay(*this);
    if (spawnner) spawnner->letSetUp(false);
}

std::string PWControl::wheelText(bool angle) const {
    GameObject* w = wheel.get();
    if (!w) return "0";
    return arcade::fieldNumber(angle ? w->transform().localRotation : w->transform().localPosition.y);
}

}  // namespace ostrel
