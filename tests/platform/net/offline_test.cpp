// Network failures are reported as network errors, promptly: a stopped
// server, the harness's "net off", and cancellation.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
    // stop() waits for the process to exit, so its listening socket is closed before the three
    // requests below go out.
    server.stop();
    auto r = net::getText(base + "/health");
    auto url = storage::rootAt(base + "/storage/").child("OstrelGame/DailyReward/bgr0.jpg").getDownloadUrl();
    rtdb::setRootAddress(base + "/db/");
    auto read = rtdb::root().child("Ostrel_Voting/MinimumVersion").get();
    ASSERT_TRUE(pollUntil([&] { return r->isDone() && url->isDone() && read->isDone(); }, 15.0));
    // A refused connection yields no HTTP status, so it counts as a network error and not as an
    // HTTP error.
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
    // One poll starts the transfer, so that going offline meets a request already under way.
    net::poll();
    net::setOffline(true);
    // Nothing polls between the switch and these checks, so setOffline() itself has to end the
    // running request and clear its file.
    EXPECT_TRUE(running->isDone());
    EXPECT_TRUE(running->isNetworkError());
    EXPECT_TRUE(fs::is_empty(dir));  // no partial file, no temporary left

    auto fresh = net::getText(server.base() + "/health");
    // A request made while offline comes back already finished, without a frame of waiting, and is
    // not counted as in flight.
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
    // The request counts as in flight from its creation, before the first poll.
    EXPECT_EQ(net::inFlight(), 1);
    r->cancel();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->isCancelled());
    // A cancelled request also reports a network error, so a caller that treats the two
    // differently has to ask isCancelled() as well.
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(net::inFlight(), 0);
}

// A server that takes the connection and never answers: the kernel accepts
// it into the backlog, nothing reads or writes.
struct SilentListener {
    // The address is zeroed, so bind() sees port 0 and the kernel picks a free one. getsockname()
    // then reads the chosen port back into the same structure, in network byte order.
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(fd, 8);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
    int fd = -1;
    int port = 0;
};

TEST(Offline, AStalledDownloadIsGivenUpByItsLowSpeedTimeOut) {
    SilentListener silent;
    const fs::path dir = ServerProcess::freshDir("stalled");
    net::Limits l;
    l.lowSpeedTime = 1;  // the app's 15 s, shortened for the test
    // The limits are shared by later requests, so they are set before the download starts and put
    // back to the defaults at the end of the test.
    net::setLimits(l);
    auto r = net::download(silent.base() + "/song.mp3", (dir / "song.mp3").string());
    // Far below the 600 s file time-out.
    ASSERT_TRUE(pollUntil([&] { return r->isDone(); }, 20.0));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_TRUE(fs::is_empty(dir));
    net::setLimits({});
}

TEST(Offline, OnlyHttpAndHttpsAreSpoken) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        auto r = net::getText(url);
        ASSERT_TRUE(pollUntil([&] { return r->isDone(); }));
        EXPECT_TRUE(r->isNetworkError()) << url;
        // The empty text shows that the refusal came before any content was read, which matters
        // for the file URL, whose target can exist on the test machine.
        EXPECT_TRUE(r->text().empty()) << url;
    }
}

}  // namespace
