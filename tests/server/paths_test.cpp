/*
 * Pins down which client-supplied paths the server accepts, through tables of good and bad
 * spellings. Three functions are covered: one decodes percent-escaped segments, one judges a
 * relative path that is already decoded, and one splits a database path into its keys. A refusal
 * is an empty result or false, never a repaired path.
 */
#include <gtest/gtest.h>

#include "server/lib/database.h"
#include "server/lib/paths.h"

using namespace ostrel::server;

TEST(Paths, SegmentsDecodeOnlyToPlainNames) {
    struct Case {
        const char* raw;
        const char* decoded;  // nullptr: refused
    };
    // Checks apply to the decoded text as well: "%2E%2E" is refused like "..", and "%2F" may not
    // bring in a separator that the raw path did not show.
    const Case cases[] = {
        {"mv/thumb00.jpg", "mv/thumb00.jpg"},
        {"a%20b/c.jpg", "a b/c.jpg"},
        {"..", nullptr},
        {"mv/../x", nullptr},
        {"%2E%2E/x", nullptr},
        {"mv%2Fx", nullptr},
        {"mv%5Cx", nullptr},
        {"mv\\x", nullptr},
        {"/etc/passwd", nullptr},
        {"mv//x", nullptr},
        {"mv/", nullptr},
        {"x%00y", nullptr},
        {"x%0Ay", nullptr},
        {"x%zz", nullptr},
        {"x%4", nullptr},
        {"x%", nullptr},
        {"C:/x", nullptr},
    };
    for (const auto& c : cases) {
        auto d = decodeSegments(c.raw);
        if (c.decoded) {
            ASSERT_TRUE(d) << c.raw;
            EXPECT_EQ(*d, c.decoded);
        } else {
            EXPECT_FALSE(d) << c.raw << " -> " << d.value_or("");
        }
    }
}

TEST(Paths, RelativePathsAreCheckedSegmentBySegment) {
    EXPECT_TRUE(isSafeRelativePath("OstrelGame/DailyReward/bgr0.jpg"));
    for (const char* p : {"", "/abs", "a/../b", "a/./b", "a//b", "a/", "..", "a\\b", "a/b\x01"})
        EXPECT_FALSE(isSafeRelativePath(p)) << p;
}

TEST(Paths, DatabasePaths) {
    using V = std::vector<std::string>;
    // The root is an empty list of keys, which is a valid result and differs from a refusal.
    EXPECT_EQ(parseDbPath(".json"), V{});
    EXPECT_EQ(parseDbPath("Ostrel_Voting/Best_Song.json"), (V{"Ostrel_Voting", "Best_Song"}));
    EXPECT_EQ(parseDbPath("Ostrel_Voting/Best_Song/12.json"), (V{"Ostrel_Voting", "Best_Song", "12"}));
    for (const char* bad : {"Ostrel_Voting", "Ostrel_Voting/Best_Song", "../x.json", "a%2Fb.json", "a/$b.json",
                            "a/b.c.json", "a//b.json", "a%00.json", "a[1].json"})
        EXPECT_FALSE(parseDbPath(bad)) << bad;
}
