// The Ring: the wire's flat start and its tiers, the bends back toward the
// band, the kick, the score as the ring's x (-1 before x = 0), only the
// wire's segments ending the game, recycling after the first tap only, and
// a replay that rebuilds the same segments.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/the_ring/ring_cha.h"
#include "games/arcade/the_ring/ring_control.h"
#include "games/arcade/the_ring/ring_line.h"
#include "games/arcade/the_ring/ring_scene.h"
#include "games/arcade/the_ring/ring_spawn.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"

namespace ostrel::test {
namespace {

class TheRingTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(8, buildTheRingScene); }
    RingControl* control() { return comp<RingControl>("RingControl"); }
    RingSpawn* spawn() { return comp<RingSpawn>("_Spawn"); }
    GameObject* ring() { return obj("_TheRing"); }
    physics::Rigidbody2D* body() { return ring()->get<physics::Rigidbody2D>(); }
    RingLine* line(int i) { return spawn()->track.at(i)->get<RingLine>(); }
    Vec3 endOf(int i) { return line(i)->myChain->worldPosition(); }
    // A segment laid across the part's trigger area.
    void laySegmentOn(const std::string& partName) {
        GameObject* seg = spawn()->track.at(3);
        Vec3 at = obj(partName)->worldPosition();
        seg->setWorldPosition({at.x - 0.5f, at.y, 0});
        seg->transform().localRotation = 0;
    }
};

TEST_F(TheRingTest, TheWireStartsFlatThenFollowsItsTiers) {
    for (uint64_t seed : {1u, 7u, 42u, 99u}) {
        SCOPED_TRACE(seed);
        loadGame(8, buildTheRingScene, seed);
        ASSERT_EQ(control()->session.state, RingState::Preparing);
        ASSERT_EQ(spawn()->track.size(), 30);
        EXPECT_EQ(spawn()->track.lineCount, 29);  // the flat start is not counted
        EXPECT_EQ(spawn()->track.at(0)->worldPosition(), (Vec3{-5, 0, 0}));
        EXPECT_NEAR(endOf(0).x, 5, 1e-4f);
        EXPECT_NEAR(endOf(0).y, 0, 1e-4f);
        for (int i = 1; i < 30; ++i) {
            GameObject* seg = spawn()->track.at(i);
            Vec3 start = seg->worldPosition(), end = endOf(i);
            Vec3 before = endOf(i - 1);
            EXPECT_NEAR(start.x, before.x, 1e-4f) << i;
            EXPECT_NEAR(start.y, before.y, 1e-4f) << i;
            RingTier tier = ringTier(i - 1);
            // Segments 8 to 10 of the random part are 2 long, all others 3.
            EXPECT_FLOAT_EQ(tier.length, i >= 8 && i <= 10 ? 2.f : 3.f) << i;
            float length = std::hypot(end.x - start.x, end.y - start.y);
            EXPECT_NEAR(length, tier.length, 1e-3f) << i;
            float angle = seg->transform().localRotation;
            EXPECT_LE(std::fabs(angle), tier.maxAngle + 1e-3f) << i;
            if (start.y <= -2) EXPECT_GE(angle, 0) << i;
            if (start.y >= 2) EXPECT_LE(angle, 0) << i;
        }
    }
    struct Tier {
        int lineCount;
        float maxAngle, length;
    } tiers[] = {{0, 30, 3}, {2, 30, 3}, {3, 35, 3}, {6, 35, 3}, {7, 40, 2}, {9, 40, 2}, {10, 45, 3}, {500, 45, 3}};
    for (const Tier& t : tiers) {
        EXPECT_FLOAT_EQ(ringTier(t.lineCount).maxAngle, t.maxAngle) << t.lineCount;
        EXPECT_FLOAT_EQ(ringTier(t.lineCount).length, t.length) << t.lineCount;
    }
}

TEST_F(TheRingTest, TheWireBendsBackTowardTheBand) {
    struct Bend {
        float drawn, height, angle;
    } bends[] = {
        {-20, -2, 20}, {-20, -3.5f, 20}, {-20, -1.9f, -20}, {20, -2, 20},  // low: never down
        {20, 2, -20},  {20, 3.5f, -20},  {20, 1.9f, 20},    {-20, 2, -20},  // high: never up
        {0, 2, 0},     {10, 0, 10},
    };
    for (const Bend& b : bends) EXPECT_FLOAT_EQ(ringBend(b.drawn, b.height), b.angle) << b.drawn << " at " << b.height;
}

