/*
 * Runs up to three timed sequences side by side on a group's obstacles. Each waits out delayStart
 * itself, then takes one target per step, so with a delay of 1 and a step of 0.5 the third target
 * is reached at 2 seconds. Pushed and dropped obstacles leave the group; spun ones stay in it.
 */
#include "games/arcade/guardian/gda_plus.h"

#include "games/arcade/guardian/gda_obstacle.h"

namespace ostrel {

namespace {
void dropFree(physics::Rigidbody2D* b) {
    // Raised first, so a later strike does not free the obstacle again.
    b->setGravityScale(1);
    if (auto* ob = b->gameObject().get<GDAObstacle>()) ob->LeaveTheParent();
}
}  // namespace

void GDAPlus::runActions() {
    if (bindForce) CallPlusForce();
    if (bindGravity) CallPlusGravity();
    if (bindTorque) CallPlusTorque();
}

void GDAPlus::CallPlusForce() { startSequence(pushAll()); }
void GDAPlus::CallPlusGravity() { startSequence(dropAll()); }
void GDAPlus::CallPlusTorque() { startSequence(spinAll()); }

Task GDAPlus::pushAll() {
    co_await wait(delayStart);
    for (size_t i = 0; i < afTargets.size(); ++i) {
        if (auto* b = afTargets[i].get(); b && b->gameObject().activeInHierarchy()) {
            dropFree(b);
            b->addForce(i < afVector.size() ? afVector[i] : Vec2{});
        }
        // A target skipped as hidden still uses up its step, which keeps the later ones on time.
        co_await wait(stepBetween);
    }
}

Task GDAPlus::dropAll() {
    co_await wait(delayStart);
    for (auto& r : grTargets) {
        if (auto* b = r.get(); b && b->gameObject().activeInHierarchy()) dropFree(b);
        co_await wait(stepBetween);
    }
}

Task GDAPlus::spinAll() {
    co_await wait(delayStart);
    for (size_t i = 0; i < tqTarget.size(); ++i) {
        if (auto* b = tqTarget[i].get(); b && b->gameObject().activeInHierarchy())
            b->addTorque(i < tqForce.size() ? tqForce[i] : 0.f);
        co_await wait(stepBetween);
    }
}

}  // namespace ostrel
