// The Double Play stage that drops balls into a box sliding to and fro:
// the fifth ball in the box wins, the countdown loses. The ball falls by the
// stage's own rule (canvas units are far beyond what the physics engine's
// bodies move in a step); trigger areas in and below the box catch it.
#pragma once
#include <string>

#include "games/music/double_play/dpl_game.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel::DoublePlay {

class DPLSDrop : public Behaviour<DPLSDrop, "DPLSDrop"> {
public:
    static constexpr int kBallsToWin = 5;
    static constexpr float kRestSeconds = 0.4f;  // a ball still this long outside both areas goes back up
    Ref<DPLGame> myManager;
    Ref<ui::Text> instruction;
    Ref<GameObject> ball, box;
    std::string dropStart, dropEnd;  // "drop " + n + " balls to the box"
    Vec2 ballStart{0, 120};
    float moveSpeed = 40;       // the box, units per second
    float turnAt = 100;         // the box turns at +-turnAt
    float fallGravity = 1800;   // units per second squared
    float ballRadius = 22;
    float lostBelowY = -420;  // a ball this low was caught by no area
    // The box's rims, from its centre: the ball lands on a rim when it comes
    // down on one, and then lies still there.
    float rimOffsetX = 68, rimHalfWidth = 7, rimTopY = 40;

    int count = 0;
    bool canDrop = false;
    bool movingRight = true;
    bool falling = false;
    bool resting = false;
    float fallSpeed = 0;
    float restedFor = 0;

    void LetStart();
    void ClickDrop();
    // A trigger area reached by the ball: inside the box or below it.
    void BallReached(bool inBox);
    void StopPlay();
    void update() override;
    int ballsStillNeeded() const { return kBallsToWin - count; }

    template <class F>
    void fields(F& f) {
        f.field("count", count);
        f.field("canDrop", canDrop);
        f.field("falling", falling);
        f.field("resting", resting);
        f.refs(myManager, instruction, ball, box);
    }

private:
    void holdBallAtTop();
    void showNeeded();
    void moveBox(float dt);
    void moveBall(float dt);
    float restDx_ = 0;  // the resting ball's place on the box
};

// A trigger area of the drop stage, reacting to the object named "Ball".
class DPLSDTrigger : public Behaviour<DPLSDTrigger, "DPLSDTrigger"> {
public:
    Ref<DPLSDrop> stage;
    bool imInBox = false;
    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.field("imInBox", imInBox);
        f.refs(stage);
    }
};

}  // namespace ostrel::DoublePlay
