// Keep Falling: the zig-zag chain and its colours, the bumps deeper down,
// the tilt per frame from a finger or the phone, one point per pad, the
// recycling above the view, the fall off a side and the replay.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/keep_falling/down_block.h"
#include "games/arcade/keep_falling/down_control.h"
#include "games/arcade/keep_falling/down_scene.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace ostrel::test {
namespace {

class KeepFallingTest : public ArcadeGameTest {
protected:
    void SetUp() override {
        loadGame(21, buildKeepFallingScene);
        step(2);  // the set-up takes two frames
    }
    DownControl* control() { return comp<DownControl>("DownControl"); }
    GameObject* ball() { return obj("Character"); }
    DownBlockTrigger* pad(size_t i) { return control()->blockPool[i]->get<DownBlockTrigger>(); }
    Vec3 padAt(size_t i) { return control()->blockPool[i]->transform().localPosition; }
    void startPlay() {
        tap();
        ASSERT_EQ(control()->session.state, DownState::Playing);
        control()->theAngle = 0;
        control()->AllBlockRotateToAngle();
    }
    // The ball held where it is, so turning pads do not end the game.
    void holdTheBall() {
        auto* body = ball()->get<physics::Rigidbody2D>();
        body->setBodyType(physics::BodyType::Kinematic);
        body->setVelocity({0, 0});
    }
};

TEST_F(KeepFallingTest, PadsZigZagFromHeightOneAndTakeTheColoursInTurn) {
    ASSERT_EQ(control()->session.state, DownState::ReadyToPlay);
    EXPECT_EQ(control()->session.score, -1);
    ASSERT_EQ(control()->blockPool.size(), 20u);
    const auto& colours = control()->clForPads;
    for (size_t i = 0; i < 20; ++i) {
        Vec3 p = padAt(i);
        EXPECT_NEAR(p.y, 1 - 1.2f * float(i), 1e-4f) << i;
        if (i % 2 == 0)
            EXPECT_EQ(p.x, 0) << i;
        else
            EXPECT_EQ(std::abs(p.x), 1.6f) << i;
        EXPECT_FALSE(pad(i)->counted);
        EXPECT_FALSE(pad(i)->myPlus->activeSelf()) << i;  // nothing extra this high
        EXPECT_EQ(pad(i)->myCLObjects[0]->color, colours[i % colours.size()]) << i;
    }
    // The colour index carries over into the next game.
    int32_t next = control()->clCount;
    control()->CallPreload();
    step(2);
    EXPECT_EQ(pad(0)->myCLObjects[0]->color, colours[size_t(next) % colours.size()]);
}

TEST_F(KeepFallingTest, BumpsAppearOnlyBelowFifteenAndMoreOftenDeeper) {
    struct Band {
        float y;      // the next pad's height before the placement
        int lo, hi;   // bumps out of 1000 placements
    } bands[] = {{-13.7f, 0, 0}, {-14, 60, 140}, {-35, 105, 200}, {-78.5f, 110, 200}, {-80, 150, 250}, {-300, 150, 250}};
    GameObject* p = control()->blockPool[0].get();
    for (const Band& b : bands) {
        int bumps = 0;
        for (int i = 0; i < 1000; ++i) {
            control()->nextYForBlock = b.y;
            control()->PosiThisBlock(p);
            bumps += pad(0)->myPlus->activeSelf();
        }
        EXPECT_GE(bumps, b.lo) << b.y;
        EXPECT_LE(bumps, b.hi) << b.y;
    }
}

TEST_F(KeepFallingTest, TheTiltMovesByAFixedStepEveryFrame) {
    startPlay();
    holdTheBall();
    struct Case {
        const char* what;
        Vec2 finger;   // x < 0: no finger
        float tiltX;   // the accelerometer's sideways reading, g
        int frames;
        float perFrame;
    } cases[] = {
        {"left half", {100, 640}, 0, 10, 4},
        {"middle column", {360, 640}, 0, 10, -4},
        {"right half", {700, 200}, 0, 5, -4},
        {"finger over tilt", {100, 640}, 1, 5, 4},
        {"phone on its left side", {-1, 0}, -1, 10, 4},
        {"phone leaning right", {-1, 0}, 0.25f, 10, -2},
        {"phone almost upright", {-1, 0}, 0.05f, 10, 0},
    };
    for (const Case& c : cases) {
        input::inject::setAcceleration({c.tiltX, -1, 0});
        if (c.finger.x >= 0) input::inject::pointerDown(0, c.finger);
        step();  // the press (or the first tilted frame)
        float before = control()->theAngle;
        step(c.frames);
        EXPECT_NEAR(control()->theAngle - before, c.perFrame * float(c.frames), 1e-3f) << c.what;
        EXPECT_NEAR(control()->blockPool[3]->transform().localRotation, control()->theAngle, 1e-3f) << c.what;
        if (c.finger.x >= 0) {
            input::inject::pointerUp(0, c.finger);
            step();
            EXPECT_FALSE(control()->fingerHolding);
        }
        input::inject::setAcceleration({0, -1, 0});
        step();
    }
    // Held on, the tilt keeps growing past any full turn.
    float before = control()->theAngle;
    input::inject::pointerDown(0, {50, 640});
    step(200);
    EXPECT_NEAR(control()->theAngle - before, 800, 1e-2f);
}

TEST_F(KeepFallingTest, EachPadScoresOnceAndOnlyForTheBall) {
    // The ball drops onto the first pad under the instructions: -1 becomes 0.
    ASSERT_TRUE(runUntil([&] { return control()->session.score == 0; }, 120));
    EXPECT_TRUE(pad(0)->counted);
    GameObject* stranger = GameObject::create("Stone");
    struct Touch {
        size_t pad;
        GameObject* by;
        int score;
    } touches[] = {{0, ball(), 0}, {1, stranger, 0}, {1, ball(), 0}, {2, ball(), 1}, {2, ball(), 1}};
    for (const Touch& t : touches) {
        pad(t.pad)->onCollisionEnter(*t.by);
        EXPECT_EQ(control()->session.score, t.score) << t.pad;
    }
    // Placed again, a pad counts again.
    control()->PosiThisBlock(control()->blockPool[2].get());
    pad(2)->onCollisionEnter(*ball());
    EXPECT_EQ(control()->session.score, 2);
}

TEST_F(KeepFallingTest, APadScrolledOutAboveGoesToTheBottomOfTheChain) {
    startPlay();
    float bottom = control()->nextYForBlock;
    holdTheBall();
    // The view far enough down that the first pad lies in the area above it.
    ball()->setWorldPosition({0, -6.5f, 0});
    step(4);
    EXPECT_NEAR(padAt(0).y, bottom, 1e-4f);
    EXPECT_NEAR(control()->nextYForBlock, bottom - 1.2f, 1e-4f);
    EXPECT_NEAR(padAt(1).y, 1 - 1.2f, 1e-4f);  // still in sight
}

TEST_F(KeepFallingTest, LeavingASideEndsTheGameOnceAndTheReplayStartsAfresh) {
    startPlay();
    ASSERT_TRUE(runUntil([&] { return control()->session.score == 0; }, 120));
    ball()->setWorldPosition({3.3f, -1, 0});
    step();
    ASSERT_EQ(control()->session.state, DownState::Over);
    ball()->setWorldPosition({-3.5f, -1, 0});
    step();
    ASSERT_TRUE(runUntil([&] { return shown("_Over"); }, 120));
    EXPECT_FALSE(shown("_PlayLayout"));
    EXPECT_FALSE(shown("_PlayUI"));
    EXPECT_FALSE(shown("Character"));
    EXPECT_EQ(control()->session.score, 0);

    auto first = control()->blockPool[0].get();
    control()->CallPreload();
    EXPECT_EQ(control()->session.state, DownState::Loading);
    EXPECT_TRUE(shown("_Loading"));
    step(2);
    EXPECT_EQ(control()->session.state, DownState::ReadyToPlay);
    EXPECT_EQ(control()->session.score, -1);
    EXPECT_EQ(control()->theAngle, 0);
    EXPECT_EQ(control()->blockPool.size(), 20u);
    EXPECT_EQ(control()->blockPool[0].get(), first);
    EXPECT_EQ(ball()->worldPosition(), (Vec3{0, 2, 0}));
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_TRUE(shown("_PlayUI"));
    EXPECT_FLOAT_EQ(control()->theCam->worldPosition().y, 0);
}

}  // namespace
}  // namespace ostrel::test
