// The level table as content: every row reads, within the ranges the game
// is laid out for, one photo per level and answers from the roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/save/temp_save.h"
#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "platform/engine/resources.h"

namespace ostrel::test {
namespace {

// Reads the level and answer tables from the source tree's content and checks each row against the
// limits of the layout, then tries the row parser on good and bad text. The fixture sets the
// content root before it loads the roster that the answers are looked up in; the parser test works
// on plain strings and needs neither.
class ENLTable : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::setRoots({std::string(OSTREL_SOURCE_DIR) + "/content"});
        tempSave::loadContent();
    }
};

TEST_F(ENLTable, EveryRowReadsWithinTheFrameAndNamesARosterMember) {
    enl::Tables t = enl::loadTables();
    ASSERT_EQ(t.map.size(), size_t(enl::kLevelCount));
    ASSERT_EQ(t.answers.size(), t.map.size());
    std::set<int> photos;
    for (size_t n = 0; n < t.map.size(); ++n) {
        SCOPED_TRACE(t.map[n]);
        enl::RowResult r = enl::parseWindowRow(t.map[n]);
        // An unreadable row ends the test here, because the checks below dereference it; those
        // only record a failure and go on.
        ASSERT_TRUE(r.row) << r.why;
        // The number is compared, not the text, so "pz26" and "pz026" would count as the same
        // photo.
        EXPECT_TRUE(photos.insert(r.row->photoNumber).second) << "photo used twice";
        EXPECT_GE(r.row->photoNumber, 2);
        EXPECT_LE(r.row->photoNumber, 143);
        EXPECT_GE(r.row->position.x, -170);
        EXPECT_LE(r.row->position.x, 200);
        EXPECT_GE(r.row->position.y, -140);
        EXPECT_LE(r.row->position.y, 108);
        EXPECT_GE(r.row->size.x, 50);
        EXPECT_LE(r.row->size.x, 220);
        EXPECT_GE(r.row->size.y, 40);
        EXPECT_LE(r.row->size.y, 150);
        EXPECT_GE(r.row->angle, 0);
        EXPECT_LE(r.row->angle, 358);
        auto& roster = tempSave::members;
        EXPECT_NE(std::find(roster.begin(), roster.end(), t.answers[n]), roster.end()) << t.answers[n];
    }
    // The first two rows are the ones the play test meets as levels 1 and 2, with windows of 140
    // by 60 and 100 by 140.
    EXPECT_EQ(t.map[0], "pz2_-135_-40_140_60_35");
    EXPECT_EQ(t.map[1], "pz5_80_-25_100_140_4");
    EXPECT_EQ(t.map[16], "pz26_8_-90_70_80_348");
}

TEST(ENLWindowRow, ReadsTheSixFieldsAndRefusesWhatIsNotARow) {
    enl::RowResult ok = enl::parseWindowRow("pz026_8_-90.5_70_80_348");
    ASSERT_TRUE(ok.row);
    EXPECT_EQ(ok.row->photo, "pz026");
    EXPECT_EQ(enl::photoFileName(*ok.row), "pz26.jpg");  // the number in plain decimal
    EXPECT_FLOAT_EQ(ok.row->position.y, -90.5f);
    EXPECT_FLOAT_EQ(ok.row->angle, 348);
    // Among these are one field too few and one too many, a width of zero and a blank inside a
    // number. The two long ones overflow: twenty nines exceed a 64-bit integer, and 3 followed by
    // forty zeros exceeds a float.
    for (const std::string& bad : std::vector<std::string>{"", "pz26_8_-90_70_80", "pz26_8_-90_70_80_348_1", "px26_8_-90_70_80_348",
                            "pz_8_-90_70_80_348", "pzA_8_-90_70_80_348", "pz26_8_-90_0_80_348", "pz26_8_-90_70_80_x",
                            "pz26_ 8_-90_70_80_348", "pz99999999999999999999_8_-90_70_80_348",
                            "pz26_8_-90_70_80_3" + std::string(40, '0')})
        EXPECT_FALSE(enl::parseWindowRow(bad).row) << bad;
}

}  // namespace
}  // namespace ostrel::test
