#include "games/arcade/cupid/cp_target.h"

#include <algorithm>
#include <cmath>

#include "games/arcade/cupid/cp_control.h"
#include "platform/tween/tween.h"

namespace ostrel {

namespace {
constexpr float kOntoPathSeconds = 0.3f;
}

// The paths are gathered on the first run, once the scene has set them.
void CupidTarget::LetsGo() {
    if (!allMovePoint[0]) {
        allMovePoint = {&mPoint0, &mPoint1, &mPoint2, &mPoint3, &mPoint4};
        size_t longest = 0;
        for (const auto* path : allMovePoint) longest = std::max(longest, path->size());
        currentMovePoints.reserve(longest);  // a later path never allocates
    }
    stopRun();
    pathIndex_ = Random::range(0, 5);
    currentMovePoints = *allMovePoint[size_t(pathIndex_)];
    moveCount = 0;
    run_ = startSequence(RunTheRun());
}

Task CupidTarget::RunTheRun() {
    if (currentMovePoints.empty()) co_return;
    Vec2 first = currentMovePoints[0];
    tween::moveLocal(&gameObject(), kOntoPathSeconds, {first.x, first.y, 0});
    co_await wait(kOntoPathSeconds);
    imMoving = true;
}

void CupidTarget::stopRun() {
    imMoving = false;
    if (run_) stopSequence(run_);
    run_ = 0;
    tween::kill(&gameObject());
}

void CupidTarget::update() {
    if (!imMoving || currentMovePoints.empty()) return;
    Vec3& p = transform().localPosition;
    Vec2 to = currentMovePoints[size_t(moveCount)];
    float dx = to.x - p.x, dy = to.y - p.y;
    float d = std::sqrt(dx * dx + dy * dy), step = theMoveSpeed * Time::deltaTime();
    if (d == 0 && p.z == 0) {
        moveCount = (moveCount + 1) % int32_t(currentMovePoints.size());
        return;
    }
    if (d <= step)
        p = {to.x, to.y, 0};
    else
        p = {p.x + dx / d * step, p.y + dy / d * step, 0};
}

// The flying arrow struck: the run stops where it is, tween and all, and the
// target waits above the view for the next member.
void CupidTarget::onTriggerEnter(GameObject& other) {
    if (&other != theArrow.get()) return;
    CupidControl* c = cControl.get();
    if (!c || !c->arrowInFlight()) return;
    stopRun();
    gameObject().setWorldPosition({0, 6, 0});
    c->HitATarget();
}

float CupidTarget::DurationToReach(Vec2 t) const {
    Vec3 p = transform().localPosition;
    float d = std::hypot(t.x - p.x, t.y - p.y);
    return theMoveSpeed > 0 ? d / theMoveSpeed : 0;
}

}  // namespace ostrel
