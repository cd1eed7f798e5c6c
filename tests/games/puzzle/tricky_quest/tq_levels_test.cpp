// Every level can be solved: each one is loaded as a player reaches it and
// its "solve" lines are played through the normal input path; the level
// must report success (the progress moves on) without costing a life.
#include "games/puzzle/tricky_quest/tq_format.h"
#include "platform/l10n/l10n.h"
#include "tq_fixture.h"
#include "tq_play.h"

namespace ostrel::test {
namespace {


class TrickyLevelsTest : public TrickyFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TrickyLevelsTest, ItsSolutionSolvesIt) {
    const int n = GetParam();
    tricky::LevelLoad load = tricky::loadLevel(n);
    ASSERT_TRUE(load.level) << load.error;
    ASSERT_FALSE(load.level->solve.empty()) << "level " << n << " has no solve lines";
    EXPECT_FALSE(load.level->solution.empty()) << "level " << n << " sells no solution";
    // Its words in every language.
    std::vector<std::string> terms = {load.level->question, load.level->solution};
    for (const auto& o : load.level->objects)
        if (!o.term.empty()) terms.push_back(o.term);
    for (const std::string& term : terms)
        for (const std::string& code : l10n::languageCodes())
            EXPECT_FALSE(l10n::cell(term, code).empty()) << term << " has no " << code << " text";
    open(n);
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(control()->flow.currentStage, n);
    EXPECT_TRUE(shown("ClickSolution()"));
    int livesBefore = lives();
    std::string why;
    ASSERT_TRUE(SolutionPlayer(&control()->currentLevel->gameObject()).play(*load.level, why)) << why;
    for (int i = 0; i < 600 && progress() == n; ++i) step();
    EXPECT_EQ(progress(), n + 1) << "level " << n << " was not solved by its solution";
    EXPECT_EQ(lives(), livesBefore) << "the solution of level " << n << " cost a life";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TrickyLevelsTest, ::testing::Range(0, TrickyControl::amounOfLevels));

}  // namespace
}  // namespace ostrel::test
