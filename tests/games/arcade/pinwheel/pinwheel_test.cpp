// Pinwheel: the column as it is laid out, turning the wheel by dragging
// (and not by a press held past the end), catches and the mismatch that
// ends the game once.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/pinwheel/pw_block.h"
#include "games/arcade/pinwheel/pw_catcher.h"
#include "games/arcade/pinwheel/pw_control.h"
#include "games/arcade/pinwheel/pw_scene.h"
#include "games/arcade/pinwheel/pw_spawn.h"

namespace ostrel::test {
namespace {

class PinwheelTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(11, buildPinwheelScene); }
    PWControl* control() { return comp<PWControl>("PWControl"); }
    PWSpawn* spawn() { return comp<PWSpawn>("_Spawnner"); }
    GameObject* wheel() { return obj("_WHEEL"); }
    float angle() { return wheel()->transform().localRotation; }
    std::vector<GameObject*> blocks() {
        std::vector<GameObject*> v;
        for (auto& b : spawn()->chain.pool) v.push_back(b.get());
        return v;
    }
    // The catcher facing up when the wheel is upright, and one of another type.
    PWCatcher* catcherOfType(int type) {
        for (PWCatcher* c : wheel()->getAllInChildren<PWCatcher>(true))
            if (c->myType == type) return c;
        return nullptr;
    }
    // Puts a block of `type` against the catcher, as the climb would.
    GameObject* blockAt(PWCatcher* c, int type) {
        GameObject* b = blocks().front();
        b->get<PWBlock>()->typeSet(type);
        b->setWorldPosition(c->gameObject().worldPosition());
        return b;
    }
    void start() {
        tap();
        ASSERT_EQ(control()->session.state, PWState::Playing);
    }
};

// Blocks stand at gaps the wheel crosses in 1.4-1.8 s for the first two,
// then 1.2-1.5, 1.0-1.3 and 0.8-1.1 s; the first stands 8.708 to 9.625 high.
TEST_F(PinwheelTest, TheColumnIsLaidOutByTimeToReachEachBlock) {
    EXPECT_EQ(control()->session.state, PWState::Idle);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_TRUE(shown("_Playlayout"));
    EXPECT_FALSE(shown("_Loading"));
    EXPECT_EQ(wheel()->worldPosition(), (Vec3{0, -2, 0}));
    EXPECT_NEAR(spawn()->moveSpeed, 5.5f / 2.4f, 1e-5f);
    EXPECT_EQ(spawn()->chain.placed, 15);
    ASSERT_EQ(blocks().size(), 15u);
    const float v = spawn()->moveSpeed;
    struct Tier {
        int from, to;
        float t0, t1;
    } tiers[] = {{0, 1, 1.4f, 1.8f}, {2, 4, 1.2f, 1.5f}, {5, 7, 1.0f, 1.3f}, {8, 14, 0.8f, 1.1f}};
    float below = 5.5f;
    for (const Tier& t : tiers)
        for (int i = t.from; i <= t.to; ++i) {
            float y = blocks()[size_t(i)]->transform().localPosition.y;
            EXPECT_GE(y - below, t.t0 * v - 1e-4f) << "block " << i;
            EXPECT_LE(y - below, t.t1 * v + 1e-4f) << "block " << i;
            EXPECT_EQ(blocks()[size_t(i)]->transform().localPosition.x, 0);
            below = y;
        }
    EXPECT_FLOAT_EQ(spawn()->chain.lastY, below);
    float first = blocks()[0]->transform().localPosition.y;
    EXPECT_GE(first, 8.708f);
    EXPECT_LE(first, 9.625f);
}

// The first press starts the climb; only finger travel turns the wheel,
// xToAng degrees per unit, counter-clockwise for a move to the right.
TEST_F(PinwheelTest, OnlyADragTurnsTheWheel) {
    input::inject::pointerDown(0, {360, 1000});
    step();
    EXPECT_EQ(control()->session.state, PWState::Playing);
    EXPECT_FALSE(shown("_Pregame"));
    step(10);  // held still
    EXPECT_EQ(angle(), 0);
    input::inject::pointerMove(0, {390, 1000});
    step();
    EXPECT_FLOAT_EQ(angle(), 30 * control()->xToAng);
    input::inject::pointerMove(0, {330, 1000});
    step();
    EXPECT_FLOAT_EQ(angle(), -30 * control()->xToAng);
    input::inject::pointerUp(0, {330, 1000});
    step();
    EXPECT_FALSE(control()->dragging);
    // The wheel and the view climbed together.
    EXPECT_GT(wheel()->worldPosition().y, -2);
    EXPECT_NEAR(wheel()->worldPosition().y + 2, control()->cam->worldPosition().y, 1e-5f);
}

// A finger still down when the game ends turns nothing, then or after the
// replay, and the replay starts from the bottom with the column laid out.
TEST_F(PinwheelTest, AFingerHeldPastTheEndTurnsNothing) {
    input::inject::pointerDown(0, {360, 1000});
    step(30);
    control()->failCatch();
    EXPECT_EQ(control()->session.state, PWState::Over);
    input::inject::pointerMove(0, {500, 1000});
    step();
    EXPECT_EQ(angle(), 0);
    EXPECT_FALSE(control()->dragging);
    ASSERT_TRUE(runUntil([&] { return shown("_Over"); }, 120));
    control()->clickRetry();
    step();
    EXPECT_EQ(control()->session.state, PWState::Idle);
    input::inject::pointerMove(0, {200, 1000});
    step();
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(wheel()->worldPosition(), (Vec3{0, -2, 0}));
    EXPECT_EQ(control()->session.score, 0);
    EXPECT_EQ(spawn()->chain.placed, 15);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_FALSE(shown("_Over"));
    for (GameObject* b : blocks()) EXPECT_TRUE(b->activeInHierarchy());
}

// A match scores and sends the block to the top; a second catcher that the
// same block touched in that step counts nothing; a mismatch bursts the
// block and ends the game once; a match after the end does not score.
TEST_F(PinwheelTest, CatchesScoreAndAMismatchEndsTheGameOnce) {
    start();
    PWCatcher* red = catcherOfType(0);
    PWCatcher* other = catcherOfType(1);
    GameObject* b = blockAt(red, 0);
    float top = spawn()->chain.lastY;
    red->onTriggerEnter(*b);
    EXPECT_EQ(control()->session.score, 1);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_GT(b->worldPosition().y, top);
    EXPECT_FLOAT_EQ(b->transform().localPosition.y, spawn()->chain.lastY);
    other->onTriggerEnter(*b);  // the neighbour's report in the same step
    EXPECT_EQ(control()->session.state, PWState::Playing);
    EXPECT_EQ(control()->session.score, 1);

    b = blockAt(red, 2);
    red->onTriggerEnter(*b);
    EXPECT_EQ(control()->session.state, PWState::Over);
    EXPECT_FALSE(b->activeInHierarchy());
    GameObject* late = blocks()[1];
    late->get<PWBlock>()->typeSet(0);
    late->setWorldPosition(red->gameObject().worldPosition());
    red->onTriggerEnter(*late);
    EXPECT_EQ(control()->session.score, 1);
    float y = wheel()->worldPosition().y;
    step(47);
    EXPECT_FALSE(shown("_Over"));
    EXPECT_EQ(wheel()->worldPosition().y, y);  // the climb stopped
    step(2);
    EXPECT_TRUE(shown("_Over"));
    EXPECT_FALSE(shown("_Playlayout"));
}

}  // namespace
}  // namespace ostrel::test
