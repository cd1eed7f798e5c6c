// Chibi Driver: the funnel and the first turns, the road's column kept
// within x = -2 to 2, borders that close the road on turns and straights
// alike, a fast swipe stopped at the border it would cross, the finger's
// steering, a negative score below height 0, recycling after the first tap
// and a replay on the same pieces.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/chibi_driver/fg_control.h"
#include "games/arcade/chibi_driver/fg_line.h"
#include "games/arcade/chibi_driver/fg_scene.h"
#include "games/arcade/chibi_driver/fg_spawn.h"
#include "games/arcade/chibi_driver/fg_sweep.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/render/camera.h"

namespace ostrel::test {
namespace {

class ChibiDriverTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(9, buildChibiDriverScene); }
    FG_Control* control() { return comp<FG_Control>("FG_Control"); }
    FG_Spawn* spawn() { return comp<FG_Spawn>("_Spawn"); }
    GameObject* cha() { return obj("Cha"); }
    FG_Line* piece(int i) { return spawn()->track.at(i)->get<FG_Line>(); }
    Vec2 canvasAt(float worldX, float worldY) {
        return render::Camera::main()->worldToCanvas({worldX, worldY, 0});
    }
    // The first tap, then the shrink to the playing size.
    void begin() {
        tap();
        ASSERT_EQ(control()->session.state, FGState::Playing);
        step(40);
    }
    void putCha(Vec2 at) {
        cha()->setWorldPosition({at.x, at.y, -1});
        step(3);
    }
};

TEST_F(ChibiDriverTest, TheFunnelNarrowsAndTheFirstTurnsAreTwoWide) {
    for (uint64_t seed : {1u, 2u, 7u, 31u, 99u}) {
        SCOPED_TRACE(seed);
        loadGame(9, buildChibiDriverScene, seed);
        ASSERT_EQ(spawn()->track.size(), 25);
        EXPECT_EQ(spawn()->track.lineCount, 25);
        struct Funnel {
            Vec2 centre, size;
        } funnel[] = {{{0, -3}, {5, 6}}, {{0, 1}, {3.5f, 2}}, {{0, 3}, {2, 2}}, {{0, 6}, {1, 4}}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(piece(i)->centre(), funnel[i].centre) << i;
            EXPECT_EQ(piece(i)->size(), funnel[i].size) << i;
        }
        // The first turn starts at height 8; the first two turns move the column by one.
        EXPECT_FLOAT_EQ(piece(4)->centre().y - 1, 8);
        EXPECT_EQ(piece(4)->size(), (Vec2{2, 2}));
        EXPECT_EQ(piece(5)->size(), (Vec2{1, 4}));
        EXPECT_EQ(piece(6)->size(), (Vec2{2, 2}));
        EXPECT_FLOAT_EQ(std::fabs(piece(5)->centre().x), 1);
        for (int i = 4; i < 25; ++i) {
            FG_Line* p = piece(i - 1);
            FG_Line* l = piece(i);
            float top = p->centre().y + p->size().y / 2;
            EXPECT_FLOAT_EQ(l->centre().y - l->size().y / 2, top) << i;  // on top of the one before
            bool turn = (i - 4) % 2 == 0;
            if (turn) {
                EXPECT_FLOAT_EQ(l->size().y, 2) << i;
                float w = l->size().x;
                EXPECT_GE(w, 2) << i;
                // It starts under the previous column.
                float start = l->iTurnRight ? l->centre().x - w / 2 + 0.5f : l->centre().x + w / 2 - 0.5f;
                EXPECT_FLOAT_EQ(start, p->centre().x) << i;
            } else {
                EXPECT_FLOAT_EQ(l->size().x, 1) << i;
                float h = l->size().y;
                if (i <= 6) EXPECT_FLOAT_EQ(h, 4) << i;
                EXPECT_TRUE(h >= 2 && h <= 5 && h == std::floor(h)) << i;
                float end = p->iTurnRight ? p->centre().x + p->size().x / 2 - 0.5f
                                          : p->centre().x - p->size().x / 2 + 0.5f;
                EXPECT_FLOAT_EQ(l->centre().x, end) << i;
                EXPECT_LE(std::fabs(l->centre().x), 2) << i;  // the column never goes beyond 2
            }
        }
    }
}

