// Vote uploads against a real ostrel-server: what a tournament writes, what a
// second tournament reads, and two players uploading at the same moment.
#include <gtest/gtest.h>

#include "../../platform/net/server_process.h"
#include "../../platform/net/wait.h"
#include "online/voting/vote_upload.h"

namespace ostrel::voting {
namespace {

using nlohmann::json;
using ostrel::testing::pollUntil;

struct Tournament {
    std::vector<int> entrants;
    std::vector<MatchRecord> records;
};

// A knockout over the given 16 ids where card `winner` always wins.
Tournament knockout(std::vector<int> ids, int winner = 0) {
    Tournament t{ids, {}};
    while (ids.size() > 1) {
        std::vector<int> next;
        for (std::size_t k = 0; k < ids.size(); k += 2) {
            t.records.push_back({ids[k], ids[k + 1], winner});
            next.push_back(ids[k + std::size_t(winner)]);
        }
        ids = next;
    }
    return t;
}

std::vector<int> range(int from) {
    std::vector<int> v;
    for (int i = 0; i < 16; ++i) v.push_back(from + i);
    return v;
}

class UploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        rtdb::setRootAddress(server.base() + "/db/");
    }
    void TearDown() override { rtdb::setRootAddress(""); }

    rtdb::Reference chart() { return rtdb::root().child("Ostrel_Voting/Best_Song"); }
    json read() {
        auto t = chart().get();
        EXPECT_TRUE(pollUntil([&] { return t->isDone(); }));
        return t->value();
    }
    void seed(const json& children) {
        auto t = chart().updateChildren(children);
        ASSERT_TRUE(pollUntil([&] { return t->isDone(); }));
        ASSERT_TRUE(t->isCompleted()) << t->error();
    }
    // Lets the reads of uploads made just now finish before either writes.
    bool bothRead() { return pollUntil([] { return net::inFlight() == 0; }); }
    std::shared_ptr<VoteUpload> upload(const Tournament& t) {
        return std::make_shared<VoteUpload>(chart(), t.entrants, t.records, VoteUpload::kMaxAttempts,
                                            &VoteUpload::steadyClock);
    }
    ostrel::testing::ServerProcess server;
};

TEST_F(UploadTest, WritesExactlyTheSixteenEntries) {
    seed({{"0", 1300}, {"50", 1250}, {"98", 1111}});
    Tournament t = knockout(range(40));  // 40..55: 50 is one of them
    auto up = upload(t);
    ASSERT_TRUE(pollUntil([&] { return up->isDone(); }));
    ASSERT_TRUE(up->succeeded());
    json after = read();
    ASSERT_EQ(after.size(), 18u);  // 16 of the tournament + the two others
    EXPECT_EQ(after["0"], 1300);
    EXPECT_EQ(after["98"], 1111);
    json expected = withRatings(json{{"0", 1300}, {"50", 1250}, {"98", 1111}},
                                ratingsAfterTournament(json{{"50", 1250}}, t.entrants, t.records));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(after["40"], 1200 + 7 + 7 + 7 + 7);  // unrated, won all four
}

TEST_F(UploadTest, SecondTournamentStartsFromTheFirstOnesRatings) {
    Tournament first = knockout(range(0));
    auto a = upload(first);
    ASSERT_TRUE(pollUntil([&] { return a->isDone(); }) && a->succeeded());
    json afterFirst = read();
    ASSERT_EQ(afterFirst["0"], 1228);

    // Half the entries again, half new; entry 0 now loses its first match.
    std::vector<int> ids{8, 0, 1, 2, 3, 4, 5, 6, 60, 61, 62, 63, 64, 65, 66, 67};
    Tournament second = knockout(ids);
    auto b = upload(second);
    ASSERT_TRUE(pollUntil([&] { return b->isDone(); }) && b->succeeded());
    json afterSecond = read();
    EXPECT_EQ(afterSecond, withRatings(afterFirst, ratingsAfterTournament(afterFirst, second.entrants,
                                                                          second.records)));
    // 8 (1207 after its quarter-final loss... stored as read) beat 0 (1228).
    EXPECT_LT(afterSecond["0"].get<int>(), 1228);
    EXPECT_EQ(afterSecond.size(), 24u);
}

