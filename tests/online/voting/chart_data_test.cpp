// Ratings of a finished tournament worked out from a stored chart node, the
// node written back, the rows of a chart query, and the packaged lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "online/voting/chart_rows.h"
#include "online/voting/entry_lists.h"
#include "online/voting/vote_upload.h"

namespace ostrel::voting {
namespace {

using nlohmann::json;

// The 15 records of a knockout over ids 0..15 where the first card always wins.
std::vector<MatchRecord> firstAlwaysWins(std::vector<int>& entrants) {
    entrants.clear();
    for (int i = 0; i < 16; ++i) entrants.push_back(i);
    std::vector<MatchRecord> r;
    std::vector<int> round = entrants;
    while (round.size() > 1) {
        std::vector<int> next;
        for (std::size_t k = 0; k + 1 < round.size(); k += 2) {
            r.push_back({round[k], round[k + 1], 0});
            next.push_back(round[k]);
        }
        round = next;
    }
    return r;
}

TEST(VoteRatings, EveryMatchOfAnEntryCounts) {
    std::vector<int> entrants;
    auto records = firstAlwaysWins(entrants);
    // Entry 0 is stored at 1250 and wins four matches against unrated entries;
    // entry 8 is stored as text.
    json node = {{"0", 1250}, {"8", "1300"}, {"40", 1500}};
    auto r = ratingsAfterTournament(node, entrants, records);
    ASSERT_EQ(r.size(), 16u);
    // 1250 v 1200 (+6), 1256 v 1207 (+6), 1262 v 1214 (+6), final 1268 v 1315
    // (+8): all four changes, not only the last one on top of 1250.
    EXPECT_EQ(r[0], 1276);
    EXPECT_EQ(r[1], 1194);     // lost to 1250: -6
    EXPECT_EQ(r[8], 1307);     // 1300 +5 +5 +5, then -8 in the final
    EXPECT_EQ(r[15], 1193);    // unrated, lost its only match
    EXPECT_EQ(r.count(40), 0u);
    // Rating is neither made nor lost by the matches.
    int before = 1250 + 1300 + 14 * 1200, after = 0;
    for (auto& [id, v] : r) after += v;
    EXPECT_EQ(after, before);
}

TEST(VoteRatings, StoredValuesThatAreNoInteger) {
    std::vector<int> entrants{3, 4};
    std::vector<MatchRecord> records{{3, 4, 0}};
    auto r = ratingsAfterTournament(json{{"3", "high"}, {"4", 12.5}}, entrants, records);
    EXPECT_EQ(r[3], 7);   // both start at 0, not at 1200
    EXPECT_EQ(r[4], -7);
}

TEST(VoteRatings, WrittenNodeKeepsTheOtherChildren) {
    json node = {{"1", 1300}, {"2", 1100}, {"77", 1234}, {"odd", "kept"}};
    json out = withRatings(node, {{1, 1310}, {5, 1190}});
    EXPECT_EQ(out, (json{{"1", 1310}, {"2", 1100}, {"5", 1190}, {"77", 1234}, {"odd", "kept"}}));
    EXPECT_EQ(withRatings(nullptr, {{0, 1207}}), (json{{"0", 1207}}));
    // A node the database sends back as an array.
    EXPECT_EQ(chartChildren(json::array({1207, nullptr, 1193})), (json{{"0", 1207}, {"2", 1193}}));
}

TEST(ChartRows, MalformedChildrenAreSkipped) {
    std::vector<rtdb::Child> children{
        {"12", 1100}, {"x7", 1150}, {"40", "abc"}, {"57", 1200}, {"98", 1210.5}, {"120", 1300}, {"3", 1400},
    };
    auto rows = chartRows(children, 99);
    EXPECT_EQ(rows, (std::vector<ChartRow>{{12, 1100}, {57, 1200}, {3, 1400}}));
    EXPECT_TRUE(chartRows({}, 99).empty());
}

TEST(DecimalInteger, Texts) {
    EXPECT_EQ(decimalInteger(std::string("20201016")), 20201016);
    EXPECT_EQ(decimalInteger(std::string("-3")), -3);
    for (const char* bad : {"", "12a", " 12", "1.0", "99999999999"})
        EXPECT_FALSE(decimalInteger(std::string(bad))) << bad;
    EXPECT_EQ(decimalInteger(json(20201015)), 20201015);
    EXPECT_FALSE(decimalInteger(json(true)));
}

std::string readContent(const std::string& name) {
    std::ifstream in(std::string(OSTREL_SOURCE_DIR) + "/content/online/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(EntryLists, PackagedListsHaveTheirLineFormats) {
    auto mv = parseMVList(readContent("mv_list.txt"));
    ASSERT_GE(mv.size(), 16u);
    for (const MVEntry& e : mv) {
        EXPECT_FALSE(e.code.empty());
        EXPECT_FALSE(e.title.empty());
        EXPECT_FALSE(e.thumbnail.empty());
    }
    for (int m = 0; m < 7; ++m) {
        auto photos = listLines(readContent("member_photos_" + std::to_string(m) + ".txt"));
        ASSERT_GE(photos.size(), 16u) << "member " << m;
        for (const auto& p : photos) EXPECT_FALSE(p.empty()) << "member " << m;
    }
    EXPECT_EQ(listLines("a\r\nb\n"), (std::vector<std::string>{"a", "b"}));
    auto short_ = parseMVList("only_MV_two");
    ASSERT_EQ(short_.size(), 1u);
    EXPECT_EQ(short_[0].title, "two");
    EXPECT_EQ(short_[0].thumbnail, "");
}

}  // namespace
}  // namespace ostrel::voting
