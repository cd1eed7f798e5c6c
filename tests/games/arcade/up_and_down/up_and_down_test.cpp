// Up and Down: the set-up, the climb toward the first coin and the turns
// at the ends, the launch schedule, and a hit that ends the game once with
// nothing launched after it.
#include "../arcade_game_test.h"

#include <cmath>

#include "games/arcade/up_and_down/ud_control.h"
#include "games/arcade/up_and_down/ud_enm.h"
#include "games/arcade/up_and_down/ud_scene.h"
#include "games/arcade/up_and_down/ud_spawn.h"
#include "platform/ui/text.h"

namespace ostrel::test {
namespace {

class UpAndDownTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(15, buildUpAndDownScene); }
    UDControl* control() { return comp<UDControl>("UDControl"); }
    UDSpawn* spawn() { return comp<UDSpawn>("_Spawnner"); }
    GameObject* character() { return obj("Character"); }
    float y() { return character()->transform().localPosition.y; }
    int monstersOut() {
        int n = 0;
        for (auto& m : spawn()->mtPool) n += m->activeSelf() ? 1 : 0;
        return n;
    }
    void expectFreshSetUp() {
        EXPECT_EQ(control()->session.state, UDState::Preparing);
        EXPECT_TRUE(shown("_Instruct"));
        EXPECT_TRUE(shown("_Playlayout"));
        EXPECT_FALSE(shown("_Over"));
        EXPECT_FALSE(shown("_ScoreTxt"));
        EXPECT_EQ(character()->transform().localPosition, (Vec3{0, -2, 0}));
        EXPECT_EQ(character()->transform().localScale.x, 0.5f);
        EXPECT_EQ(obj("_TheCoin")->transform().localPosition, (Vec3{0, 3.5f, 0}));
        EXPECT_EQ(control()->session.score, 0);
        EXPECT_TRUE(control()->goingUp);
        EXPECT_EQ(spawn()->spCount, 0);
        EXPECT_EQ(spawn()->timeStep, 1);
        EXPECT_EQ(spawn()->mtSpeed, 3.2f);
        EXPECT_FALSE(spawn()->wePlaying);
        EXPECT_EQ(monstersOut(), 0);
    }
};

TEST_F(UpAndDownTest, SevenMonstersKeepTheirRowsAndWaitHidden) {
    expectFreshSetUp();
    const float rows[] = {-3.2f, -2.4f, -1.6f, -0.8f, 0, 0.8f, 1.6f};
    for (int k = 0; k < UDSpawn::kMonsters; ++k) {
        GameObject* m = spawn()->mtPool[size_t(k)].get();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name(), "Monster");
        EXPECT_NEAR(m->transform().localPosition.y, rows[k], 1e-6f);
    }
}

// The first tap climbs toward the coin at the top; the score shows from the
// first coin; left alone the character turns back at the top and the
// bottom, so it keeps crossing the rows.
TEST_F(UpAndDownTest, TheClimbCollectsCoinsAndTurnsBackAtTheEnds) {
    tap();
    EXPECT_EQ(control()->session.state, UDState::Playing);
    EXPECT_FALSE(shown("_Instruct"));
    EXPECT_TRUE(control()->goingUp);
    EXPECT_GT(y(), -2);
    EXPECT_FALSE(shown("_ScoreTxt"));
    spawn()->CallStop();  // no monsters in this test
    ASSERT_TRUE(runUntil([&] { return control()->session.score == 1; }, 120));
    EXPECT_TRUE(shown("_ScoreTxt"));
    EXPECT_EQ(control()->scoreLabel->text, "score: 1");
    EXPECT_EQ(obj("_TheCoin")->transform().localPosition.y, -3.5f);
    EXPECT_EQ(character()->transform().localScale.x, 0.25f);
    float low = y(), high = y();
    for (int i = 0; i < 600; ++i) {
        step();
        low = std::min(low, y());
        high = std::max(high, y());
    }
    EXPECT_EQ(high, UDControl::topY);
    EXPECT_EQ(low, UDControl::bottomY);
    EXPECT_GE(control()->session.score, 3);
    // A tap turns it round.
    bool up = control()->goingUp;
    tap();
    EXPECT_NE(control()->goingUp, up);
}

