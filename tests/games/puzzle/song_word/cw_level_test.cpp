// The Song word table and the board's arithmetic: the packaged rows, the
// wrap by words, the line length, the tile count and the tile letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app_world.h"
#include "platform/engine/resources.h"
#include "games/puzzle/song_word/cw_level.h"

namespace ostrel::test {
namespace {

TEST(CWLevel, EveryPackagedRowReadsNamesItsOwnSongAndFitsTheTiles) {
    ASSERT_TRUE(resetAppWorld());
    auto rows = cw::loadRows();
    ASSERT_EQ(rows.size(), 60u);
    std::set<std::string> songs;
    for (const auto& text : rows) {
        auto r = cw::parseRow(text);
        ASSERT_TRUE(r.row) << text << ": " << r.why;
        songs.insert(r.row->resource);
        // Rows are chosen so every answer has its decoys within the limit.
        EXPECT_LE(int(r.row->noSpace.size()) + 4, cw::kMaxTiles) << text;
        EXPECT_TRUE(Resources::resolve("Songs/" + r.row->resource, {".ogg", ".wav", ".mp3"})) << text;
    }
    EXPECT_EQ(songs.size(), 60u);
    clearAppWorld();
}

TEST(CWLevel, RowsThatDoNotReadSayWhy) {
    for (const char* bad : {"Birdsong", "x12_Birdsong", "s_Birdsong", "s12_", "s12_Two  Spaces", "s12_Hello, You",
                            "s12_ Lead"}) {
        auto r = cw::parseRow(bad);
        EXPECT_FALSE(r.row) << bad;
        EXPECT_FALSE(r.why.empty()) << bad;
    }
    auto r = cw::parseRow("s7_Quiet Window");
    ASSERT_TRUE(r.row);
    EXPECT_EQ(r.row->resource, "s7");
    EXPECT_EQ(r.row->fullName, "QUIET WINDOW");
    EXPECT_EQ(r.row->noSpace, "QUIETWINDOW");
}

TEST(CWLevel, TitlesWrapByWordsAndTheFirstLineHasOneCharacterLessRoom) {
    struct Case {
        std::string title;
        std::vector<std::string> lines;
    } cases[] = {
        // 4, 7 and 5 letters: 16 letters, line length 9, a word a line.
        {"NEST LETTERS WAVES", {"NEST", "LETTERS", "WAVES"}},
        {"TAKE OFF", {"TAKE", "OFF"}},              // 7 letters: line length 7, " TAKE OFF" is 9 wide
        {"RUN WITH ME", {"RUN", "WITH ME"}},         // 9 letters: length 7; the first line has 6 of room
        {"A BCDEFGHIJKL", {"A", "BCDEFGHIJKL"}},     // a word longer than the line stands alone
        {"BCDEFGHIJKL", {"BCDEFGHIJKL"}},
    };
    for (const auto& c : cases) {
        std::string answer = c.title;
        answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
        int length = cw::lineLength(c.title, int(answer.size()));
        EXPECT_EQ(cw::wrapTitle(c.title, length), c.lines) << c.title << " at " << length;
    }
    EXPECT_EQ(cw::lineLength("NEST LETTERS WAVES", 16), 9);
    EXPECT_EQ(cw::lineLength("TAKE OFF", 7), 7);
    EXPECT_EQ(cw::lineLength("BCDEFGHIJKL", 11), 11);
}

TEST(CWLevel, TileCountsAndLettersHoldTheAnswerAndDecoysThatNeverRepeatIt) {
    struct Case {
        std::string answer;
        int tiles;
    } cases[] = {
        {"ABC", 7},                          // a three-letter title: its letters and 4 decoys
        {"NEST", 7},
        {"SEVEN", 9},                        // a repeated letter
        {"NESTLETTERSWAVES", 20},
        {"ABCDEFGHIJKLMNOPQRST", 24},        // 20 letters: 4 decoys reach the limit
        {"ABCDEFGHIJKLMNOPQRSTUV", 24},      // 22 letters: only 2 decoys
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26},  // longer than the limit: one tile a letter, no decoy
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cw::tileCount(int(c.answer.size())), c.tiles) << c.answer;
        auto letters = cw::tileLetters(c.answer, c.tiles);
        ASSERT_EQ(int(letters.size()), c.tiles) << c.answer;
        for (char a = 'A'; a <= 'Z'; ++a) {
            auto inAnswer = std::count(c.answer.begin(), c.answer.end(), a);
            auto onTiles = std::count(letters.begin(), letters.end(), a);
            if (inAnswer)
                EXPECT_EQ(onTiles, inAnswer) << c.answer << " " << a;
            else
                EXPECT_LE(onTiles, 1) << c.answer << " " << a;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
