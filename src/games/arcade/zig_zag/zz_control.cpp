#include "games/arcade/zig_zag/zz_control.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/arcade/frame/body_moves.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/zig_zag/zz_cha.h"
#include "games/arcade/zig_zag/zz_spawn.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the fall to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kReadySeconds = 0.3f;   // from the start control to the character ready
constexpr float kViewAbove = 1;         // the view's centre drifts toward this far above the character
constexpr float kViewFollow = 3;        // per second, of the way left to go
constexpr float kPlayScale = 0.25f;
constexpr float kShrinkSeconds = 0.2f;
}  // namespace

// Scene start: the path laid out under the instructions.
void ZZControl::start() {
    physics::setGravity({0, 0});
    if (render::Camera* cam = render::Camera::main()) cam_ = &cam->gameObject();
    if (character) body_ = character->get<physics::Rigidbody2D>();
    hideAll();
    if (spawner) spawner->preloadAll(true);
    arcade::showPanel(session.pregame.get());
    if (character && MyUtils::getSaveBool(tempSave::keyUnlockAll))
        if (auto* cha = character->get<ZZCha>()) cha->realAva = true;
}

void ZZControl::hideAll() { session.hidePanels(); }

// Once: a second press while the start is under way would start it twice.
void ZZControl::onFighting() {
    if (session.state != ZZState::Loading || sequenceRunning(starting_)) return;
    arcade::hidePanels({session.pregame.get()});
    starting_ = startSequence(makeGameStart());
}

// The character stands, big, on the ground block; a moment later it is ready.
Task ZZControl::makeGameStart() {
    movingRight = true;
    theForce = fAtStart;
    if (GameObject* c = character.get()) {
        c->setWorldPosition({0, 0, -1});
        c->transform().localScale = {0.5f, 0.5f, 0};
    }
    arcade::stopBody(body_.get());
    if (cam_) cam_->transform().localPosition = {0, 0, -10};
    co_await wait(kReadySeconds);
    arcade::showPanel(session.playLayout.get());
    session.state = ZZState::Preparing;
}

void ZZControl::update() {
    if (session.takeFirstTap()) {
        // The launch: diagonally up and to the right. It is no change of direction.
        if (GameObject* c = character.get()) tween::scale(c, kShrinkSeconds, kPlayScale);
        arcade::launchBody(body_.get(), {theForce, theForce});
    } else if (session.playing() && arcade::tapBegan()) {
        TapChangeDirection();
    }
}

void ZZControl::TapChangeDirection() {
    arcade::pushSideways(body_.get(), movingRight ? -theForce : theForce);
    movingRight = !movingRight;
    if (sound) sound->play();
}

void ZZControl::lateUpdate() {
    if (!session.playing() || !cam_ || !character) return;
    Vec3& p = cam_->transform().localPosition;
    float target = character->worldPosition().y + kViewAbove;
    p = {0, p.y + (target - p.y) * std::min(1.f, kViewFollow * Time::deltaTime()), -10};
}

// Every sixth point the glide climbs faster and turns harder.
void ZZControl::onASuccess() {
    session.score += 1;
    if (stepToGainSpeed > 0 && session.score % stepToGainSpeed == 0) {
        arcade::pushBody(body_.get(), {0, fAtStart / 25});
        theForce += fAtStart / 25;
    }
}

void ZZControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).withFeedback([this] {
        arcade::stopBody(body_.get());
    }));
}

// The same blocks laid out again from the ground, and the start again.
void ZZControl::clickRetry() {
    session.replay(*this);
    hideAll();
    movingRight = true;
    session.score = 0;
    if (spawner) spawner->preloadAll(false);
    if (character)
        if (auto* cha = character->get<ZZCha>()) cha->currentBlock = spawner ? spawner->firstGround : Ref<GameObject>();
    stopSequence(starting_);
    starting_ = startSequence(makeGameStart());
}

std::string ZZControl::viewHeight() const { return arcade::fieldNumber(cam_ ? cam_->worldPosition().y : 0.f); }

}  // namespace ostrel
