// Cupid in a clean world per test, the scene "GM19" loaded as the launcher
// loads it.
#include <gtest/gtest.h>

#include "app_world.h"

#include "core/save/temp_save.h"
#include "games/arcade/cupid/cp_control.h"
#include "games/arcade/cupid/cp_scene.h"
#include "games/arcade/cupid/cp_spawn.h"
#include "games/arcade/cupid/cp_target.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace ostrel::test {
namespace {

class CupidTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        Random::seed(5);
        Scenes::add({"GM19", buildCupidScene});
        tempSave::playingGame = 19;
        Scenes::loadNow("GM19");
        frames(1);
    }
    void TearDown() override { clearAppWorld(); }
    CupidControl* control() { return World::get().findIncludingInactive("CupidControl")->get<CupidControl>(); }
    CupidSpawn* spawn() { return control()->cSpawn.get(); }
    GameObject* targetObj() { return spawn()->character.get(); }
    CupidTarget* target() { return targetObj()->get<CupidTarget>(); }
    void shoot() {
        input::inject::pointerDown(0, {360, 900});
        frames();
        input::inject::pointerUp(0, {360, 900});
        frames();
    }
};

// The speed after n hits: 5 + (1 + ... + n) / 10 until it first reaches 12.
TEST_F(CupidTest, TheSpeedGrowsByRealDivisionUpToItsCap) {
    const float expected[] = {5.0f, 5.1f, 5.3f, 5.6f, 6.0f, 6.5f, 7.1f, 7.8f, 8.6f, 9.5f, 10.5f, 11.6f, 12.8f, 12.8f};
    for (int n = 0; n < 14; ++n) {
        if (n > 0) {
            spawn()->spCount = n;
            spawn()->CallNextMember();
        }
        EXPECT_NEAR(target()->theMoveSpeed, expected[n], 1e-4f) << n << " hits";
    }
    // The first two targets: height -1 and scale 0.4.
    spawn()->CallReset();
    for (int n = 0; n < 2; ++n) {
        spawn()->spCount = n;
        spawn()->CallNextMember();
        EXPECT_EQ(spawn()->container->transform().localPosition.y, -1);
        EXPECT_FLOAT_EQ(targetObj()->transform().localScale.x, 0.4f);
    }
}

// A hit while the new target still tweens onto its path counts, and stops
// the tween and the run: it waits above the view for the next member.
TEST_F(CupidTest, AHitDuringTheTweenStopsTheTweenAndTheRun) {
    frames(6);
    ASSERT_TRUE(tween::isTweening(targetObj()));
    ASSERT_FALSE(target()->imMoving);
    shoot();  // the arrow flies
    ASSERT_EQ(control()->session.state, CPState::Flying);
    target()->onTriggerEnter(*control()->theArrow);
    EXPECT_EQ(spawn()->spCount, 0);  // counted when the pause ends
    EXPECT_FALSE(tween::isTweening(targetObj()));
    EXPECT_EQ(targetObj()->worldPosition(), (Vec3{0, 6, 0}));
    frames(30);  // past the tween's end: the old run does not start moving
    EXPECT_FALSE(target()->imMoving);
    EXPECT_EQ(targetObj()->worldPosition(), (Vec3{0, 6, 0}));
    frames(10);
    EXPECT_EQ(spawn()->spCount, 1);
    EXPECT_EQ(control()->session.state, CPState::Preparing);
}

// Only the flying arrow hits or misses: not the arrow on the bow, not the
// hidden arrow during the pause after a hit (a second touch counts nothing).
TEST_F(CupidTest, HitsAndMissesCountOnlyWhileTheArrowFlies) {
    target()->onTriggerEnter(*control()->theArrow);
    control()->MissShot();
    frames(60);
    EXPECT_EQ(control()->session.state, CPState::Preparing);
    EXPECT_EQ(spawn()->spCount, 0);

    shoot();
    target()->onTriggerEnter(*control()->theArrow);
    target()->onTriggerEnter(*control()->theArrow);
    control()->MissShot();
    frames(60);
    EXPECT_EQ(spawn()->spCount, 1);
    EXPECT_EQ(control()->session.state, CPState::Preparing);

    // A miss ends the game once; taps afterwards shoot nothing.
    shoot();
    control()->MissShot();
    control()->MissShot();
    EXPECT_EQ(control()->session.state, CPState::Over);
    frames(60);
    EXPECT_TRUE(World::get().find("_Over"));
    shoot();
    EXPECT_EQ(control()->session.state, CPState::Over);
}

}  // namespace
}  // namespace ostrel::test