// Every fifth launch comes 0.1 s sooner down to 0.5 s and 0.1 faster up to
// 6, landing on both exactly; a monster sent left starts at 3.8 mirrored,
// one sent right at -3.8; with all seven out a launch is skipped.
TEST_F(UpAndDownTest, LaunchesComeSoonerAndFasterUpToTheirLimits) {
    struct Mark {
        int launches;
        float step, speed;
    } marks[] = {{4, 1, 3.2f}, {5, 0.9f, 3.3f}, {24, 0.6f, 3.6f}, {25, 0.5f, 3.7f},
                 {100, 0.5f, 5.2f}, {140, 0.5f, 6}, {200, 0.5f, 6}};
    int done = 0;
    for (const Mark& m : marks) {
        while (done < m.launches) {
            float speed = spawn()->mtSpeed;
            spawn()->launchOne();
            ++done;
            for (auto& mon : spawn()->mtPool) {
                if (!mon->activeSelf()) continue;
                auto* e = mon->get<UDEnm>();
                Vec3 p = mon->transform().localPosition, s = mon->transform().localScale;
                EXPECT_EQ(p.x, e->toLeft ? 3.8f : -3.8f);
                EXPECT_EQ(s.x < 0, e->toLeft);
                EXPECT_GE(s.y, 0.7f);
                EXPECT_LE(s.y, 1.3f);
                EXPECT_GE(e->mSpeed, speed - 0.2f - 1e-5f);
                EXPECT_LE(e->mSpeed, speed + 0.2f + 1e-5f);
                mon->setActive(false);
            }
        }
        EXPECT_EQ(spawn()->spCount, m.launches);
        EXPECT_EQ(spawn()->timeStep, m.step) << m.launches << " launches";
        EXPECT_EQ(spawn()->mtSpeed, m.speed) << m.launches << " launches";
    }
    for (int i = 0; i < 8; ++i) spawn()->launchOne();
    EXPECT_EQ(monstersOut(), 7);
    EXPECT_EQ(spawn()->spCount, 207);
}

// A hit during the wait for a launch: nothing leaves afterwards, every
// monster stops, a second touch changes nothing, the end panel comes once
// after 0.8 s, and the replay sets everything up afresh.
TEST_F(UpAndDownTest, AHitEndsTheGameOnceAndNothingLaunchesAfterIt) {
    tap();
    ASSERT_TRUE(runUntil([&] { return monstersOut() == 1; }, 130));
    step(60);  // half way to the next launch
    GameObject* m = nullptr;
    for (auto& mon : spawn()->mtPool)
        if (mon->activeSelf()) m = mon.get();
    float x = m->transform().localPosition.x;
    m->get<UDEnm>()->onTriggerEnter(*character());
    EXPECT_EQ(control()->session.state, UDState::Over);
    EXPECT_FALSE(spawn()->wePlaying);
    m->get<UDEnm>()->onTriggerEnter(*character());
    float cy = y();
    step(95);
    EXPECT_FALSE(shown("_Over"));
    EXPECT_EQ(monstersOut(), 1);
    EXPECT_EQ(spawn()->spCount, 1);
    EXPECT_EQ(m->transform().localPosition.x, x);
    EXPECT_EQ(y(), cy);
    step(2);
    EXPECT_TRUE(shown("_Over"));
    EXPECT_FALSE(shown("_Playlayout"));
    step(240);
    EXPECT_EQ(spawn()->spCount, 1);
    control()->clickReplay();
    step();
    expectFreshSetUp();
}

}  // namespace
}  // namespace ostrel::test
