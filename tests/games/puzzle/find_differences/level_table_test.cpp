// The frame's row tools and the Find Differences row grammar.
#include <gtest/gtest.h>

#include "games/puzzle/find_differences/df_level.h"
#include "games/puzzle/frame/level_table.h"

namespace ostrel::test {
namespace {

// Checks the helpers that split a level row and read its numbers, then the parser and writer of
// Find Differences rows. The grammar nests: a name, "_LVL_", then three spots parted by "_spots_",
// each a position and a size parted by "_com_", each of those two numbers parted by "_". Parsing
// yields either a row or a reason for refusing it, and what the writer produces has to parse back
// to the same numbers.
TEST(LevelTable, SplitsOnWholeSeparators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(puzzle::splitLiteral("a_LVL_b", "_LVL_"), (V{"a", "b"}));
    // Neighbouring separators leave an empty piece, and empty text gives one empty piece, not
    // none, so a missing field still shows up in the count.
    EXPECT_EQ(puzzle::splitLiteral("a__b", "_"), (V{"a", "", "b"}));
    EXPECT_EQ(puzzle::splitLiteral("", "_"), (V{""}));
    EXPECT_EQ(puzzle::splitLiteral("-110_10", "_"), (V{"-110", "10"}));
    // "_spots_" is matched whole, never as "_" pieces.
    EXPECT_EQ(puzzle::splitLiteral("1_2_spots_3_4", "_spots_"), (V{"1_2", "3_4"}));
}

TEST(LevelTable, ParsesPlainDecimalsOnly) {
    struct Case {
        const char* text;
        // No value means the text is refused, which keeps "" and "-" apart from a real 0.
        std::optional<double> want;
    } cases[] = {{"-110", -110}, {"0", 0}, {"12.5", 12.5}, {"-0.25", -0.25}, {"", std::nullopt},
                 {"-", std::nullopt}, {"+3", std::nullopt}, {" 3", std::nullopt}, {"3 ", std::nullopt},
                 {"1e5", std::nullopt}, {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {".", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(puzzle::parseDecimal(c.text), c.want) << '"' << c.text << '"';
}

TEST(DFRow, ReadsTheGrammarsExample) {
    // The second argument is the level the row should belong to; it has to match the number in the
    // name, here 0.
    auto r = df::parseLevelRow("DFC0_LVL_-110_10_com_60_60_spots_-40_15_com_40_40_spots_130_43_com_65_65", 0);
    ASSERT_TRUE(r.row) << r.why;
    EXPECT_EQ(r.row->name, "DFC0");
    ASSERT_EQ(r.row->spots.size(), 3u);
    EXPECT_EQ(r.row->spots[0].position, (Vec2{-110, 10}));
    EXPECT_EQ(r.row->spots[0].size, (Vec2{60, 60}));
    EXPECT_EQ(r.row->spots[2].position, (Vec2{130, 43}));
    EXPECT_EQ(r.row->spots[2].size, (Vec2{65, 65}));
    // Fractions are allowed.
    auto f = df::parseLevelRow("DFC3_LVL_1.5_-2_com_30_25.5_spots_0_9_com_30_30_spots_5_5_com_40_40", 3);
    ASSERT_TRUE(f.row) << f.why;
    EXPECT_FLOAT_EQ(f.row->spots[0].size.y, 25.5f);
}

TEST(DFRow, RejectsMalformedRowsWithAReason) {
    // Two valid spots to end a row with, so a case whose first spot is broken is not refused
    // merely for having too few spots.
    const char* good = "_spots_1_2_com_30_30_spots_3_4_com_30_30";
    const std::string rows[] = {
        "",                                                  // nothing
        "DFC0-110_10_com_60_60",                             // no "_LVL_"
        "DFC0_LVL_1_1_com_9_9_LVL_2_2_com_9_9",              // two "_LVL_"
        std::string("DFC1_LVL_-110_10_com_60_60") + good,    // another level's name
        std::string("DFC0_LVL_-110_10_com_60") + good,       // size with one number
        std::string("DFC0_LVL_-110_x_com_60_60") + good,     // not a number
        std::string("DFC0_LVL_-110_10_60_60") + good,        // no "_com_"
        std::string("DFC0_LVL_-110_10_com_0_60") + good,     // no area
        std::string("DFC0_LVL_-110_10_com_.0000630_10") + good,  // under a unit: would write back as 0
        "DFC0_LVL_-110_10_com_60_60_spots_1_2_com_30_30",    // two spots
        std::string("DFC0_LVL_-110_10_com_60_60") + good + "_spots_5_5_com_30_30",  // four
        std::string("DFC0_LVL_-110_10_com_60_60") + good + "_spots_",               // empty spot
        "DFC0_LVL_-110_10_com_60_2" + std::string(60, '9') + good,                  // beyond a float
        "DFC0_LVL_-110_" + std::string(20, '5') + "_com_60_60" + good,              // far off any photo
    };
    for (const std::string& row : rows) {
        // Each row is read as level 0, so the one named DFC1 is refused for its name although its
        // spots are well formed.
        auto r = df::parseLevelRow(row, 0);
        EXPECT_FALSE(r.row) << row;
        EXPECT_FALSE(r.why.empty()) << row;
    }
}

TEST(DFRow, WritesRowsThatReadBack) {
    // A float holds -40.5 and 64.25 exactly, so the values read back below can be compared for
    // equality.
    df::LevelRow row{"DFC7", {{{-110, 10}, {60, 60}}, {{-40.5f, 15}, {40, 40}}, {{130, -43}, {65, 64.25f}}}};
    std::string text = df::writeLevelRow(row);
    EXPECT_EQ(text, "DFC7_LVL_-110_10_com_60_60_spots_-40.5_15_com_40_40_spots_130_-43_com_65_64.25");
    // A tiny number is written without an exponent, so it reads back.
    EXPECT_EQ(df::formatNumber(5e-22f), "0");
    // A value that rounds to nothing loses its minus sign too, so "-0" does not get into a row.
    EXPECT_EQ(df::formatNumber(-0.0004f), "0");
    EXPECT_EQ(df::formatNumber(0.125f), "0.125");
    auto back = df::parseLevelRow(text, 7);
    ASSERT_TRUE(back.row) << back.why;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(back.row->spots[k].position, row.spots[k].position);
        EXPECT_EQ(back.row->spots[k].size, row.spots[k].size);
    }
}

}  // namespace
}  // namespace ostrel::test