TEST_F(UploadTest, TwoUploadsAtOnceLoseNothing) {
    // Overlapping entries: both tournaments move entries 8..15.
    Tournament t1 = knockout(range(0), 0);
    Tournament t2 = knockout(range(8), 1);
    // A clock that never moves: the refused upload gets through only if its
    // first retry does not wait (it writes from the node the refusal carries).
    auto frozen = [] { return 0.0; };
    auto a = std::make_shared<VoteUpload>(chart(), t1.entrants, t1.records, VoteUpload::kMaxAttempts, frozen);
    auto b = std::make_shared<VoteUpload>(chart(), t2.entrants, t2.records, VoteUpload::kMaxAttempts, frozen);
    // Both read the empty node before either writes, so one write is refused.
    ASSERT_TRUE(bothRead());
    ASSERT_TRUE(pollUntil([&] { return a->isDone() & b->isDone(); }));
    ASSERT_TRUE(a->succeeded());
    ASSERT_TRUE(b->succeeded());
    EXPECT_EQ(a->attempts() + b->attempts(), 3);

    // The result is that of one upload after the other, in the order they won.
    bool aFirst = a->attempts() == 1;
    const Tournament& one = aFirst ? t1 : t2;
    const Tournament& two = aFirst ? t2 : t1;
    json mid = withRatings(nullptr, ratingsAfterTournament(nullptr, one.entrants, one.records));
    json expected = withRatings(mid, ratingsAfterTournament(mid, two.entrants, two.records));
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(read().size(), 24u);
}

TEST_F(UploadTest, GivesUpAfterItsAttempts) {
    auto a = std::make_shared<VoteUpload>(chart(), range(0), knockout(range(0)).records, 1);
    auto b = std::make_shared<VoteUpload>(chart(), range(30), knockout(range(30)).records, 1);
    ASSERT_TRUE(bothRead());
    ASSERT_TRUE(pollUntil([&] { return a->isDone() & b->isDone(); }));
    // One write won; the other was refused and, with one attempt, gave up,
    // telling contention from a network fault.
    EXPECT_NE(a->succeeded(), b->succeeded());
    EXPECT_TRUE((a->succeeded() ? b : a)->contended());
    EXPECT_FALSE((a->succeeded() ? a : b)->contended());
    EXPECT_EQ(read().size(), 16u);
}

TEST_F(UploadTest, SixteenPlayersAtTheSameInstantAllGetThrough) {
    std::vector<Tournament> tournaments;
    std::vector<std::shared_ptr<VoteUpload>> uploads;
    for (int p = 0; p < 16; ++p) {
        tournaments.push_back(knockout(range(p * 5), p % 2));
        uploads.push_back(upload(tournaments.back()));
    }
    ASSERT_TRUE(bothRead());
    ASSERT_TRUE(pollUntil([&] {
        bool all = true;
        for (auto& u : uploads) all = u->isDone() && all;
        return all;
    }, 60.0));
    int sum = 0;
    for (auto& u : uploads) EXPECT_TRUE(u->succeeded()) << u->attempts() << " attempts";
    // Every change of every tournament landed: the chart is still zero-sum.
    json after = chartChildren(read());
    ASSERT_TRUE(after.is_object()) << after.dump();
    for (auto& [k, v] : after.items()) sum += v.get<int>() - 1200;
    EXPECT_EQ(sum, 0);
}

TEST(UploadOffline, FailsWithoutAServer) {
    rtdb::setRootAddress("http://127.0.0.1:9/db/");
    VoteUpload up(rtdb::root().child("Ostrel_Voting/Best_Song"), range(0), knockout(range(0)).records);
    ASSERT_TRUE(pollUntil([&] { return up.isDone(); }));
    EXPECT_FALSE(up.succeeded());
    EXPECT_FALSE(up.contended());
    rtdb::setRootAddress("");
}

}  // namespace
}  // namespace ostrel::voting