TEST_F(ChibiDriverTest, AMoveStopsWhereTheCircleFirstTouchesABox) {
    const BorderBox box{{1, -1}, {1.2f, 1}};
    struct Move {
        Vec2 from, d;
        float r, t;  // t > 1: no touch within the move
    } moves[] = {
        {{0, 0}, {2, 0}, 0.2f, 0.4f},        // head on: touches at x = 0.8
        {{0, 0}, {0.5f, 0}, 0.2f, 99},       // stops short
        {{0.9f, 0}, {1, 0}, 0.2f, 0},        // touching already
        {{0, 0.9f}, {2, 0}, 0.2f, 0.4f},     // near the top, still on the flat side
        {{0, 1.1f}, {2, 0}, 0.2f, 0.4134f},  // over the top, within the radius: the rounded corner
        {{0, 1.3f}, {2, 0}, 0.2f, 99},       // passes over it
        {{0, 0}, {-2, 0}, 0.2f, 99},         // moving away
        {{5, 0}, {-5, 0}, 0.2f, 0.72f},      // from the other side
        {{0, 0}, {0, 3}, 0.2f, 99},          // parallel, beside it
    };
    for (const Move& m : moves) {
        float t = firstTouch(m.from, m.d, m.r, box);
        if (m.t > 1)
            EXPECT_GT(t, 1) << m.from.x << "," << m.from.y;
        else
            EXPECT_NEAR(t, m.t, 1e-4f) << m.from.x << "," << m.from.y;
    }
    EXPECT_GT(firstTouch({0, 0}, {2, 0}, 0.2f, BorderBox{}), 1);
}

// Leaving the road always crosses a border: out of the funnel's steps, out
// of a turn's top where the road does not go on, out of a straight's side.
TEST_F(ChibiDriverTest, LeavingTheRoadAlwaysEndsTheGame) {
    struct Exit {
        const char* where;
        int pieceIndex;
        Vec2 offset;  // from the piece's centre, the character drives up from there
        float steerToX;
    } exits[] = {
        {"funnel step", 0, {2.2f, 2.4f}, NAN},
        {"second funnel step", 1, {-1.4f, 0}, NAN},
        {"turn's closed top", 4, {0, 0}, NAN},
        {"straight's side", 5, {0, 0}, 3},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.where);
        loadGame(9, buildChibiDriverScene);
        begin();
        FG_Line* p = piece(e.pieceIndex);
        Vec2 at = p->centre() + e.offset;
        if (e.pieceIndex == 4) at.x = piece(3)->centre().x;  // in under the turn, never to its exit
        putCha(at);
        ASSERT_EQ(control()->session.state, FGState::Playing);
        if (!std::isnan(e.steerToX)) {
            Vec2 finger = canvasAt(e.steerToX, at.y);
            input::inject::pointerDown(0, finger);
        }
        ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 240));
        input::inject::pointerUp(0);
        step();
    }
}

// A finger that jumps across a border in one frame takes the character no
// further than into the border, which ends the game.
TEST_F(ChibiDriverTest, AFastSwipeStopsAtTheBorder) {
    for (float toX : {2.6f, -2.6f}) {
        SCOPED_TRACE(toX);
        loadGame(9, buildChibiDriverScene);
        begin();
        putCha({piece(5)->centre().x, piece(5)->centre().y});  // in the first straight
        float side = piece(5)->centre().x + (toX > 0 ? 0.5f : -0.5f);
        input::inject::pointerDown(0, canvasAt(toX, 0));
        step();
        float x = cha()->worldPosition().x;
        EXPECT_LE(std::fabs(x - side), 0.5f) << x;  // at the border, not beyond it
        ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 6));
        for (int i = 0; i < 20; ++i) step();
        EXPECT_FLOAT_EQ(cha()->worldPosition().x, x);
        input::inject::pointerUp(0);
        step();
    }
}

