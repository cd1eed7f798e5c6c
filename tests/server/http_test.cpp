// ostrel-server's HTTP front: request heads within their limits, one byte
// range at most, and a live server that slow, chunked, crowding and
// range-heavy clients cannot exhaust.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "server/lib/http/range.h"
#include "server/lib/http/request.h"
#include "server/lib/server.h"

using namespace ostrel::server;
namespace fs = std::filesystem;

namespace {

using http::HeadResult;

// The parsed request is thrown away. These tests look at the verdict alone, and a case that passes
// no limits runs with the defaults of http::Limits.
HeadResult head(const std::string& bytes, http::Limits limits = {}) {
    http::Request r;
    return http::parseRequestHead(bytes, limits, r);
}

TEST(HttpHead, LimitsAndRefusals) {
    // For a head that is complete or incomplete, refusal is expected to be 0; otherwise it is the
    // HTTP status the client would be sent.
    struct Case {
        std::string bytes;
        HeadResult::Status status;
        int refusal;
    };
    const std::string get = "GET /health HTTP/1.1\r\nHost: x\r\n";
    // With the Host line this makes 66 header lines in about 600 bytes and no closing blank line.
    // The refusal therefore comes from the number of lines, long before the size that the
    // 20000-byte case below runs into, and without waiting for the head to end.
    std::string manyLines = get;
    for (int i = 0; i < 65; ++i) manyLines += "X-" + std::to_string(i) + ": y\r\n";
    const std::vector<Case> cases = {
        {get + "\r\n", HeadResult::Status::Complete, 0},
        {get, HeadResult::Status::Incomplete, 0},
        {"GET /health HTTP/1.1\nHost: x\n\n", HeadResult::Status::Complete, 0},
        // A chunked body is refused before any of it is read.
        {"PATCH /db/a.json HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", HeadResult::Status::Refused, 411},
        {"PATCH /db/a.json HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", HeadResult::Status::Refused, 413},
        {"PATCH /db/a.json HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", HeadResult::Status::Refused, 400},
        {"PATCH /db/a.json HTTP/1.1\r\nContent-Length: -1\r\n\r\n", HeadResult::Status::Refused, 400},
        {manyLines, HeadResult::Status::Refused, 431},
        // Still no blank line, already beyond the size: refused unfinished.
        {get + "X: " + std::string(20000, 'a'), HeadResult::Status::Refused, 431},
        {"GET /a b HTTP/1.1\r\n\r\n", HeadResult::Status::Refused, 400},
        {"GET /a HTTP/2.0\r\n\r\n", HeadResult::Status::Refused, 505},
        {get + " folded\r\n\r\n", HeadResult::Status::Refused, 400},
        {get + "Bad Name: v\r\n\r\n", HeadResult::Status::Refused, 400},
    };
    for (const auto& c : cases) {
        HeadResult r = head(c.bytes);
        EXPECT_EQ(r.status, c.status) << c.bytes.substr(0, 80);
        EXPECT_EQ(r.refusal, c.refusal) << c.bytes.substr(0, 80);
    }
    // bodyBytes is the length the client declared, not what has arrived: just the two bytes "{}"
    // follow here, yet 12 is expected. headBytes counts the blank line too: 25 bytes of request
    // line, 20 of Content-Length and 2 for the final line break make 47, the offset where the body
    // starts.
    HeadResult body = head("PUT /db/a.json HTTP/1.1\r\nContent-Length: 12\r\n\r\n{}");
    EXPECT_EQ(body.bodyBytes, 12u);
    EXPECT_EQ(body.headBytes, 47u);
}

TEST(HttpRange, OneRangeIsServedAndSeveralAreIgnored) {
    using K = http::ByteRange::Kind;
    // Both ends are inclusive, as in the header itself. Where the kind is not Part, first and last
    // are fillers that no check reads.
    struct Case {
        std::string header;
        K kind;
        std::size_t first, last;
    };
    // 2701 ranges that each run to the end of the file. Serving them one by one would send the
    // whole file 2701 times for one small request.
    std::string many = "bytes=0-";
    for (int i = 0; i < 2700; ++i) many += ",0-";
    for (const auto& c : std::vector<Case>{{"bytes=0-99", K::Part, 0, 99},
                                           {"bytes=100-", K::Part, 100, 999},
                                           {"bytes=-10", K::Part, 990, 999},
                                           {"bytes=900-5000", K::Part, 900, 999},
                                           {"bytes=1000-", K::Unsatisfiable, 0, 0},
                                           {"bytes=0-1,5-6", K::Whole, 0, 0},
                                           {many, K::Whole, 0, 0},
                                           {"bytes=5-1", K::Whole, 0, 0},
                                           {"items=0-1", K::Whole, 0, 0}}) {
        // The resource is 1000 bytes long, so its last byte is 999: "-10" means the last ten, 990
        // to 999, an end of 5000 is cut back to 999, and a start of 1000 lies just past the end
        // and cannot be satisfied. Malformed, reversed or multiple ranges count as no range at
        // all.
        auto r = http::parseRange(c.header, 1000);
        EXPECT_EQ(r.kind, c.kind) << c.header.substr(0, 40);
        if (r.kind == K::Part) {
            EXPECT_EQ(std::make_pair(r.first, r.last), std::make_pair(c.first, c.last)) << c.header;
        }
    }
}

// A live server on a free loopback port, with real files under --content.
class LiveServer : public ::testing::Test {
protected:
    // Prepares the files but starts no server, so that each test can call start() with limits of
    // its own.
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process share the folder name, which is why it is emptied first.
        root = fs::path(OSTREL_BINARY_DIR) / "test-tmp" / ("http-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The folders have to exist before the files are written, since std::ofstream does not
        // create them.
        fs::create_directories(root / "content/storage/OstrelGame/DailyReward");
        std::ofstream(root / "content/storage/OstrelGame/DailyReward/photo.jpg", std::ios::binary) << std::string(20000, 'p');
        // A stored name whose bytes are no UTF-8.
        std::ofstream(root / "content/storage/OstrelGame/DailyReward/\xFF\xFE.jpg", std::ios::binary) << "x";
    }
    // Binding happens on the test's thread and run() on a second one, so the port is known before
    // any client connects. Call it once per test, before the first request.
    void start(http::Limits limits = {}) {
        ServerOptions o;
        // Port 0 lets the system pick a free port; bind() returns the one it chose.
        o.port = 0;
        o.dataDir = root / "data";
        o.contentDir = root / "content";
        o.listsDir = fs::path(OSTREL_SOURCE_DIR) / "content";
        o.limits = limits;
        server = std::make_unique<Server>(o);
        port = server->bind();
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->run(); });
    }
    // The order matters: stop() makes run() return, the join waits for that, and the server is
    // destroyed only when no thread is inside it. The files go last. Both checks cover a test
    // whose start() never got as far as the thread.
    void TearDown() override {
        if (server) server->stop();
        if (thread.joinable()) thread.join();
        server.reset();
        fs::remove_all(root);
    }

    // The caller owns the returned descriptor and closes it.
    int connectNew() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        return fd;
    }
    // MSG_NOSIGNAL turns a write to a connection the server has already closed into a failed
    // check; without it SIGPIPE would end the whole test program.
    static void sendText(int fd, const std::string& s) { ASSERT_EQ(::send(fd, s.data(), s.size(), MSG_NOSIGNAL), ssize_t(s.size())); }
    // Everything the server sends until it closes or falls silent for `quietMs`.
    static std::string receive(int fd, int quietMs = 2000) {
        std::string out;
        char buf[65536];
        pollfd p{fd, POLLIN, 0};
        // The wait begins anew after every piece received, so quietMs bounds the silence between
        // pieces, not the whole answer.
        while (::poll(&p, 1, quietMs) > 0) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            // Zero means the server closed the connection, a negative value an error; either way
            // what has arrived so far is returned.
            if (n <= 0) break;
            out.append(buf, std::size_t(n));
            // A kept-alive connection stays open after its answer, so the end is worked out from
            // the head. Without this each such answer would cost the full quiet time.
            if (out.find("\r\n\r\n") != std::string::npos) {
                auto cl = out.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", and std::stoul stops at the line break
                // after the digits. An answer without that header counts as having no body.
                std::size_t len = cl == std::string::npos ? 0 : std::stoul(out.substr(cl + 16));
                if (out.size() >= out.find("\r\n\r\n") + 4 + len) break;
            }
        }
        return out;
    }
    // Uses a fresh connection each time, which matters to the tests that count connections.
    std::string request(const std::string& text) {
        int fd = connectNew();
        sendText(fd, text);
        std::string r = receive(fd);
        ::close(fd);
        return r;
    }
    // In "HTTP/1.1 200 OK" the code sits at offsets 9 to 11. An empty or cut-off answer gives 0,
    // which matches no expected status.
    static int status(const std::string& answer) { return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0; }

    fs::path root;
    std::unique_ptr<Server> server;
    std::thread thread;
    int port = 0;
};

