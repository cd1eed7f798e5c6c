// Network failures are reported as network errors, promptly: a stopped
// server, the harness's "net off", and cancellation.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/net/http.h"
#include "platform/rtdb/rtdb.h"
#include "platform/storage/storage.h"
#include "server_process.h"
#include "wait.h"

using namespace ostrel;
using ostrel::testing::pollUntil;
using ostrel::testing::ServerProcess;
namespace fs = std::filesystem;

namespace {

TEST(Offline, StoppedServerIsANetworkError) {
    ServerProcess server;
    const std::string base = server.base();
    server.stop();
    auto r = net::getText(base + "/health");
    auto url = storage::rootAt(base + "/storage/").child("OstrelGame/DailyReward/bgr0.jpg").getDownloadUrl();
    rtdb::setRootAddress(base + "/db/");
    auto read = rtdb::root().child("Ostrel_Voting/MinimumVersion").get();
    ASSERT_TRUE(pollUntil([&] { return r->isDone() && url->isDone() && read->isDone(); }, 15.0));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(r->isHttpError());
    EXPECT_TRUE(url->isFaulted());
    EXPECT_TRUE(read->isFaulted());
    EXPECT_EQ(net::inFlight(), 0);
    rtdb::setRootAddress("");
}

TEST(Offline, NetOffFailsRunningAndNewRequestsUntilNetOn) {
    ServerProcess server;
    const fs::path dir = ServerProcess::freshDir("offline");
    auto running = net::download(server.base() + "/storage/o/OstrelGame%2FFeelTheBeat%2Fftb3.mp3?alt=media",
                                 (dir / "ftb3.mp3").string());
    net::poll();
    net::setOffline(true);
    EXPECT_TRUE(running->isDone());
    EXPECT_TRUE(running->isNetworkError());
    EXPECT_TRUE(fs::is_empty(dir));  // no partial file, no temporary left

    auto fresh = net::getText(server.base() + "/health");
    EXPECT_TRUE(fresh->isDone());
    EXPECT_TRUE(fresh->isNetworkError());
    EXPECT_EQ(net::inFlight(), 0);

    net::setOffline(false);
    auto back = net::getText(server.base() + "/health");
    ASSERT_TRUE(pollUntil([&] { return back->isDone(); }));
    EXPECT_TRUE(back->succeeded());
}

TEST(Offline, CancelEndsARequestAtOnce) {
    ServerProcess server;
    auto r = net::getBytes(server.base() + "/storage/o/OstrelGame%2FFeelTheBeat%2Fftb4.mp3?alt=media");
    EXPECT_EQ(net::inFlight(), 1);
    r->cancel();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->isCancelled());
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(net::inFlight(), 0);
}

TEST(Offline, OnlyHttpAndHttpsAreSpoken) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        auto r = net::getText(url);
        ASSERT_TRUE(pollUntil([&] { return r->isDone(); }));
        EXPECT_TRUE(r->isNetworkError()) << url;
        EXPECT_TRUE(r->text().empty()) << url;
    }
}

}  // namespace
