// Many clients doing read-modify-write on shared chart entries at once: the
// conditional write must let exactly one writer win each round, so no
// increment is lost.
#include <gtest/gtest.h>

#include "platform/rtdb/rtdb.h"
#include "server_process.h"
#include "wait.h"

using namespace ostrel;
using ostrel::testing::pollUntil;

namespace {

struct Client {
    rtdb::Reference ref;
    int remaining = 0;
    rtdb::TaskPtr task;
    bool writing = false;
    int conflicts = 0;
};

TEST(RtdbConcurrency, FiftyClientsHundredUpdatesEachLoseNone) {
    constexpr int kClients = 50, kUpdates = 100, kKeys = 10, kStart = 1000;
    ostrel::testing::ServerProcess server;
    rtdb::setRootAddress(server.base() + "/db/");
    auto chart = rtdb::root().child("Ostrel_Voting/Best_Song");

    nlohmann::json start;
    for (int k = 0; k < kKeys; ++k) start[std::to_string(k)] = kStart;
    auto init = chart.updateChildren(start);
    ASSERT_TRUE(pollUntil([&] { return init->isDone(); }));
    ASSERT_TRUE(init->isCompleted()) << init->error();

    // Five clients share each entry; every client first reads, then writes
    // value + 1 under the ETag it saw, taking the fresh value from a refusal.
    std::vector<Client> clients(kClients);
    for (int i = 0; i < kClients; ++i) {
        clients[i].ref = chart.child(std::to_string(i % kKeys));
        clients[i].remaining = kUpdates;
        clients[i].task = clients[i].ref.get();
    }
    int busy = kClients;
    bool faulted = false;
    auto step = [&] {
        for (auto& c : clients) {
            if (c.remaining == 0 || !c.task->isDone()) continue;
            const rtdb::Task& t = *c.task;
            if (c.writing && t.isCompleted() && --c.remaining == 0) {
                --busy;
                continue;
            }
            if (c.writing && t.isConflict()) ++c.conflicts;
            if (!t.isCompleted() && !t.isConflict()) {
                faulted = true;
                c.remaining = 0;
                --busy;
                continue;
            }
            c.task = c.ref.setIfUnchanged(t.value().get<int>() + 1, t.etag());
            c.writing = true;
        }
        return busy == 0;
    };
    ASSERT_TRUE(pollUntil(step, 120.0));
    ASSERT_FALSE(faulted);

    auto result = chart.get();
    ASSERT_TRUE(pollUntil([&] { return result->isDone(); }));
    int conflicts = 0;
    for (const auto& c : clients) conflicts += c.conflicts;
    for (int k = 0; k < kKeys; ++k)
        EXPECT_EQ(result->value()[std::to_string(k)], kStart + kUpdates * kClients / kKeys) << "entry " << k;
    // The race was real: some writes were refused and retried.
    EXPECT_GT(conflicts, 0);
    rtdb::setRootAddress("");
}

}  // namespace
