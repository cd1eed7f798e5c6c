// Popping Circle in a clean world per test, the scene "GM32" loaded as the
// launcher loads it, at the level its stored progress gives; taps go
// through the input path.
#include <gtest/gtest.h>

#include <cmath>

#include "../arcade_game_test.h"
#include "core/save/my_utils.h"
#include "games/arcade/popping_circle/pp_control.h"
#include "games/arcade/popping_circle/pp_scene.h"
#include "games/arcade/popping_circle/pp_trigger.h"
#include "platform/ui/button.h"

namespace ostrel::test {
namespace {

class PoppingCircleTest : public ArcadeGameTest {
protected:
    void startAt(int storedLevel) {
        loadGame(32, buildPoppingCircleScene, 7, [storedLevel] {
            if (storedLevel > 0) MyUtils::updateSaveInt(PPControl::kProgressKey, storedLevel);
        });
    }
    PPControl* control() { return comp<PPControl>("PPControl"); }
    PPTrigger* sensor() { return control()->theTrigger.get(); }
    void fight() { comp<ui::Button>("ClickFighting()")->click(); }
    // Waits for the stick to touch the heart, then taps.
    bool pop() {
        PPControl* c = control();
        if (!runUntil([c] { return c->keepSpinning && c->theHeart->activeInHierarchy() && c->theTrigger->contacting; }))
            return false;
        tap();
        return true;
    }
};

// The first pop of a level speeds the stick and the heart up once; the gap
// to the next heart narrows from the fourth pop on; taps while the popped
// heart is away do nothing, and its leaving is not a miss.
TEST_F(PoppingCircleTest, PopsSpeedUpOnceAndTheGapsNarrow) {
    startAt(5);
    PPControl* c = control();
    ASSERT_EQ(c->currentLevelGoal, 6);
    fight();
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(pop()) << "pop " << n;
        EXPECT_EQ(c->successPop, n);
        EXPECT_NEAR(c->rSpeedStick, 1.3f, 1e-5);
        EXPECT_NEAR(c->rSpeedHeart, 0.45f, 1e-5);
        EXPECT_FALSE(shown("_TheHeart"));
        tap();  // the heart is away
        step(10);
        tap();
        EXPECT_EQ(c->successPop, n);
        EXPECT_TRUE(c->keepSpinning);
        ASSERT_TRUE(runUntil([c] { return c->theHeart->activeInHierarchy(); }));
        float gap = c->rotatingToLeft == 1 ? c->theStickAng - c->theHeartAng : c->theHeartAng - c->theStickAng;
        // Read the frame after placing: the pair has closed in by one frame's turn.
        float turned = c->rSpeedStick + c->rSpeedHeart + 1e-3f;
        EXPECT_LE(gap, (n < 3 ? 150.f : 130.f) + turned) << "after pop " << n;
        EXPECT_GE(gap, (n < 3 ? 60.f : 50.f) - turned) << "after pop " << n;
    }
}

// The sensor tells only the heart: anything else on the canvas touching the
// tip is no contact, and leaving it is no miss.
TEST_F(PoppingCircleTest, OnlyTheHeartIsAContact) {
    startAt(0);
    PPControl* c = control();
    fight();
    GameObject* other = GameObject::create("Spark", c->playUI.get());
    sensor()->onTriggerEnter(*other);
    EXPECT_FALSE(sensor()->contacting);
    sensor()->onTriggerExit(*other);
    EXPECT_TRUE(c->keepSpinning);
    sensor()->onTriggerEnter(*c->theHeart);
    EXPECT_TRUE(sensor()->contacting);
}

// A fresh install is level 1; completing it stores 1 and loads level 2.
// Completing level 3 or above asks for an interstitial; a miss asks only
// above level 6 after more than five pops.
TEST_F(PoppingCircleTest, ProgressIsStoredAndAdvertsComeNowAndThen) {
    startAt(0);
    PPControl* c = control();
    EXPECT_EQ(c->currentLevelGoal, 1);
    fight();
    ASSERT_TRUE(pop());
    EXPECT_EQ(MyUtils::getSaveInt(PPControl::kProgressKey, 0), 1);
    EXPECT_EQ(c->currentLevelGoal, 2);
    EXPECT_EQ(c->adsAsked, 0);
    step(int(PPControl::kNextLevelDelay * 120) + 2);
    EXPECT_TRUE(shown("_Instruction"));
    EXPECT_EQ(c->successPop, 0);
    EXPECT_FLOAT_EQ(c->rSpeedStick, 1.2f);

    struct Case {
        int goal, pops;
        bool miss;
        int ads;
    } cases[] = {{3, 3, false, 1}, {2, 2, false, 0}, {7, 6, true, 1}, {7, 5, true, 0}, {6, 6, true, 0}};
    for (const Case& k : cases) {
        c->adsAsked = 0;
        c->currentLevelGoal = k.goal;
        c->keepSpinning = true;
        c->successPop = k.pops - (k.miss ? 0 : 1);
        if (k.miss) {
            c->MissTheTap();
        } else {
            c->theHeart->setActive(true);
            sensor()->contacting = true;
            c->CheckTheTap();
        }
        EXPECT_EQ(c->adsAsked, k.ads) << "level " << k.goal << ", " << k.pops << " pops";
        step(int(PPControl::kRetryDelay * 120) + 2);
    }
}

}  // namespace
}  // namespace ostrel::test
