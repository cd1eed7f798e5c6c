/*
 * Runs a round of Dual. The spawner's set-up calls back onSetUpDone, which puts both characters at
 * rest; the first tap launches them, and later taps flip toCen and push the two in opposite
 * directions. While the session plays, lateUpdate takes the camera and the score from the left
 * character's height. A touched obstacle or a lost view goes through onHit to makeGameOver, and
 * clickRetry leads back through the spawner to onSetUpDone.
 */
#include "games/arcade/dual/dual_control.h"

#include <cmath>

#include "games/arcade/dual/dual_cha.h"
#include "games/arcade/dual/dual_spawn.h"
#include "games/arcade/frame/body_moves.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/visibility.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.5f;  // seconds from the crash to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kViewAbove = 2;         // the view's centre stays this far above the left character
}  // namespace

void DualControl::start() {
    physics::setGravity({0, 0});
    if (render::Camera* cam = render::Camera::main()) theCam = &cam->gameObject();
    if (crt0) {
        body0_ = crt0->get<physics::Rigidbody2D>();
        if (auto* c = crt0->get<DualCha>()) look0_ = c->face;
    }
    if (crt1) body1_ = crt1->get<physics::Rigidbody2D>();
    arcade::declareEffect(explodeFX.get());
    // Last, because LetSetUp calls onSetUpDone before it returns, and that needs the bodies and
    // the camera found above.
    if (spawner) spawner->LetSetUp(true);
}

// Both characters rest at the bottom under the instructions.
void DualControl::onSetUpDone() {
    if (crt0) crt0->setWorldPosition({-1, -2, 0});
    if (crt1) crt1->setWorldPosition({1, -2, 0});
    ChangeCharacterKinematic(true);
    // The same height that lateUpdate gives for a left character at -2 (-2 + kViewAbove = 0), so
    // the view does not jump when play begins.
    if (theCam) theCam->transform().localPosition = {0, 0, -10};
    session.completeSetUp();
    toCen = true;
}

void DualControl::ChangeCharacterKinematic(bool theVal) {
    for (physics::Rigidbody2D* b : {body0_.get(), body1_.get()}) {
        if (!b) continue;
        if (theVal)
            arcade::stopBody(b);
        else
            b->setBodyType(physics::BodyType::Dynamic);
    }
}

void DualControl::update() {
    if (session.takeFirstTap()) {
        // Both rise toward the centre.
        arcade::launchBody(body0_.get(), {theForce, theForce});
        arcade::launchBody(body1_.get(), {-theForce, theForce});
        // Leaves the frame here so that the tap that launches the characters is not also taken as
        // a change of direction below.
        return;
    }
    if (!session.playing()) return;
    if (arcade::tapBegan()) {
        if (soundFX[0]) soundFX[0]->play();
        // The push for the left character, whose way to the centre is +x: drifting inward it gets
        // -150, drifting outward +150. The right one gets the opposite.
        float f = toCen ? -theForce : theForce;
        toCen = !toCen;
        PushForceToChangeDirection(f, crt0.get());
        PushForceToChangeDirection(-f, crt1.get());
    }
    // Watching the left face is enough while the two move as mirror images.
    if (arcade::seenByNoCamera(look0_.get())) onHit();
}

void DualControl::PushForceToChangeDirection(float fForFirst, GameObject* theCha) {
    if (!theCha) return;
    arcade::pushSideways(theCha == crt0.get() ? body0_.get() : body1_.get(), fForFirst);
}

void DualControl::lateUpdate() {
    if (!session.playing() || !theCam || !crt0) return;
    theCam->transform().localPosition = {0, crt0->worldPosition().y + kViewAbove, -10};
    // The present height, not the best one, floored and held at 0 or more: the start at -2 shows
    // 0, and a height of 1.7 shows 1.
    session.score = std::max(0, leftHeight());
}

// Only the first contact of a game counts.
void DualControl::onHit() {
    if (!session.playing()) return;
    if (soundFX[1]) soundFX[1]->play();
    makeExplode(crt0.get());
    makeExplode(crt1.get());
    makeGameOver();
}

void DualControl::makeExplode(GameObject* go) {
    if (!go) return;
    if (auto* b = go == crt0.get() ? body0_.get() : body1_.get()) b->setVelocity({0, 0});
    arcade::playEffect(explodeFX.get(), go->worldPosition());
}

void DualControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).scoring([this] {
        return session.score = leftHeight();
    }));
}

void DualControl::clickRetry() {
    // Must come before LetSetUp, which reaches onSetUpDone and there completes the session's
    // set-up. Passing false reuses the obstacles already made.
    session.replay(*this);
    if (spawner) spawner->LetSetUp(false);
}

int DualControl::leftHeight() const { return crt0 ? int(std::floor(crt0->worldPosition().y)) : 0; }

std::string DualControl::viewHeight() const { return arcade::fieldNumber(theCam ? theCam->worldPosition().y : 0.f); }

}  // namespace ostrel
