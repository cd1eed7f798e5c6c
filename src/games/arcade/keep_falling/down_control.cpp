#include "games/arcade/keep_falling/down_control.h"

#include <algorithm>
#include <cmath>

#include "core/save/my_utils.h"
#include "games/arcade/frame/avatar.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/object_pool.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/keep_falling/down_block.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"

namespace ostrel {
namespace {
constexpr float kCameraZ = -50;
const Vec3 kBallStart{0, 2, 0};
constexpr float kFollowBelow = 1;      // the view follows the fall once the ball is below this...
constexpr float kViewUnderBall = 1;    // ...with its centre this far under the ball
constexpr float kSideLimit = 3.2f;     // the ball beyond this x has left the play area
constexpr float kGameOverDelay = 0.5f;
constexpr float kShake = 0.4f;
// Tilting the phone steers as a finger does: past a small dead zone, in
// proportion up to the finger's full step at half a g sideways.
constexpr float kTiltDeadZone = 0.08f;
constexpr float kTiltFull = 0.5f;

// The chance of a pad's bump, by the height of the pad after it.
int32_t plusChance(float y) {
    if (y > -15) return 0;
    if (y > -35) return 10;
    if (y > -80) return 15;
    return 20;
}
}  // namespace

const char* nameOf(DownState s) {
    switch (s) {
        case DownState::Loading: return "Loading";
        case DownState::ReadyToPlay: return "ReadyToPlay";
        case DownState::Playing: return "Playing";
        case DownState::Over: return "Over";
    }
    return "?";
}

void DownControl::start() {
    if (render::Camera* cam = render::Camera::main()) theCam = &cam->gameObject();
    if (theCharacter) ballBody_ = theCharacter->get<physics::Rigidbody2D>();
    arcade::declareEffect(smokeFX.get());
    preload_ = startSequence(RunThePreload());
}

void DownControl::CallPreload() {
    session.replay(*this);
    stopSequence(preload_);
    preload_ = startSequence(RunThePreload());
}

Task DownControl::RunThePreload() {
    CallContainersToHided();
    arcade::showPanel(session.loading.get());
    session.state = DownState::Loading;
    co_await endOfFrame();

    if (theCam) theCam->transform().localPosition = {0, 0, kCameraZ};
    if (GameObject* ball = theCharacter.get()) {
        ball->setActive(false);
        ball->setWorldPosition(kBallStart);
        ball->setWorldRotation(0);
        if (ballBody_) {
            ballBody_->setVelocity({0, 0});
            ballBody_->setAngularVelocity(0);
        }
        arcade::dressAvatar(face.get(), true, mbimg);
    }
    theAngle = 0;
    nextXForBlock = 0;
    nextYForBlock = 1;
    if (blockPool.empty()) {
        blockPool = arcade::clonePool(prfBlock.get(), containerOfPool.get(), amountOfPool,
                                      [](int) { return std::string("Block"); });
        for (auto& b : blockPool) {
            auto* t = b->get<DownBlockTrigger>();
            if (t) t->dControl = this;
        }
    }
    for (auto& b : blockPool) PosiThisBlock(b.get());
    AllBlockRotateToAngle();
    co_await endOfFrame();

    if (theCharacter) theCharacter->setActive(true);
    session.completeSetUp();
    if (playUI) playUI->setActive(true);
    session.score = -1;
}

void DownControl::CallContainersToHided() {
    session.hidePanels();
    if (playUI) playUI->setActive(false);
}

void DownControl::update() {
    const bool live = session.ready() || session.playing();
    if (live && input::Input::pointerDown()) {
        if (session.ready()) {
            arcade::hidePanels({session.pregame.get()});
            session.state = DownState::Playing;
        }
        fingerHolding = true;
    }
    if (live && theCharacter) {
        Vec3 p = theCharacter->worldPosition();
        if (p.y < kFollowBelow && theCam) theCam->transform().localPosition = {0, p.y - kViewUnderBall, kCameraZ};
        if (p.x < -kSideLimit || p.x > kSideLimit) TheBallDie();
    }
    if (session.playing()) {
        float step = steering();
        if (step != 0) {
            theAngle += step;
            AllBlockRotateToAngle();
        }
    }
    if (input::Input::pointerUp()) fingerHolding = false;
}

// Degrees to add this frame: the finger's side while one is held (the
// middle column of pixels turns clockwise), else the phone's sideways tilt.
float DownControl::steering() const {
    if (fingerHolding) {
        int half = int(render::Display::canvasSize().x) / 2;
        return int(std::floor(input::Input::pointerPosition().x)) < half ? rtAngleOnHold : -rtAngleOnHold;
    }
    float x = input::Input::acceleration().x;
    if (std::abs(x) < kTiltDeadZone) return 0;
    // Leaning the phone left (x < 0) turns the pads counter-clockwise.
    return -rtAngleOnHold * std::clamp(x / kTiltFull, -1.f, 1.f);
}

void DownControl::PosiThisBlock(GameObject* theBL) {
    if (!theBL) return;
    theBL->transform().localPosition = {nextXForBlock, nextYForBlock, 0};
    auto* pad = theBL->get<DownBlockTrigger>();
    if (pad) pad->counted = false;
    nextYForBlock -= distanceOfBL;
    // From a side the chain comes back to the middle; from the middle it
    // goes to either side.
    if (nextXForBlock == xChoicesForBlock[1])
        nextXForBlock = xChoicesForBlock[Random::range(0, 2) == 0 ? 0 : 2];
    else
        nextXForBlock = xChoicesForBlock[1];
    if (!pad) return;
    pad->ShouldIHavePlus(plusChance(nextYForBlock));
    if (clForPads.empty()) return;
    if (clCount >= int32_t(clForPads.size())) clCount = 0;
    pad->ChangeMyColors(clForPads[size_t(clCount)]);
    clCount += 1;
}

void DownControl::AllBlockRotateToAngle() {
    for (auto& b : blockPool)
        if (b) b->transform().localRotation = theAngle;
}

void DownControl::OneMoreBlockMeet() {
    if (!session.ready() && !session.playing()) return;
    session.score += 1;
    if (soundFX[0]) soundFX[0]->play();
    if (theCharacter) arcade::playEffect(smokeFX.get(), theCharacter->worldPosition());
}

void DownControl::TheBallDie() {
    if (session.over()) return;
    if (soundFX[1]) soundFX[1]->play();
    makeGameOver();
}

void DownControl::makeGameOver() { session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).hidingAll()); }

void DownControl::ClickQuit() { MyUtils::toHome(); }

std::string DownControl::viewHeight() const { return arcade::fieldNumber(theCam ? theCam->worldPosition().y : 0.f); }

}  // namespace ostrel
