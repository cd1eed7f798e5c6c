// Dual: the mirrored pushes, the easy obstacles first, which character is
// watched for leaving the view, and one ending however many contacts.
#include "../arcade_game_test.h"

#include <set>

#include "games/arcade/dual/dual_control.h"
#include "games/arcade/dual/dual_obs.h"
#include "games/arcade/dual/dual_scene.h"
#include "games/arcade/dual/dual_spawn.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/physics/physics.h"

namespace ostrel::test {
namespace {

class DualTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(5, buildDualScene); }
    DualControl* control() { return comp<DualControl>("DualControl"); }
    DualSpawn* spawn() { return comp<DualSpawn>("spawner"); }
    Vec2 velocity(const char* name) { return obj(name)->get<physics::Rigidbody2D>()->velocity(); }
    int indexOf(GameObject* o) {
        auto& obs = spawn()->obstacles;
        for (size_t i = 0; i < obs.size(); ++i)
            if (obs[i].get() == o) return int(i);
        return -1;
    }
};

TEST_F(DualTest, TheFirstTurnSendsBothAwayFromTheCentreAndTheNextBack) {
    EXPECT_EQ(control()->session.state, DualState::Preparing);
    EXPECT_EQ(physics::gravity(), (Vec2{0, 0}));
    tap();
    step(2);  // a physics step has pushed them
    ASSERT_EQ(control()->session.state, DualState::Playing);
    Vec2 v0 = velocity("_CRT0"), v1 = velocity("_CRT1");
    EXPECT_GT(v0.x, 0);  // the launch: both up toward the centre
    EXPECT_LT(v1.x, 0);
    EXPECT_GT(v0.y, 0);
    EXPECT_EQ(v0.y, v1.y);
    const float climb = v0.y;
    struct Turn {
        float leftSign;  // the left character's sideways direction after the tap
        bool toCen;
    } turns[] = {{-1, false}, {1, true}, {-1, false}};
    for (const Turn& t : turns) {
        tap();
        step(2);
        v0 = velocity("_CRT0");
        v1 = velocity("_CRT1");
        EXPECT_EQ(v0.x > 0 ? 1.f : -1.f, t.leftSign);
        EXPECT_FLOAT_EQ(v1.x, -v0.x);  // mirror images
        EXPECT_FLOAT_EQ(v0.y, climb);  // the climb is kept
        EXPECT_EQ(control()->toCen, t.toCen);
    }
}

TEST_F(DualTest, TheFirstEightObstaclesComeFromTheFirstFourTemplates) {
    std::set<int> early, all;
    // Play the stack through by hand: the lowest obstacle passes, as it does
    // below the view (the next is placed first, then it hides).
    for (int n = 0; n < 60; ++n) {
        GameObject* lowest = nullptr;
        for (auto& o : spawn()->obstacles)
            if (o->activeSelf() && (!lowest || o->worldPosition().y < lowest->worldPosition().y)) lowest = o.get();
        ASSERT_NE(lowest, nullptr);
        (spawn()->otCount <= 8 ? early : all).insert(indexOf(lowest));
        spawn()->arrangeObstacles();
        lowest->get<DualObs>()->checkingOut = false;
        lowest->setActive(false);
        int inPlay = 0;
        for (auto& o : spawn()->obstacles) inPlay += o->activeSelf();
        EXPECT_EQ(inPlay, 3);
    }
    EXPECT_LE(*early.rbegin(), 3);
    EXPECT_GT(*all.rbegin(), 3);
}

TEST_F(DualTest, OnlyTheLeftCharacterLeavingTheViewEndsTheGame) {
    tap();
    obj("_CRT1")->setWorldPosition({30, 0, 0});
    step(10);
    EXPECT_EQ(control()->session.state, DualState::Playing);
    obj("_CRT0")->setWorldPosition({-30, 0, 0});
    step(2);
    EXPECT_EQ(control()->session.state, DualState::Over);
}

TEST_F(DualTest, OnlyTheFirstHitOfAGameCounts) {
    tap();
    step(30);
    GameObject* fx = obj("_ExplodeFX");
    control()->onHit();
    control()->onHit();
    EXPECT_EQ(fxpool::EffectPool::inUse(fx), 2u);  // one burst on each character
    // A second contact during the delay: an obstacle laid over the left character.
    GameObject* ob = spawn()->obstacles[0].get();
    ob->setActive(true);
    ob->setWorldPosition(obj("_CRT0")->worldPosition());
    step(12);
    EXPECT_EQ(fxpool::EffectPool::inUse(fx), 2u);
    EXPECT_EQ(velocity("_CRT0"), (Vec2{0, 0}));
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 100));
    EXPECT_FALSE(shown("_Playlayout"));
    control()->clickRetry();
    EXPECT_EQ(control()->session.state, DualState::Preparing);
    EXPECT_EQ(spawn()->otCount, 3);
    EXPECT_TRUE(control()->toCen);
}

}  // namespace
}  // namespace ostrel::test