TEST_F(LiveServer, AChunkedBodyIsRefusedBeforeItIsRead) {
    start();
    int fd = connectNew();
    // The head alone is answered; the 512 MiB the client meant to send never matter.
    sendText(fd, "PATCH /db/Ostrel_Voting/Best_Song.json HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                 "10000000\r\n" + std::string(4096, '{'));
    std::string answer = receive(fd);
    EXPECT_EQ(status(answer), 411) << answer;
    // The server has not read the body, so the connection cannot be used again: the leftover bytes
    // would be taken for the next request.
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    ::close(fd);
}

TEST_F(LiveServer, SlowClientsHoldOnlyThemselvesAndAreCutAtTheRequestTimeOut) {
    http::Limits l;
    l.requestTimeout = 0.5;  // seconds; ten in service
    start(l);
    // 64 clients that started a request and send one header line now and then.
    std::vector<int> slow;
    // None of these heads has its closing blank line, so all 64 requests stay unfinished and keep
    // their connections busy.
    for (int i = 0; i < 64; ++i) {
        slow.push_back(connectNew());
        sendText(slow.back(), "GET /health HTTP/1.1\r\nX-Slow: 1\r\n");
    }
    // Everyone else is answered meanwhile.
    EXPECT_EQ(status(request("GET /health HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
    // The slow ones are cut off once their request has taken too long.
    for (int fd : slow) {
        // The 5 seconds of patience are well above the 0.5 second limit, so an empty answer here
        // means the server did not cut the client off.
        EXPECT_EQ(status(receive(fd, 5000)), 408);
        ::close(fd);
    }
}

TEST_F(LiveServer, OneClientAddressGetsOnlyItsShareOfConnections) {
    http::Limits l;
    l.maxConnectionsPerClient = 4;
    start(l);
    std::vector<int> held;
    // Every connection comes from the loopback address, so all of them count towards one client.
    // Reading each answer first proves that the server has accepted that connection before the
    // next one is opened.
    for (int i = 0; i < 4; ++i) {
        held.push_back(connectNew());
        sendText(held.back(), "GET /health HTTP/1.1\r\n\r\n");
        EXPECT_EQ(status(receive(held.back())), 200);  // kept alive
    }
    EXPECT_EQ(status(request("GET /health HTTP/1.1\r\n\r\n")), 503);
    ::close(held.back());
    held.pop_back();
    // The freed place is taken again once the server's connection thread has
    // seen the close; on a busy machine that thread may need a moment to run,
    // so the client asks again briefly until it is let in (at most 5 s).
    std::string again;
    // status() of the empty string is 0, so the loop runs at least once; 250 tries with 20 ms
    // between them give the 5 seconds.
    for (int tries = 0; tries < 250 && status(again) != 200; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        again = request("GET /health HTTP/1.1\r\n\r\n");
    }
    EXPECT_EQ(status(again), 200);
    for (int fd : held) ::close(fd);
}

TEST_F(LiveServer, ManyRangesGetTheFileOnceAndOneRangeItsPart) {
    start();
    // The slashes inside the object's name are written %2F, which keeps the name a single path
    // segment. alt=media asks for the bytes; the metadata test below leaves it out.
    const std::string target = "GET /storage/o/OstrelGame%2FDailyReward%2Fphoto.jpg?alt=media HTTP/1.1\r\n";
    std::string many = "bytes=0-";
    for (int i = 0; i < 2700; ++i) many += ",0-";
    std::string whole = request(target + "Range: " + many + "\r\n\r\n");
    EXPECT_EQ(status(whole), 200);
    // 20000 bytes are the file sent once, and 400 leave room for the response head. A second copy
    // would go far beyond that.
    EXPECT_LT(whole.size(), 20000u + 400u);
    std::string part = request(target + "Range: bytes=10-19\r\n\r\n");
    EXPECT_EQ(status(part), 206);
    EXPECT_NE(part.find("Content-Range: bytes 10-19/20000"), std::string::npos) << part.substr(0, 300);
    EXPECT_EQ(part.substr(part.size() - 10), std::string(10, 'p'));
}

TEST_F(LiveServer, AStoredNameThatIsNoTextStillGetsItsMetadata) {
    start();
    std::string answer = request("GET /storage/o/OstrelGame%2FDailyReward%2F%FF%FE.jpg HTTP/1.1\r\n\r\n");
    EXPECT_EQ(status(answer), 200) << answer;
    // The raw bytes FF FE cannot stand in JSON text, which has to be valid UTF-8, so the name is
    // looked for in its percent-encoded form, inside a download address.
    EXPECT_NE(answer.find("%FF%FE.jpg?alt=media"), std::string::npos) << answer;
}

}  // namespace
