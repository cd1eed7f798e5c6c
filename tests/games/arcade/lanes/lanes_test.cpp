// Lanes: which runner a tap moves and the reversal, either runner's crash
// with the score from the left one, when an obstacle leaves play, the first
// obstacles and the gaps, the road that keeps up, and the replay.
#include "../arcade_game_test.h"

#include <algorithm>
#include <set>

#include "games/arcade/frame/trail.h"
#include "games/arcade/lanes/ln_cha.h"
#include "games/arcade/lanes/ln_control.h"
#include "games/arcade/lanes/ln_road.h"
#include "games/arcade/lanes/ln_scene.h"
#include "games/arcade/lanes/ln_spawn.h"
#include "platform/fxpool/effect_pool.h"

namespace ostrel::test {
namespace {

class LanesTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(7, buildLanesScene); }
    LNControl* control() { return comp<LNControl>("LNControl"); }
    LN_Spawn* spawn() { return comp<LN_Spawn>("spawner"); }
    LNCha* cha(int i) { return comp<LNCha>(i == 0 ? "_CRT0" : "_CRT1"); }
    float x(int i) { return obj(i == 0 ? "_CRT0" : "_CRT1")->worldPosition().x; }
    std::vector<GameObject*> inPlay() {
        std::vector<GameObject*> v;
        for (auto& o : spawn()->oPool)
            if (o->activeSelf()) v.push_back(o.get());
        return v;
    }
    static size_t countTree(const GameObject& o) {
        size_t n = 1;
        for (auto& c : o.children()) n += countTree(*c);
        return n;
    }
    size_t objectCount() {
        size_t n = 0;
        for (auto& r : World::get().roots()) n += countTree(*r);
        return n;
    }
    // Obstacles out of the runners' way, so play goes on.
    void clearTheRoad() {
        for (GameObject* o : inPlay()) o->setWorldPosition({o->worldPosition().x, 1000, 0});
    }
};

TEST_F(LanesTest, ATapMovesOnlyTheRunnerOfItsHalfAndASecondTapTurnsItBack) {
    EXPECT_EQ(control()->session.state, LaneState::Preparing);
    tap();  // the first tap starts play and moves nobody
    ASSERT_EQ(control()->session.state, LaneState::Playing);
    EXPECT_FALSE(cha(0)->changingLane);
    EXPECT_FALSE(cha(1)->changingLane);
    clearTheRoad();

    tap({100, 640});
    EXPECT_TRUE(cha(0)->changingLane);
    EXPECT_TRUE(cha(0)->toRight);
    EXPECT_FALSE(cha(1)->changingLane);
    EXPECT_FLOAT_EQ(x(1), 1.85f);
    float partWay = x(0);
    EXPECT_GT(partWay, -1.85f);
    tap({100, 640});  // reversed before it got there
    EXPECT_FALSE(cha(0)->toRight);
    ASSERT_TRUE(runUntil([&] { return !cha(0)->changingLane; }, 60));
    EXPECT_LE(x(0), -1.85f);
    EXPECT_GT(x(0), -1.85f - 0.1f);  // at most a step beyond the lane

    // The middle column of pixels is the right half; from its outer lane
    // the right runner heads left, and stops at or just past its inner lane.
    tap({360, 640});
    EXPECT_FALSE(cha(0)->changingLane);
    EXPECT_TRUE(cha(1)->changingLane);
    EXPECT_FALSE(cha(1)->toRight);
    ASSERT_TRUE(runUntil([&] { return !cha(1)->changingLane; }, 60));
    EXPECT_LE(x(1), 0.65f);
    EXPECT_GT(x(1), 0.65f - 0.1f);
}

TEST_F(LanesTest, TheRightRunnersCrashEndsTheGameWithTheLeftRunnersHeight) {
    tap();
    clearTheRoad();
    step(240);  // two seconds of climbing
    GameObject* left = obj("_CRT0");
    GameObject* right = obj("_CRT1");
    EXPECT_FLOAT_EQ(left->worldPosition().y, right->worldPosition().y);
    GameObject* ob = inPlay()[0];
    ob->setWorldPosition(right->worldPosition());
    step(3);
    ASSERT_EQ(control()->session.state, LaneState::Over);
    EXPECT_EQ(fxpool::EffectPool::inUse(obj("_CrashFX")), 1u);
    // A second crash during the delay ends nothing more.
    inPlay()[1]->setWorldPosition(left->worldPosition());
    step(3);
    EXPECT_EQ(fxpool::EffectPool::inUse(obj("_CrashFX")), 2u);
    float height = left->worldPosition().y;
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 100));
    EXPECT_FALSE(shown("_Playlayout"));
    EXPECT_EQ(control()->session.score, int(std::floor(height)));
    EXPECT_GE(control()->session.score, 7);
}

