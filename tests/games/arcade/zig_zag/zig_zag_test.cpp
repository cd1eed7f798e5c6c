// Zig Zag: the launch and the turns, the speed steps, the path turning back
// at the edges, the head of the path that is never recycled, a replay whose
// re-laid blocks give no points, and the member avatar behind the unlock key.
#include "../arcade_game_test.h"

#include "games/arcade/zig_zag/zz_cha.h"
#include "games/arcade/zig_zag/zz_control.h"
#include "games/arcade/zig_zag/zz_scene.h"
#include "games/arcade/zig_zag/zz_spawn.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"

namespace ostrel::test {
namespace {

class ZigZagTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(0, buildZigZagScene); }
    ZZControl* control() { return comp<ZZControl>("ZZControl"); }
    ZZSpawn* spawn() { return comp<ZZSpawn>("_Spawner"); }
    GameObject* character() { return obj("_Character"); }
    physics::Rigidbody2D* body() { return character()->get<physics::Rigidbody2D>(); }
    GameObject* head() { return spawn()->allBlocks[size_t(spawn()->highestBlock)].get(); }
    // From the start control to play.
    void begin() {
        control()->onFighting();
        ASSERT_TRUE(runUntil([&] { return control()->session.state == ZZState::Preparing; }, 60));
        tap();
        step(2);
        ASSERT_EQ(control()->session.state, ZZState::Playing);
    }
};

TEST_F(ZigZagTest, TheFirstTapLaunchesDiagonallyAndTheNextOnesTurn) {
    EXPECT_EQ(control()->session.state, ZZState::Loading);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_FALSE(shown("_PlayLayout"));
    EXPECT_EQ(physics::gravity(), (Vec2{0, 0}));
    // The start control pressed again while the start is under way does nothing more.
    control()->onFighting();
    step(3);
    control()->onFighting();
    ASSERT_TRUE(runUntil([&] { return control()->session.state == ZZState::Preparing; }, 60));
    tap();
    ASSERT_EQ(control()->session.state, ZZState::Playing);
    step(40);
    EXPECT_EQ(control()->session.state, ZZState::Playing);
    EXPECT_LT(character()->worldPosition().y, 1);  // not thrown back to the start
    Vec2 v = body()->velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_FLOAT_EQ(v.x, v.y);
    EXPECT_TRUE(control()->movingRight);  // the launch is no turn
    const float climb = v.y;
    for (float sign : {-1.f, 1.f, -1.f}) {
        tap();
        step(2);
        EXPECT_FLOAT_EQ(body()->velocity().x, sign * v.x);
        EXPECT_FLOAT_EQ(body()->velocity().y, climb);
        EXPECT_EQ(control()->movingRight, sign > 0);
    }
}

TEST_F(ZigZagTest, EverySixthPointPushesUpAndTurnsHarder) {
    begin();
    struct Step {
        int points;
        float force;
    } steps[] = {{5, 140}, {6, 145.6f}, {11, 145.6f}, {12, 151.2f}, {18, 156.8f}};
    for (const Step& s : steps) {
        while (control()->session.score < s.points) control()->onASuccess();
        EXPECT_FLOAT_EQ(control()->theForce, s.force) << s.points << " points";
    }
}

TEST_F(ZigZagTest, AtTheEdgesThePathTurnsBackWhateverTheDraw) {
    begin();
    const float step = 0.64f * 0.25f * 5 * std::sqrt(0.5f);  // one block along a diagonal, in x and y
    struct Edge {
        float x;
        float dx;  // the next block's x from it
    } edges[] = {{2.f, -step}, {2.4f, -step}, {-2.f, step}, {-2.4f, step}};
    for (const Edge& e : edges)
        for (int trial = 0; trial < 6; ++trial) {
            GameObject* h = head();
            Vec3 at = h->worldPosition();
            h->setWorldPosition({e.x, at.y, 0});
            GameObject* lowest = nullptr;
            for (auto& b : spawn()->allBlocks)
                if (b.get() != h && (!lowest || b->worldPosition().y < lowest->worldPosition().y)) lowest = b.get();
            spawn()->reuseTheBlock(lowest);
            ASSERT_EQ(head(), lowest);
            EXPECT_NEAR(lowest->worldPosition().x - e.x, e.dx, 1e-3f) << "from x " << e.x;
            EXPECT_NEAR(lowest->worldPosition().y - at.y, step, 1e-3f);
        }
}

// Recycling the head would make it its own parent: it stays where it is,
// also when it lies behind the view.
TEST_F(ZigZagTest, TheHeadOfThePathIsNeverRecycled) {
    begin();
    GameObject* h = head();
    int index = spawn()->highestBlock;
    Vec3 at = h->worldPosition();
    int errors = log::errorCount();
    spawn()->reuseTheBlock(h);
    EXPECT_EQ(spawn()->highestBlock, index);
    EXPECT_EQ(h->worldPosition(), at);
    EXPECT_EQ(h->parent(), obj("blockPool"));
    h->setWorldPosition({0, -40, 0});  // far behind the view, and out of the recycling zone
    step(6);
    EXPECT_EQ(spawn()->highestBlock, index);
    EXPECT_EQ(log::errorCount(), errors);
}

TEST_F(ZigZagTest, BlocksLaidOutAgainForAReplayScoreNothing) {
    begin();
    // No more turns: the character glides off the path.
    ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 1200));
    int final = control()->session.score;
    EXPECT_EQ(body()->velocity(), (Vec2{0, 0}));
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 100));
    EXPECT_FALSE(shown("_PlayLayout"));
    EXPECT_EQ(prefs::current().getInt("Leaderboard0", 0), final);

    control()->clickRetry();
    EXPECT_EQ(control()->session.score, 0);
    for (int i = 0; i < 60; ++i) {
        step();
        EXPECT_EQ(control()->session.score, 0) << "frame " << i;
    }
    EXPECT_EQ(control()->session.state, ZZState::Preparing);
    EXPECT_EQ(character()->get<ZZCha>()->currentBlock.get(), obj("firstGround"));
    EXPECT_EQ(character()->worldPosition(), (Vec3{0, 0, -1}));
    EXPECT_EQ(spawn()->highestBlock, 19);
    std::string created;
    ASSERT_TRUE(spawn()->readField("blocksCreated", created));
    EXPECT_EQ(created, "20");
    tap();
    EXPECT_EQ(control()->session.state, ZZState::Playing);
}

TEST_F(ZigZagTest, TheMemberAvatarNeedsTheUnlockKey) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        loadGame(0, buildZigZagScene, 7, [unlocked] {
            if (unlocked) prefs::current().setInt(tempSave::keyUnlockAll, 100);
        });
        auto* cha = character()->get<ZZCha>();
        auto own = cha->face->sprite;
        begin();
        EXPECT_EQ(cha->realAva, unlocked);
        bool member = false;
        for (auto& m : cha->mbimg) member = member || m == cha->face->sprite;
        EXPECT_EQ(member, unlocked);
        EXPECT_EQ(cha->face->sprite == own, !unlocked);
    }
}

}  // namespace
}  // namespace ostrel::test
