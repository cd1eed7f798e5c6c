#include <set>

#include "ag_fixture.h"
#include "core/endgame/end_game.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrel::test {
namespace {

TEST_F(AngleJumpTest, StartsReadyWithTheInstructionsOverThePlayField) {
    EXPECT_EQ(control()->session.state, AGState::Ready);
    EXPECT_TRUE(World::get().find("_Pregame"));
    EXPECT_TRUE(World::get().find("_PlayLayout"));
    EXPECT_FALSE(World::get().find("_YouWin"));
    EXPECT_FALSE(World::get().find("_Loading"));
    EXPECT_EQ(World::get().findAll("Planet", true).size(), 25u);
    EXPECT_EQ(ballObj()->worldPosition(), (Vec3{0, -4, -5}));
    EXPECT_EQ(ballObj()->parent(), World::get().find("_PlayLayout"));
    EXPECT_TRUE(ball()->canJump);
    EXPECT_FALSE(ball()->jumping);
    EXPECT_EQ(cameraPos(), (Vec3{0, 0, -10}));
}

TEST_F(AngleJumpTest, FirstJumpGoesStraightUpOntoPlanetZeroAndScoresOne) {
    tap();
    EXPECT_EQ(control()->session.state, AGState::Playing);
    EXPECT_FALSE(World::get().find("_Pregame"));
    EXPECT_TRUE(ball()->jumping);
    ASSERT_TRUE(runUntil([&] { return !ball()->jumping; }));
    EXPECT_NEAR(ballObj()->worldPosition().x, 0, 1e-4f);  // identity rotation: along jvector in world axes
    EXPECT_EQ(control()->session.score, 1);
    EXPECT_EQ(ballObj()->parent(), planetObj(0));
    ASSERT_TRUE(runUntil([&] { return ball()->canJump; }));
    EXPECT_EQ(ballObj()->transform().localPosition, (Vec3{0, 0, -5}));
    EXPECT_TRUE(planet(0)->imActive);
    // Parked, the ball turns with its planet.
    float before = ballObj()->worldRotation();
    frames(12);
    EXPECT_NEAR(ballObj()->worldRotation() - before, 120 * 0.1f, 0.01f);
}

TEST_F(AngleJumpTest, ATapWithinTheSettleTimeOfALandingDoesNothing) {
    tap();
    ASSERT_TRUE(runUntil([&] { return !ball()->jumping; }));
    double landed = Time::time();
    // Taps until 0.3 s have passed since the landing are ignored.
    while (Time::time() - landed < 0.28) {
        tap();
        EXPECT_FALSE(ball()->jumping);
        EXPECT_EQ(ballObj()->parent(), planetObj(0));
    }
    EXPECT_FALSE(planet(0)->imActive);
    ASSERT_TRUE(runUntil([&] { return ball()->canJump; }, 10));
    EXPECT_GE(Time::time() - landed, 0.29);
    tap();
    EXPECT_TRUE(ball()->jumping);
    EXPECT_FALSE(planet(0)->imActive);  // the planet it left stops turning
}

TEST_F(AngleJumpTest, LeavingTheViewEndsTheGameWithTheScoreSoFar) {
    firstLanding();
    hopUp();
    ASSERT_EQ(control()->session.score, 2);
    aimAt(ballObj()->worldPosition() + Vec3{0.3f, -10, 0});  // down and away from every planet
    tap();
    ASSERT_TRUE(runUntil([&] { return control()->session.state == AGState::Over; }, 400));
    EXPECT_FALSE(ball()->jumping);
    // The view followed the fall down to its floor: centred no lower than 0.
    EXPECT_GE(cameraPos().y, 0);
    EXPECT_LT(cameraPos().y, 0.2f);
    for (auto& p : spawn()->allPlanet) EXPECT_FALSE(p->get<AG_Planet>()->imActive);

    // After the delay the play field gives way to the end-of-game panel.
    EXPECT_TRUE(World::get().find("_PlayLayout"));
    frames(50);
    EXPECT_TRUE(World::get().find("_PlayLayout"));
    frames(20);
    EXPECT_FALSE(World::get().find("_PlayLayout"));
    GameObject* over = World::get().find("_YouWin");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get<EndGame>()->ldbID, "Leaderboard17");
    EXPECT_EQ(prefs::current().getInt("Leaderboard17", 0), 2);
    // Taps on the end panel do not launch anything.
    tap();
    EXPECT_FALSE(ball()->jumping);
}

// A hop down to a planet below the bottom of the view: the view follows the
// flight, so the ball rests in sight and the next tap plays on.
TEST_F(AngleJumpTest, TheViewFollowsAHopDownward) {
    firstLanding();
    hopUp();
    hopUp();
    GameObject* below = planetObj(1);
    Vec3 at = below->worldPosition();
    at.y = ballObj()->worldPosition().y - 3;
    below->transform().localPosition = at;
    aimAt(at);
    tap();
    ASSERT_TRUE(runUntil([&] { return ball()->canJump || control()->session.state == AGState::Over; }));
    ASSERT_EQ(ballObj()->parent(), below);
    // Centred above where the ball met the planet, its rim a little above its centre.
    float meetAbove = cameraPos().y - control()->camDistance - ballObj()->worldPosition().y;
    EXPECT_GT(meetAbove, 0);
    EXPECT_LT(meetAbove, 1);
    hopUp();
    EXPECT_EQ(control()->session.state, AGState::Playing);
    EXPECT_EQ(control()->session.score, 5);
}

