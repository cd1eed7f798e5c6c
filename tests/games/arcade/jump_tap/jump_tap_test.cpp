// Jump Tap: which way a tap pushes, the gate column and its tiers, and a
// replay after a high climb that lays the column out again from the bottom.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/jump_tap/jt_control.h"
#include "games/arcade/jump_tap/jt_group.h"
#include "games/arcade/jump_tap/jt_scene.h"
#include "games/arcade/jump_tap/jt_spawn.h"
#include "platform/physics/physics.h"

namespace ostrel::test {
namespace {

class JumpTapTest : public ArcadeGameTest {
protected:
    void SetUp() override {
        // The home screen's gravity; another game may have left none.
        physics::setGravity({0, 0});
        loadGame(13, buildJumpTapScene);
        step();  // the gates are laid out at the end of the first frame
    }
    JTControl* control() { return comp<JTControl>("JTControl"); }
    JTSpawn* spawn() { return comp<JTSpawn>("_Spawnner"); }
    GameObject* chibi() { return obj("_TheChibi"); }
    physics::Rigidbody2D* body() { return chibi()->get<physics::Rigidbody2D>(); }
    std::vector<float> gateHeights() {
        std::vector<float> ys;
        for (auto& g : spawn()->chain.pool) ys.push_back(g->transform().localPosition.y);
        return ys;
    }
};

TEST_F(JumpTapTest, TheFirstTapStartsAndJumpsTowardTheTappedHalf) {
    EXPECT_EQ(control()->session.state, JTState::ReadyToPlay);
    EXPECT_EQ(physics::gravity(), (Vec2{0, -9.81f}));
    struct Case {
        float x;
        float side;  // sign of the sideways speed
    } cases[] = {{0, -1}, {359, -1}, {360, -1}, {360.9f, -1}, {361, 1}, {719, 1}};
    for (const Case& c : cases) {
        tap({c.x, 640});
        step(2);  // a physics step has pushed it
        EXPECT_EQ(control()->session.state, JTState::Playing);
        Vec2 v = body()->velocity();
        EXPECT_EQ(v.x > 0 ? 1.f : -1.f, c.side) << "tap at x " << c.x;
        EXPECT_NEAR(std::abs(v.x), 50 * 0.02f, 1e-3f);
        EXPECT_GT(v.y, 5);  // 360 N for one step, less a frame of gravity
        chibi()->setWorldPosition({0, 0, 0});
    }
    EXPECT_TRUE(spawn()->chain.pool.size() == 8u);
    EXPECT_FALSE(shown("_Pregame"));
}

TEST_F(JumpTapTest, GatesStandFromHeightSevenAndCloseUpInTheThirdTier) {
    EXPECT_EQ(gateHeights(), (std::vector<float>{7, 13, 19, 25, 31, 37, 42, 47}));
    EXPECT_EQ(spawn()->chain.placed, 8);
    // Two more of the third tier, 5 apart, then the last tier's 6.
    auto& pool = spawn()->chain.pool;
    for (int i = 0; i < 3; ++i) spawn()->reuseThisBlock(pool[size_t(i)].get());
    EXPECT_EQ(gateHeights()[0], 52);
    EXPECT_EQ(gateHeights()[1], 57);
    EXPECT_EQ(gateHeights()[2], 63);
    // The last tier's gates have the narrowest gap.
    auto* g = pool[2]->get<JTGroup>();
    EXPECT_EQ(g->vtr, (Vec2{6, 0}));
    EXPECT_EQ(g->vtb.y, -1.5f);
    for (auto& gate : pool) EXPECT_TRUE(gate->activeSelf());
}

TEST_F(JumpTapTest, AReplayAfterAHighClimbLaysTheColumnOutFromTheBottom) {
    tap();
    // Far up the column: the view follows and the lower gates go on top.
    // (through the gates: its collider is off on the way)
    auto* shape = chibi()->get<physics::CircleCollider2D>();
    shape->setEnabled(false);
    for (int y = 0; y <= 60; ++y) {
        chibi()->setWorldPosition({0, float(y), 0});
        step();
    }
    EXPECT_GT(control()->theCam->worldPosition().y, 60);
    EXPECT_GT(spawn()->chain.placed, 8);
    shape->setEnabled(true);
    // No more jumps: it drops out of view, touching nothing.
    body()->setVelocity({0, 0});
    ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 400));
    ASSERT_TRUE(runUntil([&] { return shown("_Over"); }, 200));
    EXPECT_FALSE(shown("_PlayLayout"));
    EXPECT_GT(control()->session.score, 50);

    control()->clickRetry();
    step(2);
    EXPECT_EQ(control()->session.state, JTState::ReadyToPlay);
    EXPECT_EQ(gateHeights(), (std::vector<float>{7, 13, 19, 25, 31, 37, 42, 47}));
    EXPECT_EQ(control()->theCam->worldPosition().y, 0);
    EXPECT_EQ(chibi()->worldPosition(), (Vec3{0, -2, 0}));
    EXPECT_EQ(control()->session.score, 0);
    EXPECT_FALSE(shown("_Pregame"));  // the next tap starts at once
    EXPECT_EQ(body()->bodyType(), physics::BodyType::Kinematic);
    tap();
    EXPECT_EQ(control()->session.state, JTState::Playing);
}

}  // namespace
}  // namespace ostrel::test