TEST_F(TheRingTest, TheFirstTapStartsTheSlideAndEveryTapKicksFromStill) {
    EXPECT_EQ(ring()->worldPosition(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(body()->bodyType(), physics::BodyType::Kinematic);
    step(30);
    EXPECT_EQ(ring()->worldPosition(), (Vec3{-1, 0, 0}));  // at rest until the tap
    EXPECT_TRUE(shown("_Pregame"));
    tap();
    EXPECT_EQ(control()->session.state, RingState::Playing);
    EXPECT_FALSE(shown("_Pregame"));
    EXPECT_EQ(body()->bodyType(), physics::BodyType::Dynamic);
    const float kick = control()->jumpForce * Time::fixedDeltaTime() / body()->mass();
    step(3);
    EXPECT_GT(ring()->worldPosition().y, 0);  // the first tap kicks too
    ASSERT_TRUE(runUntil([&] { return body()->velocity().y < -1; }, 200));
    tap();
    step(3);
    EXPECT_NEAR(body()->velocity().y, kick - 3 * 0.02f * 9.81f * body()->gravityScale(), 0.25f);
    // The slide, and the view one unit ahead of the ring (held level on the flat start).
    ring()->setWorldPosition({ring()->worldPosition().x, 0, 0});
    body()->setVelocity({0, 0});
    float x = ring()->worldPosition().x;
    step(12);
    EXPECT_NEAR(ring()->worldPosition().x - x, control()->theSpeed * 0.1f, 1e-3f);
    EXPECT_NEAR(control()->theCam()->worldPosition().x, ring()->worldPosition().x + 1, 1e-3f);
    EXPECT_FLOAT_EQ(control()->theCam()->worldPosition().z, -20);
}

// The score is the ring's x floored: -1 before x = 0, and only the wire's
// segments touching a contact part end the game.
TEST_F(TheRingTest, TheScoreIsTheDistanceAndOnlyTheWireEndsTheGame) {
    struct Crash {
        float atX;
        int score;
    } crashes[] = {{-0.5f, -1}, {0, 0}, {3.7f, 3}};
    for (const Crash& c : crashes) {
        SCOPED_TRACE(c.atX);
        loadGame(8, buildTheRingScene);
        tap();
        ring()->setWorldPosition({c.atX, 0, 0});
        body()->setVelocity({0, 0});
        // An effect or a zone entering the ring's contact parts passes.
        GameObject* effect = GameObject::create("_CrashFX");
        effect->setTag("Untagged");
        effect->add<physics::BoxCollider2D>()->setTrigger(true);
        GameObject* zone = GameObject::create("Zone");
        auto* zoneBox = zone->add<physics::BoxCollider2D>();
        zoneBox->setSize({40, 40});
        zoneBox->setTrigger(true);
        effect->setWorldPosition(obj("RingTop")->worldPosition());
        step(4);
        EXPECT_EQ(control()->session.state, RingState::Playing);
        EXPECT_EQ(control()->session.score, c.score);
        laySegmentOn("RingBottom");
        ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 6));
        EXPECT_EQ(body()->bodyType(), physics::BodyType::Kinematic);
        EXPECT_FALSE(body()->simulated());
        Vec3 stopped = ring()->worldPosition();
        ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 120));
        EXPECT_EQ(ring()->worldPosition(), stopped);
        EXPECT_FALSE(shown("_Playlayout"));
        EXPECT_EQ(control()->session.score, c.score);
        EXPECT_EQ(prefs::current().getInt("Leaderboard8", 0), std::max(0, c.score));
    }
}

TEST_F(TheRingTest, SegmentsLeftBehindMoveAheadOnlyOnceSlidingBegan) {
    GameObject* cam = control()->theCam();
    GameObject* first = spawn()->track.at(0);
    cam->transform().localPosition = {40, 0, -20};  // the flat start far behind the view
    step(3);
    EXPECT_EQ(spawn()->track.at(0), first);  // not before the first tap
    tap();
    ring()->setWorldPosition({30, endOf(29).y, 0});
    // Far enough that the wire's first segments are out of view behind.
    Vec3 headEnd = endOf(29);
    step(2);
    EXPECT_NE(spawn()->track.at(0), first);
    GameObject* head = spawn()->track.head();
    EXPECT_GT(head->get<RingLine>()->myChain->worldPosition().x, headEnd.x);
    EXPECT_EQ(spawn()->track.size(), 30);
    EXPECT_EQ(spawn()->track.made, 30);
    EXPECT_GT(spawn()->track.lineCount, 29);
    for (int i = 1; i < spawn()->track.size(); ++i) {
        EXPECT_NEAR(spawn()->track.at(i)->worldPosition().x, endOf(i - 1).x, 1e-4f) << i;
        EXPECT_NEAR(spawn()->track.at(i)->worldPosition().y, endOf(i - 1).y, 1e-4f) << i;
    }
}

TEST_F(TheRingTest, AReplayRebuildsTheSameSegmentsIntoANewWire) {
    tap();
    laySegmentOn("RingTop");
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 200));
    control()->clickRetry();
    EXPECT_FALSE(shown("_YouWin"));
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_TRUE(shown("_Playlayout"));
    EXPECT_EQ(control()->session.state, RingState::Preparing);
    EXPECT_EQ(control()->session.score, -1);
    EXPECT_EQ(ring()->worldPosition(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(body()->bodyType(), physics::BodyType::Kinematic);
    EXPECT_TRUE(body()->simulated());
    EXPECT_EQ(spawn()->track.made, 30);
    EXPECT_EQ(spawn()->track.lineCount, 29);
    EXPECT_EQ(spawn()->track.at(0)->worldPosition(), (Vec3{-5, 0, 0}));
    for (auto& l : spawn()->track.lines) EXPECT_FALSE(l->get<RingLine>()->readyForReuse);
    step(60);
    EXPECT_EQ(control()->session.state, RingState::Preparing);
    tap();
    EXPECT_EQ(control()->session.state, RingState::Playing);
}

}  // namespace
}  // namespace ostrel::test