TEST_F(LanesTest, AnObstacleLeavesPlayOnlyBelowTheViewsHeightAndOutOfSight) {
    tap();
    clearTheRoad();
    step(10);
    float camY = control()->theCam->worldPosition().y;
    std::vector<GameObject*> obs = inPlay();
    ASSERT_EQ(obs.size(), 20u);
    struct Case {
        Vec3 at;
        bool leaves;
    } cases[] = {
        {{-1.85f, camY - 2, 0}, false},   // below the view's centre but in sight
        {{0.65f, camY + 30, 0}, false},   // out of sight above
        {{-0.65f, camY - 8, 0}, true},    // below and out of sight: left pair
        {{1.85f, camY - 8, 0}, true},     // right pair
    };
    for (const Case& c : cases) {
        GameObject* o = obs.back();
        obs.pop_back();
        float top0 = spawn()->lastObtac[0], top1 = spawn()->lastObtac[1];
        o->setWorldPosition(c.at);
        step();
        EXPECT_EQ(!o->activeSelf(), c.leaves) << c.at.x << " " << c.at.y;
        EXPECT_EQ(inPlay().size(), 20u);  // replaced one for one
        bool left = c.at.x < 0;
        EXPECT_EQ(spawn()->lastObtac[0] > top0, c.leaves && left);
        EXPECT_EQ(spawn()->lastObtac[1] > top1, c.leaves && !left);
    }
}

TEST_F(LanesTest, EachPairsStackStartsBetweenNineAndTwelveWithGapsOfThreeToSix) {
    std::set<float> firstLanes[2];
    for (int game = 0; game < 16; ++game) {
        control()->clickRetry();
        for (int pair = 0; pair < 2; ++pair) {
            std::vector<GameObject*> stack;
            for (GameObject* o : inPlay())
                if ((o->worldPosition().x < 0) == (pair == 0)) stack.push_back(o);
            ASSERT_EQ(stack.size(), 10u);
            std::sort(stack.begin(), stack.end(),
                      [](GameObject* a, GameObject* b) { return a->worldPosition().y < b->worldPosition().y; });
            float y = stack[0]->worldPosition().y;
            EXPECT_GE(y, 9);
            EXPECT_LE(y, 12);
            firstLanes[pair].insert(stack[0]->worldPosition().x);
            for (size_t i = 1; i < stack.size(); ++i) {
                float gap = stack[i]->worldPosition().y - stack[i - 1]->worldPosition().y;
                EXPECT_GE(gap, 3);
                EXPECT_LE(gap, 6);
            }
        }
    }
    EXPECT_EQ(firstLanes[0], (std::set<float>{-1.85f, -0.65f}));
    EXPECT_EQ(firstLanes[1], (std::set<float>{0.65f, 1.85f}));
}

TEST_F(LanesTest, GapsNarrowAsAPairsObstaclesPass) {
    struct Row {
        int passed;     // obstacles of the left pair that left play
        float lo, hi;   // the gaps drawn then
    } rows[] = {{11, 3, 6}, {12, 3, 5}, {24, 2, 4}, {40, 2, 3}};
    int passed = 0;
    for (const Row& r : rows) {
        for (; passed < r.passed; ++passed) spawn()->passed(0);
        EXPECT_EQ(spawn()->otCount[1], 0);
        for (int i = 0; i < 7; ++i) {  // 20 in play and 28 more: the pool holds 50
            float top = spawn()->lastObtac[0];
            spawn()->aObtacToLane(0);
            float gap = spawn()->lastObtac[0] - top;
            EXPECT_GE(gap, r.lo) << r.passed;
            EXPECT_LE(gap, r.hi) << r.passed;
        }
    }
    control()->clickRetry();  // every game starts on the easy gaps
    EXPECT_EQ(spawn()->otCount[0], 0);
}

TEST_F(LanesTest, TheRoadKeepsUpWithTheView) {
    auto* strip = comp<LN_RoadControl>("RoadL");
    ASSERT_EQ(strip->allBlock.size(), 7u);
    control()->theCam->transform().localPosition.y = 20;
    step();
    float camY = 20;
    for (size_t i = 0; i < strip->allBlock.size(); ++i) {
        float y = strip->allBlock[i]->transform().localPosition.y;
        EXPECT_GE(y, camY - 6.3f) << i;
        if (i > 0) EXPECT_NEAR(y - strip->allBlock[i - 1]->transform().localPosition.y, 2.56f, 1e-3f) << i;
    }
    EXPECT_GT(strip->allBlock.back()->transform().localPosition.y, camY + 5);
}

TEST_F(LanesTest, TheReplayLaysTheSameObjectsOutAgainWithTheTrailsOff) {
    auto* trail = comp<arcade::Trail>("_CRT0");
    EXPECT_FALSE(trail->emitting());
    tap();
    EXPECT_TRUE(trail->emitting());
    step(30);
    EXPECT_GT(trail->places(), 2);
    control()->onHit();
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 100));
    size_t objects = objectCount();
    control()->clickRetry();
    EXPECT_EQ(control()->session.state, LaneState::Preparing);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_FALSE(shown("_YouWin"));
    EXPECT_FALSE(trail->emitting());
    EXPECT_EQ(trail->places(), 0);
    EXPECT_EQ(obj("_CRT0")->worldPosition(), (Vec3{-1.85f, -2, 0}));
    EXPECT_EQ(obj("_CRT1")->worldPosition(), (Vec3{1.85f, -2, 0}));
    EXPECT_FLOAT_EQ(control()->theCam->worldPosition().y, 0);
    EXPECT_EQ(spawn()->oPool.size(), 50u);
    EXPECT_EQ(inPlay().size(), 20u);
    EXPECT_EQ(objectCount(), objects);  // nothing made again
    EXPECT_EQ(control()->session.score, 0);
}

}  // namespace
}  // namespace ostrel::test
