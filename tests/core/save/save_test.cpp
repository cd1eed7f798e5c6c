/*
 * Checks the preference wrappers, star thresholds and advert gate, then the text helper and the
 * game tables. SaveTest puts a new in-memory store in place before each of its tests, which write
 * through MyUtils or tempSave and read the keys back. The other suites use no fixture. The
 * catalogue test has to point the resource roots at the content folder before it loads, since the
 * titles and birthdays are read from there.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "platform/engine/resources.h"
#include "platform/prefs/store.h"

namespace ostrel {
namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override { prefs::setCurrent(prefs::inMemory()); }
};

TEST_F(SaveTest, WrappersReadDefaultsAndTestFlagsByPresence) {
    EXPECT_EQ(MyUtils::getSaveInt("MyLanguage", 1000), 1000);
    EXPECT_FALSE(prefs::current().has("MyLanguage"));  // reading never writes
    MyUtils::updateSaveInt("Flag", 0);
    // The flag holds 0 and still reads as true, because getSaveBool asks only whether the key
    // exists. Storing 0 therefore does not switch a flag off.
    EXPECT_TRUE(MyUtils::getSaveBool("Flag"));
    EXPECT_EQ(MyUtils::GetSaveString("Nope", "dflt"), "dflt");
    MyUtils::UpdateSaveString("S", "x");
    EXPECT_EQ(MyUtils::GetSaveString("S", ""), "x");
    EXPECT_FALSE(tempSave::allGameAreUnlocked());
    tempSave::UnlockAllTheGames();
    EXPECT_TRUE(tempSave::allGameAreUnlocked());
    // Unlocking stores the number 100 under this key.
    EXPECT_EQ(MyUtils::getSaveInt("GameIsUnlocked", 0), 100);
}

TEST_F(SaveTest, BestStarsFollowTheThresholdTable) {
    struct Case {
        int game, score, stars;
    };
    // For game 0 the stars begin at 5, 10 and 25 points. Scores such as 259 and 260 for game 38
    // lie just below and on a limit. A score of zero or less earns none, and the number 99 gets a
    // star at 5 points like game 0.
    const Case cases[] = {
        {0, 4, 0},    {0, 5, 1},   {0, 10, 2},   {0, 25, 3},   {0, 1000, 3}, {0, 0, 0},  {0, -3, 0},
        {38, 259, 2}, {38, 260, 3}, {4, 1, 1},   {4, 0, 0},    {1, 59, 2},   {2, 60, 3}, {10, 12, 2},
        {16, 10, 3},  {29, 2, 1},  {28, 49, 2},  {33, 40, 3},  {35, 8, 2},   {37, 1, 1}, {30, 5, 1},
        {31, 10, 2},  {32, 25, 3}, {34, 24, 2},  {36, 4, 0},   {99, 5, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyUtils::CalculateBestStar(c.game, c.score), c.stars) << "game " << c.game << " score " << c.score;
    MyUtils::SaveBestStar(17, 2);
    EXPECT_EQ(MyUtils::GetBestStarOfAGame(17), 2);
    EXPECT_EQ(MyUtils::getSaveInt("BestStarOfTheGame17", 0), 2);
}

TEST_F(SaveTest, AdvertGateOpensOnEveryThirdCall) {
    // The counter is static and keeps its value between tests, so the pattern holds only from a
    // known start.
    MyUtils::chanceToShowAd = 0;
    std::vector<bool> got;
    for (int i = 0; i < 6; ++i) got.push_back(MyUtils::ShoudShowTheAd());
    EXPECT_EQ(got, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(TextTest, RemoveNumbersDropsDigitsOnly) {
    EXPECT_EQ(MyUtils::RemoveNumbers("a1b22c"), "abc");
    EXPECT_EQ(MyUtils::RemoveNumbers("0123"), "");
    // The letters of more than one byte come through whole, and the space before the digit stays.
    EXPECT_EQ(MyUtils::RemoveNumbers("Việt 9"), "Việt ");
}

TEST(CatalogueTest, CatalogueAndContentTablesHaveTheirCounts) {
    EXPECT_EQ(tempSave::listGameNames[18], "Find Differences");
    EXPECT_EQ(tempSave::listGameNames[3], "Deleted");
    EXPECT_EQ(tempSave::listGameNames[38], "Song Challenges");
    Resources::setRoots({std::string(OSTREL_SOURCE_DIR) + "/content"});
    tempSave::loadContent();
    for (auto& m : tempSave::members) EXPECT_FALSE(m.empty());
    for (auto& b : tempSave::birthday) EXPECT_NE(b.find(' '), std::string::npos) << b;
    EXPECT_NE(tempSave::SongList[98], "Song 98");  // the packaged titles were read
    // A set drops repeats, so 99 entries mean that 99 different titles were loaded.
    std::set<std::string> distinct(tempSave::SongList.begin(), tempSave::SongList.end());
    EXPECT_EQ(distinct.size(), 99u);
}

TEST(CatalogueTest, LevelGameStageCounts) {
    auto* df = MyUtils::levelGame(18);
    ASSERT_NE(df, nullptr);
    EXPECT_EQ(*df->progressKey, "FindDifferencesProgress");
    EXPECT_EQ(df->stages, 47);
    EXPECT_EQ(MyUtils::levelGames().size(), 8u);
    // A game without stages gives null, so callers have to check before using the result.
    EXPECT_EQ(MyUtils::levelGame(17), nullptr);
}

}  // namespace
}  // namespace ostrel
