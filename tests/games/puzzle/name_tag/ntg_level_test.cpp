/*
 * Checks ntg::parseStageRow alone, with no world or scene. A good row comes back parsed with its
 * covers in order, while a refused one has no row and gives its reason in why.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/puzzle/name_tag/ntg_level.h"

namespace ostrel::test {
namespace {

TEST(NTGStageRow, ReadsCoversAndRefusesWhatCannotBeAStage) {
    auto ok = ntg::parseStageRow("nt0_PZZ_2_INF_-120_40_RECT_90_110_COVER_5_INF_130_30_RECT_95_115", 3);
    ASSERT_TRUE(ok.row) << ok.why;
    ASSERT_EQ(ok.row->covers.size(), 2u);
    // Covers keep the order of the text: member 2 comes first, then 5 after COVER.
    EXPECT_EQ(ok.row->covers[1].member, 5);
    const std::vector<std::string> bad{
        "nt0_PZZ_2_INF_-120_40_RECT_90_110_COVER_2_INF_130_30_RECT_95_115",  // a member twice
        "nt0_PZZ_7_INF_-120_40_RECT_90_110",                                 // no such member
        "nt0_PZZ_1.5_INF_-120_40_RECT_90_110",                               // not a code
        "nt0_PZZ_3333333333333333333333333_INF_-120_40_RECT_90_110",         // past an int
        "nt0_PZZ_2_INF_-120_4" + std::string(40, '0') + "_RECT_90_110",      // far off any photo
        "nt0_PZZ_2_INF_-120_40_RECT_0_110",                                  // no size
    };
    for (const std::string& row : bad) {
        auto r = ntg::parseStageRow(row, 3);
        EXPECT_FALSE(r.row) << row;
        EXPECT_FALSE(r.why.empty()) << row;
    }
    // The same row passed with 3 above, so only the smaller second argument can be what refuses
    // it.
    EXPECT_FALSE(ntg::parseStageRow("nt0_PZZ_2_INF_-120_40_RECT_90_110_COVER_5_INF_130_30_RECT_95_115", 1).row);
}

}  // namespace
}  // namespace ostrel::test