TEST_F(ChibiDriverTest, TheFingerSteersAndLiftingItKeepsTheX) {
    EXPECT_EQ(cha()->worldPosition(), (Vec3{0, -2.5f, -1}));
    EXPECT_FLOAT_EQ(cha()->transform().localScale.x, 0.6f);
    EXPECT_EQ(control()->session.score, -3);
    tap();
    EXPECT_FALSE(shown("_Pregame"));
    step(40);
    EXPECT_FLOAT_EQ(cha()->transform().localScale.x, 0.2f);
    EXPECT_FALSE(control()->touching);
    input::inject::pointerDown(0, canvasAt(0.8f, 0));
    step();
    EXPECT_TRUE(control()->touching);
    EXPECT_NEAR(cha()->worldPosition().x, 0.8f, 1e-3f);
    input::inject::pointerMove(0, canvasAt(-0.6f, 0));
    step();
    EXPECT_NEAR(cha()->worldPosition().x, -0.6f, 1e-3f);
    input::inject::pointerUp(0);
    step(2);
    EXPECT_FALSE(control()->touching);
    float y = cha()->worldPosition().y;
    step(12);
    EXPECT_NEAR(cha()->worldPosition().x, -0.6f, 1e-3f);
    EXPECT_NEAR(cha()->worldPosition().y - y, control()->theSpeed * 0.1f, 1e-3f);
    EXPECT_NEAR(control()->theCam()->worldPosition().y, cha()->worldPosition().y + 2.5f, 1e-3f);
}

// The score is the height at the crash: below 0 it is negative.
TEST_F(ChibiDriverTest, ACrashBelowHeightZeroScoresNegative) {
    begin();
    putCha({0, -1.6f});
    input::inject::pointerDown(0, canvasAt(-2.7f, -1.6f));
    ASSERT_TRUE(runUntil([&] { return control()->session.over(); }, 10));
    input::inject::pointerUp(0);
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 120));
    EXPECT_EQ(control()->session.score, -2);
    EXPECT_FALSE(shown("_Playlayout"));
    EXPECT_EQ(prefs::current().getInt("Leaderboard9", 0), 0);
}

TEST_F(ChibiDriverTest, OnlyTheCharacterTouchesTheBorders) {
    begin();
    GameObject* other = GameObject::create("_CrashFX");
    other->add<physics::CircleCollider2D>()->setTrigger(true);
    GameObject* border = piece(5)->myKillers[0].get();
    Vec3 at = piece(5)->gameObject().worldPosition();
    other->setWorldPosition({at.x - 0.5f, at.y, 0});
    step(4);
    EXPECT_EQ(control()->session.state, FGState::Playing);
    EXPECT_NE(border, nullptr);
}

TEST_F(ChibiDriverTest, PiecesLeftBehindMoveAheadAndAReplayUsesTheSamePieces) {
    GameObject* first = spawn()->track.at(0);
    control()->theCam()->transform().localPosition = {0, 60, -20};
    step(3);
    EXPECT_EQ(spawn()->track.at(0), first);  // not before the first tap
    begin();
    // The car far up the road: the funnel behind the view goes ahead.
    Vec2 c = piece(20)->centre();
    putCha(c);
    EXPECT_NE(spawn()->track.at(0), first);
    EXPECT_EQ(spawn()->track.made, 25);
    EXPECT_GT(spawn()->track.lineCount, 25);
    for (int i = 1; i < spawn()->track.size(); ++i) {
        FG_Line* p = piece(i - 1);
        EXPECT_FLOAT_EQ(piece(i)->centre().y - piece(i)->size().y / 2, p->centre().y + p->size().y / 2) << i;
    }
    // The crash, the end panel and the replay.
    input::inject::pointerDown(0, canvasAt(2.7f, c.y));
    ASSERT_TRUE(runUntil([&] { return shown("_YouWin"); }, 200));
    input::inject::pointerUp(0);
    step();
    control()->clickRetry();
    EXPECT_FALSE(shown("_YouWin"));
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_EQ(control()->session.state, FGState::Preparing);
    EXPECT_EQ(cha()->worldPosition(), (Vec3{0, -2.5f, -1}));
    EXPECT_FLOAT_EQ(cha()->transform().localScale.x, 0.6f);
    EXPECT_EQ(spawn()->track.made, 25);
    EXPECT_EQ(spawn()->track.lineCount, 25);
    EXPECT_EQ(piece(0)->centre(), (Vec2{0, -3}));
    for (auto& l : spawn()->track.lines) EXPECT_FALSE(l->get<FG_Line>()->readyForReuse);
    step(60);
    EXPECT_EQ(control()->session.state, FGState::Preparing);
    tap();
    EXPECT_EQ(control()->session.state, FGState::Playing);
}

}  // namespace
}  // namespace ostrel::test
