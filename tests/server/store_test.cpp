/*
 * Exercises the vote store and the database layer on top of it, using real folders on disk. The
 * store tests cover persistence, ranking and the difference between two charts. The database tests
 * send patches, writes and queries through Database and then compare its status codes with what
 * the Store beneath it holds. Each test works in a folder of its own, so none sees another's
 * votes.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/lib/database.h"
#include "server/lib/store.h"

using namespace ostrel::server;
namespace fs = std::filesystem;

namespace {

// Removes what an earlier run left and returns the path without creating it, so Store starts from
// a folder that does not exist.
fs::path freshDir(const char* tag) {
    auto d = fs::path(OSTREL_BINARY_DIR) / "test-tmp" / (std::string(tag) + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    return d;
}

}  // namespace

TEST(Store, StartsWithTheMinimumVersionAndKeepsWrites) {
    const auto dir = freshDir("store");
    {
        // The inner scope destroys the first Store before a second one opens the same folder, so
        // the values checked afterwards must have come from disk.
        Store s(dir);
        EXPECT_EQ(s.minimumVersion(), 20201015);
        EXPECT_TRUE(s.chart("Best_Song").empty());
        s.upsert("Best_Song", {{12, 1207}, {40, 1193}});
        s.setMinimumVersion(20210101);
    }
    Store again(dir);
    EXPECT_EQ(again.minimumVersion(), 20210101);
    EXPECT_EQ(again.chart("Best_Song"), (Store::Ratings{{12, 1207}, {40, 1193}}));
}

TEST(Store, TopTakesTheHighestAndHandsThemOverLowestFirst) {
    Store s(freshDir("store-top"));
    s.upsert("Best_MV", {{1, 1200}, {2, 1300}, {3, 1250}, {4, 1300}, {5, 1100}});
    using P = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // Ties on value go by key, as Firebase orders them.
    EXPECT_EQ(s.top("Best_MV", 3), (P{{3, 1250}, {2, 1300}, {4, 1300}}));
    // Asking for more than the chart holds returns all of it.
    EXPECT_EQ(s.top("Best_MV", 20).size(), 5u);
    // The target holds just key 7, so the changes remove keys 1 to 5 and set one new entry.
    s.applyChanges({{"Best_MV", Store::changesBetween(s.chart("Best_MV"), {{7, 1000}})}});
    EXPECT_EQ(s.chart("Best_MV"), (Store::Ratings{{7, 1000}}));
}

TEST(Store, ChangesCarryOnlyWhatDiffersAndTurnTheSavedChartIntoTheNext) {
    const Store::Ratings saved{{1, 1200}, {2, 1300}, {3, 1250}, {9, 1000}};
    const Store::Ratings next{{2, 1300}, {3, 1240}, {4, 1100}};
    // Key 2 is equal on both sides and appears nowhere in the result; 3 has a new value and 4 is
    // new, so both are set; 1 and 9 are missing from the next chart and are removed.
    Store::Changes c = Store::changesBetween(saved, next);
    EXPECT_EQ(c.set, (Store::Ratings{{3, 1240}, {4, 1100}}));
    EXPECT_EQ(c.removed, (std::vector<std::int64_t>{1, 9}));
    EXPECT_TRUE(Store::changesBetween(next, next).empty());

    Store s(freshDir("store-changes"));
    s.upsert("Best_MV", saved);
    s.upsert("Best_Song", {{5, 1234}});
    s.applyChanges({{"Best_MV", c}});
    EXPECT_EQ(s.chart("Best_MV"), next);
    EXPECT_EQ(s.chart("Best_Song"), (Store::Ratings{{5, 1234}}));  // other charts untouched
}

TEST(Database, ChartIdsFollowTheLists) {
    Catalog c;
    c.musicVideos = 40;
    c.memberPhotos[3] = 36;
    Store s(freshDir("db-ids"));
    Database db(s, c);
    // Best_Song has its 99 entries although the catalog names no songs, while the other sizes come
    // from the catalog. -1 stands for a name that is no chart.
    EXPECT_EQ(db.chartSize("Best_Song"), 99);
    EXPECT_EQ(db.chartSize("Best_MV"), 40);
    EXPECT_EQ(db.chartSize("Best_Photo_3"), 36);
    EXPECT_EQ(db.chartSize("Best_Photo_7"), -1);
    EXPECT_EQ(db.chartSize("MinimumVersion"), -1);
    // Ids start at 0, so 36 photos allow 0 to 35. This accepted vote is also what the query below
    // finds.
    EXPECT_EQ(db.patch({"Ostrel_Voting", "Best_Photo_3"}, R"({"35":1200})").status, 200);
    EXPECT_EQ(db.patch({"Ostrel_Voting", "Best_Photo_3"}, R"({"36":1200})").status, 403);
    EXPECT_EQ(db.patch({"Ostrel_Voting", "Best_Photo_2"}, R"({"0":1200})").status, 403);  // an empty list

    // A query on a node that is not a chart orders its children as
    // Firebase does: numbers before objects.
    auto all = db.get({"Ostrel_Voting"}, {{"orderBy", "\"$value\""}, {"limitToLast", "1"}});
    EXPECT_EQ(all.status, 200);
    EXPECT_EQ(nlohmann::json::parse(all.body), (nlohmann::json{{"Best_Photo_3", {{"35", 1200}}}}));
    for (const char* limit : {"0", "-1", "x", "1001", ""})
        EXPECT_EQ(db.get({"Ostrel_Voting", "Best_Song"}, {{"orderBy", "\"$value\""}, {"limitToLast", limit}}).status, 400)
            << limit;
    EXPECT_EQ(db.get({"Ostrel_Voting", "Best_Song"}, {{"orderBy", "\"$key\""}}).status, 400);
    EXPECT_EQ(db.get({"Ostrel_Voting", "Best_Song"}, {{"limitToLast", "3"}}).status, 400);
}

// A whole-chart write must keep every entry the chart had (only other
// players' votes would be lost otherwise), and request bytes that are no
// text still get a refusal, not a server error.
TEST(Database, AChartWriteKeepsEveryEntryAndOddBytesAreRefused) {
    Catalog c;
    Store s(freshDir("db-put"));
    Database db(s, c);
    const std::vector<std::string> song{"Ostrel_Voting", "Best_Song"};
    ASSERT_EQ(db.patch(song, R"({"1":1210,"2":1190})").status, 200);
    // put() takes the tag of the chart as it was read. The refused writes change nothing, so the
    // same tag still fits the accepted write after the loop.
    const std::string tag = db.get(song, {}).etag;
    // The first body drops both entries, the second drops entry 2 while raising entry 1; neither
    // may be applied even in part.
    for (const char* dropping : {"{}", R"({"1":1215})"}) {
        EXPECT_EQ(db.put(song, dropping, tag).status, 403) << dropping;
        EXPECT_EQ(s.chart("Best_Song"), (Store::Ratings{{1, 1210}, {2, 1190}}));
    }
    EXPECT_EQ(db.put(song, R"({"1":1215,"2":1185,"3":1200})", tag).status, 200);
    EXPECT_EQ(s.chart("Best_Song").size(), 3u);

    EXPECT_EQ(db.put({"Ostrel_Voting", "Best_Song", "\xFF"}, "1200", std::string("x")).status, 403);
    EXPECT_EQ(db.get({"Ostrel_Voting"}, {{"\xFF", "1"}}).status, 400);
}
