// The knockout and the Elo arithmetic: draws, pairing, record order, round
// slices, and the rating changes of single matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "online/voting/bracket.h"
#include "online/voting/elo.h"
#include "platform/engine/random.h"

namespace ostrel::voting {
namespace {

TEST(Elo, MatchChanges) {
    struct Case {
        int r1, r2, winner, after1, after2;
    };
    const Case cases[] = {
        {1200, 1200, 0, 1207, 1193},  // 7.5 truncated
        {1200, 1200, 1, 1193, 1207},  // -7.5 truncated toward zero
        {1400, 1200, 0, 1403, 1197},  // favourite wins: 3
        {1400, 1200, 1, 1389, 1211},  // underdog wins: 11
        {1200, 1400, 0, 1211, 1389},
    };
    for (const Case& c : cases) {
        int a = c.r1, b = c.r2;
        CalculateTheELO(a, b, c.winner);
        EXPECT_EQ(a, c.after1) << c.r1 << " v " << c.r2 << " won by " << c.winner;
        EXPECT_EQ(b, c.after2) << c.r1 << " v " << c.r2 << " won by " << c.winner;
    }
}

TEST(Bracket, DrawsSixteenDistinctIdsOfTheList) {
    Random::seed(7);
    std::vector<int> ids = drawEntries(99);
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 16u);
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id >= 0 && id < 99; }));
    EXPECT_EQ(drawEntries(16).size(), 16u);
    EXPECT_TRUE(drawEntries(15).empty());
    EXPECT_TRUE(drawEntries(0).empty());
}

// Plays a whole knockout over ids 100..115 picking the card `pick(k)`.
Bracket play(const std::function<int(int match)>& pick) {
    Bracket b;
    std::vector<int> drawn;
    for (int i = 0; i < 16; ++i) drawn.push_back(100 + i);
    b.begin(drawn);
    b.beginRound();
    int played = 0;
    while (!b.finished()) {
        Bracket::Step s = b.decide(pick(played++));
        if (s == Bracket::Step::NextRound) b.beginRound();
    }
    return b;
}

TEST(Bracket, FifteenRecordsInPlayingOrder) {
    Bracket b = play([](int) { return 0; });
    const auto& r = b.records();
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(b.currentRound(), kFinishedRound);
    // First round in drawing order, then the winners pair up: 8, 4, 2, 1.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(r[k], (MatchRecord{100 + 2 * k, 101 + 2 * k, 0}));
    EXPECT_EQ(r[8], (MatchRecord{100, 102, 0}));
    EXPECT_EQ(r[11], (MatchRecord{112, 114, 0}));
    EXPECT_EQ(r[12], (MatchRecord{100, 104, 0}));
    EXPECT_EQ(r[14], (MatchRecord{100, 108, 0}));
    const std::size_t sizes[] = {8, 4, 2, 1};
    const std::size_t offsets[] = {0, 8, 12, 14};
    for (int round = 1; round <= 4; ++round) {
        auto slice = recordsOfRound(r, round);
        ASSERT_EQ(slice.size(), sizes[round - 1]) << "round " << round;
        EXPECT_EQ(&slice[0], &r[offsets[round - 1]]);
    }
}

TEST(Bracket, WinnersOfNeighbouringMatchesMeet) {
    // Card 1 wins the first-round matches, card 0 afterwards.
    Bracket b = play([](int m) { return m < 8 ? 1 : m == 14 ? 1 : 0; });
    const auto& r = b.records();
    // Quarter-final 0: winners of first-round matches 0 and 1.
    EXPECT_EQ(r[8].first, 101);
    EXPECT_EQ(r[8].second, 103);
    EXPECT_EQ(r[9].first, 105);
    EXPECT_EQ(r[9].second, 107);
    // Semi-final 1: winners of quarter-finals 2 and 3.
    EXPECT_EQ(r[13].first, 109);
    EXPECT_EQ(r[13].second, 113);
    // Final: winners of the two semi-finals, won by the second card.
    EXPECT_EQ(r[14], (MatchRecord{101, 109, 1}));
    EXPECT_EQ(b.won(), std::vector<int>{109});
}

TEST(Bracket, RoundTitles) {
    EXPECT_EQ(roundTitle(1), "FIRST ROUND");
    EXPECT_EQ(roundTitle(2), "QUARTER-FINAL");
    EXPECT_EQ(roundTitle(3), "SEMI-FINAL");
    EXPECT_EQ(roundTitle(4), "FINAL");
    EXPECT_EQ(roundNames[0], "Randomly Pick");
}

}  // namespace
}  // namespace ostrel::voting
