// The 47 rows of content/puzzle/find_differences.txt: each reads, names its
// own level, keeps to the table's ranges, and its three spots lie inside
// the photo, apart from each other, so each difference can be told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/save/my_utils.h"
#include "games/puzzle/find_differences/df_level.h"
#include "games/puzzle/find_differences/df_scene.h"
#include "games/puzzle/frame/level_table.h"
#include "platform/engine/resources.h"

namespace ostrel::test {
namespace {

TEST(DFTable, FortySevenRowsInTheGrammarAndRanges) {
    Resources::setRoots({std::filesystem::path(OSTREL_SOURCE_DIR) / "content"});
    auto rows = puzzle::readLevelRows("puzzle/find_differences");
    ASSERT_EQ(int(rows.size()), MyUtils::stageAmountDiffe);
    for (int n = 0; n < int(rows.size()); ++n) {
        auto r = df::parseLevelRow(rows[size_t(n)], n);
        ASSERT_TRUE(r.row) << "row " << n << ": " << r.why;
        const auto& s = r.row->spots;
        for (size_t k = 0; k < s.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(n) + " spot " + std::to_string(k));
            EXPECT_EQ(s[k].position.x, std::round(s[k].position.x));  // whole numbers
            EXPECT_GE(s[k].position.x, -155);
            EXPECT_LE(s[k].position.x, 155);
            EXPECT_GE(s[k].position.y, -112);
            EXPECT_LE(s[k].position.y, 116);
            EXPECT_GE(s[k].size.x, 30);
            EXPECT_LE(s[k].size.x, 80);
            EXPECT_GE(s[k].size.y, 25);
            EXPECT_LE(s[k].size.y, 65);
            // Inside the photo.
            EXPECT_LE(std::abs(s[k].position.x) + s[k].size.x / 2, kDFPhotoWidth / 2);
            EXPECT_LE(std::abs(s[k].position.y) + s[k].size.y / 2, kDFPhotoHeight / 2);
            // Apart from the other spots.
            for (size_t j = 0; j < k; ++j) {
                bool apartX = std::abs(s[k].position.x - s[j].position.x) >= (s[k].size.x + s[j].size.x) / 2;
                bool apartY = std::abs(s[k].position.y - s[j].position.y) >= (s[k].size.y + s[j].size.y) / 2;
                EXPECT_TRUE(apartX || apartY) << "overlaps spot " << j;
            }
        }
    }
}

}  // namespace
}  // namespace ostrel::test
