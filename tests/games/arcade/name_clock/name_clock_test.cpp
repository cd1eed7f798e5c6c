// Name Clock in a clean world per test, the scene "GM37" loaded as the
// launcher loads it; taps go through the input path.
#include <gtest/gtest.h>

#include <algorithm>

#include "../arcade_game_test.h"
#include "games/arcade/name_clock/ncl_control.h"
#include "games/arcade/name_clock/ncl_mem.h"
#include "games/arcade/name_clock/ncl_scene.h"
#include "platform/ui/button.h"

namespace ostrel::test {
namespace {

class NameClockTest : public ArcadeGameTest {
protected:
    void SetUp() override {
        loadGame(37, buildNameClockScene);
        World::get().find("MakeANewGame()")->get<ui::Button>()->click();
        step();
    }
    NCLControl* control() { return comp<NCLControl>("NCLControl"); }
    bool onDial(int member) {
        NCLControl* c = control();
        auto end = c->rdArray.begin() + c->currentAmount;
        return std::find(c->rdArray.begin(), end, member) != end;
    }
    // Waits for the hand to point at the member asked for, then taps.
    bool tapRight() {
        NCLControl* c = control();
        if (!runUntil([c] { return c->canTap && c->currentPointingID == c->currentMemOrder; }, 2400)) return false;
        tap();
        return true;
    }
};

// The hand between two members: a tap is wrong and ends the game; the end
// panel comes half a second later and its replay starts a new game.
TEST_F(NameClockTest, ATapPointingAtNoOneEndsTheGame) {
    NCLControl* c = control();
    ASSERT_TRUE(runUntil([c] { return c->currentPointingID == NCLControl::kPointingNone; }));
    tap();
    EXPECT_EQ(c->session.state, NCLState::Over);
    EXPECT_FALSE(c->wePlaying);
    EXPECT_FALSE(c->theTimer->counting);
    step(61);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_FALSE(shown("_PlayUI"));
    World::get().find("MakeANewGame()")->get<ui::Button>()->click();
    step();
    EXPECT_EQ(c->session.state, NCLState::Playing);
    EXPECT_EQ(c->session.score, 0);
    EXPECT_EQ(c->currentAmount, 3);
    EXPECT_FLOAT_EQ(c->rClockSpeed, 1.1f);
    EXPECT_TRUE(shown("_PlayUI"));
}

// Right taps: members join at the 1st, 3rd and 6th point and never a
// seventh; taps while one joins are ignored; the rates grow by 0.05 and the
// senses flip at every even score; the member asked is always on the dial.
TEST_F(NameClockTest, RightTapsGrowTheDialSpeedUpAndReverse) {
    NCLControl* c = control();
    const int expectedAmount[] = {3, 4, 4, 5, 5, 5, 6, 6, 6};
    EXPECT_TRUE(onDial(c->currentMemOrder));
    for (int score = 1; score <= 8; ++score) {
        bool wasClockwise = c->clWise;
        ASSERT_TRUE(tapRight()) << "point " << score;
        EXPECT_EQ(c->session.score, score);
        EXPECT_EQ(c->currentAmount, expectedAmount[score]);
        if (score == 1 || score == 3 || score == 6) {
            EXPECT_FALSE(c->canTap);
            tap();  // while the member joins
            EXPECT_EQ(c->session.score, score);
            EXPECT_EQ(c->session.state, NCLState::Playing);
            step(50);
        }
        EXPECT_TRUE(c->canTap);
        EXPECT_NEAR(c->rClockSpeed, 1.1f + 0.05f * score, 1e-4);
        EXPECT_NEAR(c->rMemSpeed, 0.5f + 0.05f * score, 1e-4);
        EXPECT_EQ(c->clWise, score % 2 == 0 ? !wasClockwise : wasClockwise);
        EXPECT_TRUE(onDial(c->currentMemOrder));
        int shownSlots = 0;
        for (auto& slot : c->memCircles) shownSlots += slot->activeInHierarchy() ? 1 : 0;
        EXPECT_EQ(shownSlots, c->currentAmount);
    }
}

// When a member has joined, the pointing is read from where the hand is
// then: here it was left over another member while checking was off.
TEST_F(NameClockTest, ThePointingIsReadAgainAfterAMemberJoins) {
    NCLControl* c = control();
    ASSERT_TRUE(tapRight());
    ASSERT_FALSE(c->canTap);
    const int asked = c->currentPointingID;
    // Hold the dial and hand still, the hand over the slot that will be
    // someone else once four are on the dial.
    c->rClockSpeed = c->rMemSpeed = 0;
    int slot = c->rdArray[1] != asked ? 1 : 2;
    c->clockCircle->transform().localRotation = c->memGroup->transform().localRotation + 90.f * float(slot);
    step(50);
    ASSERT_TRUE(c->canTap);
    EXPECT_EQ(c->currentPointingID, c->rdArray[size_t(slot)]);
}

}  // namespace
}  // namespace ostrel::test