TEST_F(AngleJumpTest, ASkullPlanetEndsTheGameWithItsBurst) {
    firstLanding();
    // Make the next planet deadly and jump onto it.
    GameObject* target = nextSafePlanet();
    target->get<AG_Planet>()->SetThisUp({1, 1, 1, 1}, 100, nullptr, true);
    aimAt(target->worldPosition());
    tap();
    ASSERT_TRUE(runUntil([&] { return control()->session.state == AGState::Over; }, 200));
    EXPECT_EQ(control()->session.score, 1);
    EXPECT_FALSE(ball()->canJump);
    EXPECT_EQ(fxpool::EffectPool::inUse(World::get().findIncludingInactive("_DieFX")), 1u);
    frames(60);
    EXPECT_EQ(control()->session.state, AGState::Over);
    EXPECT_NE(ballObj()->parent(), target);  // a skull planet never takes the ball
}

TEST_F(AngleJumpTest, ReplayRestartsTheChainViewAndScoreWithoutNewPlanets) {
    firstLanding();
    for (int i = 0; i < 3; ++i) hopUp();
    ASSERT_GT(cameraPos().y, 4);
    ASSERT_GT(spawn()->spCount, 25);  // planet 0 has fallen behind and gone to the top
    aimAt(ballObj()->worldPosition() + Vec3{0.3f, -10, 0});
    tap();
    ASSERT_TRUE(runUntil([&] { return World::get().find("_YouWin") != nullptr; }, 400));
    std::set<GameObject*> pool;
    for (auto& p : spawn()->allPlanet) pool.insert(p.get());

    auto* replay = World::get().find("ClickReplay()")->get<ui::Button>();
    ASSERT_TRUE(replay);
    replay->click();
    EXPECT_EQ(control()->session.state, AGState::Ready);
    EXPECT_EQ(control()->session.score, 0);
    EXPECT_EQ(cameraPos(), (Vec3{0, 0, -10}));
    EXPECT_EQ(planetObj(0)->transform().localPosition, (Vec3{0, -2, 0}));
    EXPECT_EQ(planet(0)->rAngle, 120);
    EXPECT_FALSE(World::get().find("_YouWin"));
    EXPECT_TRUE(World::get().find("_Pregame"));
    EXPECT_TRUE(World::get().findAll("_Stars[0]", true).empty());  // the last game's stars are gone
    frames(6);  // the play field's colliders are back in the world
    // The same 25 planets, laid out again from the bottom.
    EXPECT_EQ(spawn()->spCount, 25);
    EXPECT_EQ(World::get().findAll("Planet", false).size(), 25u);
    std::set<GameObject*> again;
    for (auto& p : spawn()->allPlanet) again.insert(p.get());
    EXPECT_EQ(again, pool);
    EXPECT_EQ(ballObj()->worldPosition(), (Vec3{0, -4, -5}));
    EXPECT_EQ(ballObj()->worldRotation(), 0);
    // And it plays again: the first jump lands on planet 0.
    tap();
    EXPECT_TRUE(ball()->jumping);
    ASSERT_TRUE(runUntil([&] { return ball()->canJump; }));
    EXPECT_EQ(control()->session.score, 1);
    EXPECT_EQ(ballObj()->parent(), planetObj(0));
}

TEST_F(AngleJumpTest, APlanetThatFallsBehindGoesOnTopWithTheLastTier) {
    firstLanding();
    float topBefore = spawn()->lastY;
    hopUp();
    hopUp();
    // Planet 0 is now well below the view.
    ASSERT_TRUE(runUntil([&] { return spawn()->spCount > 25; }, 10));
    AG_Planet* p0 = planet(0);
    Vec3 at = planetObj(0)->transform().localPosition;
    EXPECT_GT(at.y, topBefore);
    EXPECT_FALSE(p0->imActive);
    float s = planetObj(0)->transform().localScale.x;
    EXPECT_GE(s, 0.13f);
    EXPECT_LE(s, 0.2f);
    EXPECT_EQ(planetObj(0)->transform().localScale.z, 0);
    if (!p0->deadZone) {
        EXPECT_GE(std::abs(p0->rAngle), 190);
        EXPECT_LE(std::abs(p0->rAngle), 360);
    }
}

// Planets leave the recycling zone when the play field hides; that is no
// fall behind the view, also when the play field shows again before the
// physics step reports it (as a replay does).
TEST_F(AngleJumpTest, HidingThePlayFieldRecyclesNothing) {
    firstLanding();
    int before = spawn()->spCount;
    GameObject* play = World::get().find("_PlayLayout");
    play->setActive(false);
    frames(3);
    EXPECT_EQ(spawn()->spCount, before);
    play->setActive(true);
    frames(3);
    play->setActive(false);
    play->setActive(true);
    frames(6);
    EXPECT_EQ(spawn()->spCount, before);
}

}  // namespace
}  // namespace ostrel::test
