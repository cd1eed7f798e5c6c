// The entrance quiz: marks, stored progress, wrong answers, the unlock.
#include "home/unlock_game.h"

#include "home_fixture.h"

namespace ostrel::test {
namespace {

class UnlockGameTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        addGame(17);
        settled(false);
        loadHome();
    }
    UnlockGame* quiz() { return hc()->ulControl.get(); }
    void answer(int i) { press("UserAnswer(" + std::to_string(i) + ")"); }
    std::string answerText(int i) { return quiz()->txtAnswer[i]->text; }
    // The option to pick for each question, by zero-based question number: kRight[2] is 0, so
    // option 0 answers the third question.
    static constexpr int kRight[7] = {1, 2, 0, 0, 3, 2, 1};
};

TEST_F(UnlockGameTest, AFreshQuizAsksTheFirstQuestion) {
    press("ClickPlayUnlockGame()");
    EXPECT_EQ(hc()->shownPanel(), "myDisplay");
    EXPECT_EQ(quiz()->myProgress, 0);
    // One digit per question: 1 is answered, 0 is being asked, 2 is still to come. Two right
    // answers therefore give 1102222.
    EXPECT_EQ(quiz()->marks(), "0222222");
    EXPECT_EQ(quiz()->txtQuestion->text, "How many members does Ostrel have?");
    EXPECT_EQ(answerText(1), "7");
    EXPECT_TRUE(quiz()->uCanPick);
    shot("quiz");
}

TEST_F(UnlockGameTest, AWrongAnswerGoesBackKeepingTheProgress) {
    press("ClickPlayUnlockGame()");
    answer(kRight[0]);
    EXPECT_EQ(quiz()->marks(), "1022222");
    answer(kRight[1]);
    EXPECT_EQ(prefs::current().getInt("UnlockGameProgress", 0), 2);
    // The modulo keeps the wrong pick within options 0 to 3; here (0 + 1) % 4 gives option 1.
    answer((kRight[2] + 1) % 4);
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    EXPECT_EQ(prefs::current().getInt("UnlockGameProgress", 0), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(answerText(i), "");
    // Nothing picks while no question is asked, not even the right answer.
    quiz()->UserAnswer(kRight[2]);
    EXPECT_EQ(quiz()->myProgress, 2);

    // Reopening resumes from the stored count, so the missed question, index 2, is asked again.
    press("ClickPlayUnlockGame()");
    EXPECT_EQ(quiz()->myProgress, 2);
    EXPECT_EQ(quiz()->marks(), "1102222");
    EXPECT_EQ(quiz()->txtQuestion->text, l10n::translate("Unlock_Question_2"));
}

TEST_F(UnlockGameTest, QuestionsFourAndSixTakeTheirAnswersFromTheTranslations) {
    l10n::setLanguage("ES");
    for (int q : {3, 4, 5, 6}) {
        // Opening the quiz reads the stored count, so writing it first jumps straight to question
        // q.
        prefs::current().setInt("UnlockGameProgress", q);
        hc()->ClickPlayUnlockGame();
        for (int i = 0; i < 4; ++i) {
            std::string expected = (q == 4 || q == 6)
                                       ? l10n::translate("Unlock_Answer_" + std::to_string(q) + "_" + std::to_string(i))
                                       : quiz()->libAnswer[i][q];
            EXPECT_EQ(answerText(i), expected) << q << "/" << i;
        }
        quiz()->QuitToMenu();
    }
    prefs::current().setInt("UnlockGameProgress", 4);
    hc()->ClickPlayUnlockGame();
    // The loop takes its expectations from the lookups themselves; the two literals from here on
    // pin real texts, one from each source.
    EXPECT_EQ(answerText(3), "Un pájaro pequeño");
    prefs::current().setInt("UnlockGameProgress", 3);
    hc()->ClickPlayUnlockGame();
    EXPECT_EQ(answerText(0), "10");
}

TEST_F(UnlockGameTest, TheSeventhRightAnswerUnlocksAndRebuildsTheHomeScreen) {
    press("ClickPlayUnlockGame()");
    // Answers questions 0 to 5, so the last mark is still 0 and nothing may be unlocked yet.
    for (int q = 0; q < 6; ++q) answer(kRight[q]);
    EXPECT_EQ(quiz()->marks(), "1111110");
    EXPECT_FALSE(tempSave::allGameAreUnlocked());
    answer(kRight[6]);  // the scene reloads at the end of that frame
    EXPECT_EQ(prefs::current().getInt("UnlockGameProgress", 0), 7);
    EXPECT_TRUE(tempSave::allGameAreUnlocked());
    // The stored state above changes at once, but the checks below need the rebuilt scene, so hc()
    // is called again rather than kept across the reload.
    frames();
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    EXPECT_EQ(shown("_UnlockGame"), nullptr);
    EXPECT_NE(shown("_HFooter"), nullptr);
    EXPECT_FLOAT_EQ(hc()->cdGame[0]->get<ui::CanvasGroup>()->alpha, 1.f);
    EXPECT_TRUE(hc()->gNamesTxt[0]->activeSelf());
    shot("main_unlocked");
}

TEST_F(UnlockGameTest, AllAnsweredWithoutTheUnlockKeyFinishesTheUnlock) {
    // Seven is one past the last question index: nothing is left to ask, so opening the quiz has
    // to complete the unlock itself.
    prefs::current().setInt("UnlockGameProgress", 7);
    hc()->ClickPlayUnlockGame();
    EXPECT_TRUE(tempSave::allGameAreUnlocked());
    frames();
    EXPECT_EQ(hc()->shownPanel(), "_CTNMain");
    EXPECT_EQ(shown("_UnlockGame"), nullptr);
}

}  // namespace
}  // namespace ostrel::test
