// Name Check in a clean world per test, the scene "GM2" loaded as the
// launcher loads it.
#include <gtest/gtest.h>

#include "../arcade_game_test.h"
#include "games/arcade/name_check/nc_control.h"
#include "games/arcade/name_check/nc_scene.h"
#include "platform/ui/button.h"

namespace ostrel::test {
namespace {

class NameCheckTest : public ArcadeGameTest {
protected:
    void SetUp() override { loadGame(2, buildNameCheckScene); }
    NC_Control* control() { return comp<NC_Control>("NC_Control"); }
    ScoreCombo* combo() { return control()->combo.get(); }
    TimerControl* timer() { return control()->theTimer.get(); }
    void answer(bool right) {
        int button = control()->currentCorrect == right ? 1 : 0;
        comp<ui::Button>("userAnswer(" + std::to_string(button) + ")")->click();
    }
    void start() {
        comp<ui::Button>("onFighting()")->click();
        step();
    }
};

// Two right answers inside the 0.2 s before the next photo count once: the
// question closes at its first answer.
TEST_F(NameCheckTest, OneAnswerPerQuestion) {
    start();
    answer(true);
    ASSERT_FALSE(control()->canPick);
    answer(true);  // the same question, still on screen
    answer(false);
    EXPECT_EQ(combo()->theScore, 3);
    EXPECT_EQ(combo()->correctInARow, 1);
    EXPECT_EQ(control()->qCount, 1);
    EXPECT_TRUE(control()->stillPlaying);
    EXPECT_TRUE(timer()->counting);
    step(30);  // the next photo
    EXPECT_TRUE(control()->canPick);
    answer(true);
    EXPECT_EQ(combo()->theScore, 6);
}

// A wrong first answer ends the game with no score, the clock never having
// run; the end panel follows half a second later and replay starts over.
TEST_F(NameCheckTest, AWrongFirstAnswerEndsAtZero) {
    start();
    EXPECT_TRUE(control()->imWaiting);
    answer(false);
    EXPECT_EQ(control()->session.state, NCState::Over);
    EXPECT_FALSE(timer()->counting);
    EXPECT_FALSE(shown("_PlayUI"));
    EXPECT_FALSE(shown("_YouWin"));
    step(61);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_EQ(combo()->theScore, 0);
    World::get().find("onFighting()")->get<ui::Button>()->click();  // the end panel's
    step();
    EXPECT_TRUE(shown("_PlayUI"));
    EXPECT_FALSE(shown("_YouWin"));
    EXPECT_TRUE(control()->canPick);
    EXPECT_TRUE(control()->imWaiting);
}

// The clock starts at the first right answer and its end closes the game
// with the score reached.
TEST_F(NameCheckTest, TimeUpEndsTheGameWithItsScore) {
    start();
    answer(true);
    ASSERT_TRUE(timer()->counting);
    step(int(20 * 120) + 2);
    EXPECT_EQ(control()->session.state, NCState::Over);
    EXPECT_FALSE(control()->canPick);
    step(61);
    EXPECT_TRUE(shown("_YouWin"));
    EXPECT_EQ(combo()->theScore, 3);
}

// Over many questions about half offer the photo's own name; a wrong name is
// never the photo's own, and the order of photos repeats after the roster.
TEST_F(NameCheckTest, NamesAndPhotoOrder) {
    start();
    NC_Control* c = control();
    const int roster = int(c->rdArray.size());
    ASSERT_EQ(roster, 7);
    int right = 0;
    const int questions = 7 * 60;
    c->qCount = 0;
    for (int q = 0; q < questions; ++q, ++c->qCount) {
        c->MakeAQuestion();
        EXPECT_EQ(c->photoMember, c->rdArray[size_t(q % roster)]);
        EXPECT_EQ(c->currentCorrect, c->nameMember == c->photoMember);
        EXPECT_EQ(c->theName->text, c->theLib[size_t(c->nameMember)]);
        if (c->currentCorrect) ++right;
    }
    EXPECT_GT(right, questions * 4 / 10);
    EXPECT_LT(right, questions * 6 / 10);
}

}  // namespace
}  // namespace ostrel::test
