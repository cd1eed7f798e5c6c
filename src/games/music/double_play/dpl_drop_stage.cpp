/*
 * Runs a loop of hold, drop and catch for one ball above a moving box. ClickDrop releases the
 * ball, moveBall carries it down, and a trigger area, a rim rest or the lower limit ends the fall.
 * Each of these leads back to holdBallAtTop, which alone allows the next drop, except for the
 * winning ball.
 */
#include "games/music/double_play/dpl_drop_stage.h"

#include <cmath>

#include "games/music/double_play/dpl_place.h"
#include "games/music/double_play/dpl_text.h"
#include "platform/engine/clock.h"

namespace ostrel::DoublePlay {

void DPLSDrop::LetStart() {
    count = 0;
    showNeeded();
    holdBallAtTop();
    movingRight = true;
}

void DPLSDrop::showNeeded() { composeText(instruction.get(), dropStart, ballsStillNeeded(), dropEnd); }

void DPLSDrop::holdBallAtTop() {
    if (ball) {
        ball->setActive(true);
        placeAt(ball.get(), ballStart);
    }
    falling = false;
    resting = false;
    fallSpeed = 0;
    restedFor = 0;
    canDrop = true;
}

void DPLSDrop::ClickDrop() {
    if (!canDrop || !myManager || !myManager->running()) return;
    canDrop = false;
    falling = true;
    fallSpeed = 0;
}

void DPLSDrop::BallReached(bool inBox) {
    // The flags are cleared right after this test, so one fall counts once even if the ball
    // touches both areas. A resting ball is still accepted.
    if (!myManager || !myManager->running() || (!falling && !resting)) return;
    falling = resting = false;
    if (ball) ball->setActive(false);
    // A miss leaves count alone, as the increment is only reached for a ball in the box. From 4 a
    // catch makes 5 and wins; from 2 it makes 3 and the text asks for 2 more.
    if (inBox && ++count >= kBallsToWin) {
        myManager->WhenSuccess();
        return;
    }
    showNeeded();
    holdBallAtTop();
}

void DPLSDrop::StopPlay() {
    canDrop = false;
    falling = resting = false;
}

void DPLSDrop::update() {
    if (!myManager || !myManager->running()) return;
    float dt = Time::deltaTime();
    // The box moves first, so the ball is tested against this frame's rims.
    moveBox(dt);
    moveBall(dt);
}

void DPLSDrop::moveBox(float dt) {
    if (!box) return;
    Vec2 p = placeOf(box.get());
    if (movingRight && p.x >= turnAt) {
        movingRight = false;
        return;
    }
    if (!movingRight && p.x <= -turnAt) {
        movingRight = true;
        return;
    }
    placeAt(box.get(), {p.x + (movingRight ? moveSpeed : -moveSpeed) * dt, p.y});
}

void DPLSDrop::moveBall(float dt) {
    if (!ball || !box) return;
    Vec2 b = placeOf(box.get());
    if (resting) {
        // Lying on a rim it rides with the box; after a moment it goes back
        // to the top, since no area will ever catch it there.
        placeAt(ball.get(), {b.x + restDx_, b.y + rimTopY + ballRadius});
        restedFor += dt;
        if (restedFor >= kRestSeconds) holdBallAtTop();
        return;
    }
    if (!falling) return;
    Vec2 p = placeOf(ball.get());
    fallSpeed += fallGravity * dt;
    float y = p.y - fallSpeed * dt;
    float rimTop = b.y + rimTopY;
    float before = p.y - ballRadius, after = y - ballRadius;
    for (float side : {-1.f, 1.f}) {
        float dx = p.x - (b.x + side * rimOffsetX);
        // Compares the ball's lower edge before and after the step, so a fast ball cannot skip the
        // rim. With the rim at -60, an edge going from -57 to -67 lands. The width allowed is 7 +
        // 11 = 18, so centres 50 to 86 units from the box's centre are held.
        if (before >= rimTop && after < rimTop && std::fabs(dx) <= rimHalfWidth + ballRadius * 0.5f) {
            falling = false;
            resting = true;
            restedFor = 0;
            restDx_ = p.x - b.x;
            placeAt(ball.get(), {p.x, rimTop + ballRadius});
            return;
        }
    }
    // Past every area (it cannot be caught any more): back to the top.
    if (y < lostBelowY) {
        holdBallAtTop();
        return;
    }
    placeAt(ball.get(), {p.x, y});
}

void DPLSDTrigger::onTriggerEnter(GameObject& other) {
    if (other.name() != "Ball") return;
    if (DPLSDrop* s = stage.get()) s->BallReached(imInBox);
}

}  // namespace ostrel::DoublePlay
