// Fly High: one ending when a bullet and the bottom edge (or two bullets)
// meet the character in one step, the score as the height floored, a turret
// that fires again only once its bullet has gone out through a side, and the
// turret spacing.
#include "../arcade_game_test.h"

#include "games/arcade/fly_high/fh_character.h"
#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_enemy.h"
#include "games/arcade/fly_high/fh_scene.h"
#include "games/arcade/fly_high/fh_spawnner.h"
#include "platform/physics/physics.h"

namespace ostrel::test {
namespace {

class FlyHighTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(33, buildFlyHighScene); }
    FHControl* control() { return comp<FHControl>("FHControl"); }
    FHSpawnner* spawn() { return comp<FHSpawnner>("_Spawnner"); }
    GameObject* character() { return obj("_Character"); }
    FHEnemy* turret(int k) { return spawn()->ePool[size_t(k)]->get<FHEnemy>(); }
    void start() {
        control()->ClickFighting();
        step();
    }
    // Puts turret k's bullet on the character, at rest.
    void bulletOnCharacter(int k) {
        GameObject* b = turret(k)->myBullet.get();
        b->setWorldPosition(character()->worldPosition());
    }
};

TEST_F(FlyHighTest, EndingsThatMeetInOneStepEndTheGameOnce) {
    struct Case {
        const char* what;
        bool bottom;  // the character sinks into the bottom edge
        int bullets;
    } cases[] = {{"a bullet and the bottom edge", true, 1}, {"two bullets", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadGame(33, buildFlyHighScene);
        start();
        ASSERT_TRUE(control()->uPlaying());
        if (c.bottom) character()->setWorldPosition({0, -6.2f, 0});
        for (int k = 0; k < c.bullets; ++k) bulletOnCharacter(k);
        step();
        EXPECT_EQ(control()->session.state, FHState::Over);
        ASSERT_TRUE(runUntil([&] { return shown("_Over"); }, 100));
        step(60);
        EXPECT_EQ(control()->session.state, FHState::Over);
        std::string n;
        ASSERT_TRUE(control()->readField("gameOvers", n));
        EXPECT_EQ(n, "1");
        // The score is the height, floored, below zero too.
        int expected = int(std::floor(character()->worldPosition().y));
        EXPECT_EQ(control()->session.score, expected);
        EXPECT_LT(expected, 0);
        EXPECT_EQ(character()->get<physics::Rigidbody2D>()->bodyType(), physics::BodyType::Kinematic);
    }
}

TEST_F(FlyHighTest, ATurretFiresAgainOnlyOnceItsBulletHasLeftThroughASide) {
    start();
    FHEnemy* t = turret(0);  // right-hand, at height 5: above the character
    t->imActivating = true;
    t->CallToShoot();
    EXPECT_FLOAT_EQ(t->sAng[0], 100);
    EXPECT_FLOAT_EQ(t->sAng[1], 140);
    auto* bullet = t->myBullet->get<physics::Rigidbody2D>();
    step(40);  // turned and fired
    Vec2 v = bullet->velocity();
    EXPECT_LT(v.x, 0);  // across the corridor, leftward and down
    EXPECT_LT(v.y, 0);
    float rotation = t->transform().localRotation;
    step(30);  // in flight: no new aim, no new push
    EXPECT_EQ(t->transform().localRotation, rotation);
    EXPECT_EQ(bullet->velocity(), v);
    ASSERT_TRUE(runUntil([&] { return !t->myBullet->activeSelf() || t->myBullet->transform().localPosition.y == 4; }, 400));
    // Back at the muzzle, turning for the next shot, fired again.
    step(40);
    EXPECT_TRUE(t->myBullet->activeSelf());
    EXPECT_NE(bullet->velocity(), (Vec2{0, 0}));
}

TEST_F(FlyHighTest, TurretsStackCloserAsTheyComeRound) {
    EXPECT_EQ(spawn()->arrangeCount, 30);
    EXPECT_EQ(spawn()->ePool[0]->name(), "ENEMY10");
    EXPECT_EQ(turret(29)->myBullet->name(), "BULLET39");
    EXPECT_EQ(spawn()->ePool[29]->transform().localPosition, (Vec3{-2, 63, 0}));
    // The gap above the n-th placement: 2 below 40, 1.5 up to 49, then 1.
    struct Gap {
        int n;
        float gap;
    } gaps[] = {{31, 2}, {39, 2}, {40, 1.5f}, {49, 1.5f}, {50, 1}, {60, 1}};
    int n = 30;
    for (const Gap& g : gaps) {
        while (n < g.n) {
            float before = spawn()->currentYForEnemy;
            GameObject* t = spawn()->RespawnMe(spawn()->ePool[size_t(n % 30)].get());
            ++n;
            EXPECT_EQ(t->transform().localPosition.y, before);
            if (n == g.n) EXPECT_FLOAT_EQ(spawn()->currentYForEnemy - before, g.gap) << "placement " << n;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
