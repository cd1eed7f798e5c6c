#include "games/arcade/jump_tap/jt_control.h"

#include <cmath>

#include "games/arcade/frame/body_moves.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/follow_camera.h"
#include "games/arcade/frame/visibility.h"
#include "games/arcade/jump_tap/jt_chibi.h"
#include "games/arcade/jump_tap/jt_spawn.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/tween/tween.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.5f;      // seconds from the crash to the end panel
constexpr float kShake = 0.4f;              // world units
constexpr float kViewAbove = 2;             // the view's centre stays this far above the chibi
constexpr float kPlayScale = 0.25f;         // the chibi shrinks to this as play begins
constexpr float kShrinkSeconds = 0.2f;
const Vec3 kChibiStart{0, -2, 0};
}  // namespace

const char* nameOf(JTState s) {
    switch (s) {
        case JTState::Loading: return "Loading";
        case JTState::ReadyToPlay: return "ReadyToPlay";
        case JTState::Playing: return "Playing";
        case JTState::Over: return "Over";
    }
    return "?";
}

void JTControl::start() {
    if (render::Camera* cam = render::Camera::main()) theCam = &cam->gameObject();
    if (GameObject* c = theChibi.get()) {
        body_ = c->get<physics::Rigidbody2D>();
        if (auto* chibi = c->get<JTChibi>()) look_ = chibi->face;
    }
    session.beginSetUp();
    if (spawnner) spawnner->letSetUp(true);
}

void JTControl::hideAll() { session.hidePanels(); }

// The gates are laid out: the chibi waits, big, at the bottom of the view.
// After a replay the instructions stay away and the next tap starts.
void JTControl::readyToPlay(bool first) {
    arcade::hidePanels({session.loading.get()});
    arcade::showPanel(session.playLayout.get());
    session.state = JTState::ReadyToPlay;
    if (GameObject* c = theChibi.get()) {
        c->transform().localScale = {1, 1, 0};
        c->transform().localPosition = kChibiStart;
    }
    arcade::stopBody(body_.get());
    if (theCam) theCam->transform().localPosition = {0, 0, -30};
    session.score = 0;
    if (first) arcade::showPanel(session.pregame.get());
}

// The first tap starts play and is the first jump.
void JTControl::update() {
    if (session.takeFirstTap()) {
        arcade::launchBody(body_.get(), {0, 0});
        if (GameObject* c = theChibi.get()) tween::scale(c, kShrinkSeconds, kPlayScale);
        makeItJump();
    } else if (session.playing() && arcade::tapBegan()) {
        makeItJump();
    }
}

// A jump starts from rest: up, and sideways toward the half of the screen
// that was tapped (the middle column of pixels counts as the left).
void JTControl::makeItJump() {
    physics::Rigidbody2D* body = body_.get();
    if (!body) return;
    int half = int(render::Display::canvasSize().x) / 2;
    float side = int(std::floor(input::Input::pointerPosition().x)) > half ? sideForce : -sideForce;
    body->setVelocity({0, 0});
    arcade::pushBody(body, {side, jumpForce});
    if (soundFX[0]) soundFX[0]->play();
}

// Out of view, or the view rises with the chibi; it never sinks.
void JTControl::lateUpdate() {
    if (!session.playing()) return;
    if (arcade::seenByNoCamera(look_.get())) {
        failCatch();
        return;
    }
    if (GameObject* c = theChibi.get()) {
        float y = c->worldPosition().y;
        arcade::followUpward(theCam.get(), y, kViewAbove, -1e9f);
        session.score = std::max(0, heightReached());
    }
}

void JTControl::failCatch() {
    if (!session.playing()) return;
    if (soundFX[1]) soundFX[1]->play();
    makeGameOver();
}

// The chibi stops and drops while the view shakes; the score is the height
// it has when everything hides.
void JTControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay)
                           .shaking(kShake)
                           .hidingAll()
                           .withFeedback([this] {
                               if (body_) body_->setVelocity({0, 0});
                           })
                           .scoring([this] { return session.score = heightReached(); }));
}

void JTControl::clickRetry() {
    session.replay(*this);
    if (spawnner) spawnner->letSetUp(false);
}

int JTControl::heightReached() const {
    GameObject* c = theChibi.get();
    return c ? int(std::floor(c->worldPosition().y)) : 0;
}

std::string JTControl::viewHeight() const { return arcade::fieldNumber(theCam ? theCam->worldPosition().y : 0.f); }

}  // namespace ostrel
