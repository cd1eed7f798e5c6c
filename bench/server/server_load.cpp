// Load on a running ostrel-server, as players make it:
//   server_load reads   --server URL [--clients 50] [--seconds 10]
//   server_load uploads --server URL [--clients 50] [--seconds 60] [--charts 1]
//   server_load burst   --server URL [--players 16]
//   server_load acks    --server URL --log FILE [--clients 50]      (until killed)
//   server_load verify  --server URL --log FILE
// reads: chart queries (top 20) on kept-alive connections, one thread each.
// uploads: the app's own tournament upload (read, conditional write, its
// retries with backoff) by every client in a loop; afterwards each chart
// must still be zero-sum (every rating change landed once) and nothing but
// refused writes may have failed. burst: players uploading at one instant.
// acks/verify: writes whose acknowledgement is logged, for a kill of the
// server under load; verify checks every acknowledged write survived.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "online/voting/vote_upload.h"
#include "platform/net/http.h"
#include "platform/rtdb/rtdb.h"

using namespace ostrel;
using Clock = std::chrono::steady_clock;

namespace {

struct Args {
    std::string mode, server, log;
    int clients = 50, seconds = 10, charts = 1, players = 16;
};

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

std::string chartName(int c) { return c == 0 ? "Best_Song" : c == 1 ? "Best_MV" : "Best_Photo_" + std::to_string(c - 2); }
int chartSize(int c) { return c == 0 ? 99 : 16; }  // ids every chart has (16 photos a member at least)

rtdb::Reference chart(int c) { return rtdb::root().child("Ostrel_Voting").child(chartName(c)); }

// A knockout over 16 distinct ids drawn from the chart, winners at random.
struct Tournament {
    std::vector<int> entrants;
    std::vector<voting::MatchRecord> records;
};
Tournament drawTournament(int size, std::mt19937& rng) {
    std::vector<int> ids(size);
    for (int i = 0; i < size; ++i) ids[i] = i;
    std::shuffle(ids.begin(), ids.end(), rng);
    ids.resize(16);
    Tournament t{ids, {}};
    while (ids.size() > 1) {
        std::vector<int> next;
        for (std::size_t k = 0; k + 1 < ids.size(); k += 2) {
            int w = int(rng() % 2);
            t.records.push_back({ids[k], ids[k + 1], w});
            next.push_back(ids[k + std::size_t(w)]);
        }
        ids = next;
    }
    return t;
}

// ---- reads: one blocking keep-alive connection a thread ----

bool hostPort(const std::string& url, std::string& host, int& port) {
    auto p = url.find("://");
    std::string rest = p == std::string::npos ? url : url.substr(p + 3);
    auto colon = rest.find(':');
    host = rest.substr(0, colon);
    port = colon == std::string::npos ? 80 : std::stoi(rest.substr(colon + 1));
    return true;
}

int connectTo(const std::string& host, int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

// One request and its whole answer; the status, 0 on a broken connection.
int exchange(int fd, const std::string& request, std::string& buf) {
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) return 0;
    buf.clear();
    char chunk[16384];
    std::size_t need = std::string::npos;
    while (buf.size() < need) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return 0;
        buf.append(chunk, std::size_t(n));
        if (need == std::string::npos) {
            auto end = buf.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            auto cl = buf.find("Content-Length: ");
            need = end + 4 + (cl == std::string::npos ? 0 : std::stoul(buf.substr(cl + 16)));
        }
    }
    return std::stoi(buf.substr(9, 3));
}

int runReads(const Args& a) {
    std::string host;
    int port = 0;
    hostPort(a.server, host, port);
    const std::string request = "GET /db/Ostrel_Voting/Best_Song.json?orderBy=%22%24value%22&limitToLast=20 HTTP/1.1\r\n"
                                "Host: " + host + "\r\n\r\n";
    std::atomic<long> ok{0}, bad{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int c = 0; c < a.clients; ++c)
        threads.emplace_back([&] {
            int fd = connectTo(host, port);
            std::string buf;
            while (!stop) {
                int s = fd < 0 ? 0 : exchange(fd, request, buf);
                if (s == 200) {
                    ++ok;
                    continue;
                }
                ++bad;
                if (fd >= 0) ::close(fd);
                fd = connectTo(host, port);
            }
            if (fd >= 0) ::close(fd);
        });
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(a.seconds));
    stop = true;
    for (auto& t : threads) t.join();
    double s = since(t0);
    std::printf("reads: %d clients, %.1f s: %ld answered (%.0f a second), %ld failed\n", a.clients, s, ok.load(),
                double(ok) / s, bad.load());
    return bad == 0 ? 0 : 1;
}

// ---- uploads through the app's own client ----

struct Player {
    int chart = 0;
    std::unique_ptr<voting::VoteUpload> upload;
};

// One thread stands in for many phones. Each turn starts at another player,
// so no player's writes always leave after the others' (and lose every
// race to the chart).
bool drive(std::vector<Player>& players, const std::function<void(Player&)>& finished, Clock::time_point until) {
    std::size_t first = 0;
    while (Clock::now() < until) {
        bool any = false;
        first = players.empty() ? 0 : (first + 1) % players.size();
        for (std::size_t k = 0; k < players.size(); ++k) {
            Player& p = players[(first + k) % players.size()];
            if (!p.upload) continue;
            any = true;
            if (p.upload->isDone()) finished(p);
        }
        if (!any) return true;
        net::waitForProgress(0.002);
    }
    return false;
}

nlohmann::json readNode(const rtdb::Reference& ref) {
    auto t = ref.get();
    while (!t->isDone()) net::waitForProgress(0.01);
    return voting::chartChildren(t->value());
}

int zeroSumCheck(int charts) {
    int bad = 0;
    for (int c = 0; c < charts; ++c) {
        long sum = 0;
        auto node = readNode(chart(c));
        for (auto& [k, v] : node.items()) sum += v.get<long>() - 1200;
        std::printf("  %s: %zu entries, sum of changes %ld%s\n", chartName(c).c_str(), node.size(), sum,
                    sum == 0 ? "" : "  <-- LOST OR DOUBLED CHANGES");
        bad += sum != 0;
    }
    return bad;
}

int runUploads(const Args& a) {
    std::mt19937 rng(1);
    std::vector<Player> players(std::size_t(a.clients));
    long done = 0, failed = 0, contended = 0, attempts = 0;
    auto startOne = [&](Player& p) {
        Tournament t = drawTournament(chartSize(p.chart), rng);
        p.upload = std::make_unique<voting::VoteUpload>(chart(p.chart), t.entrants, t.records,
                                                        voting::VoteUpload::kMaxAttempts, &voting::VoteUpload::steadyClock);
    };
    for (int i = 0; i < a.clients; ++i) {
        players[std::size_t(i)].chart = i % a.charts;
        startOne(players[std::size_t(i)]);
    }
    auto t0 = Clock::now(), until = t0 + std::chrono::seconds(a.seconds);
    bool ending = false;
    auto finished = [&](Player& p) {
        attempts += p.upload->attempts();
        if (p.upload->succeeded()) ++done;
        else if (p.upload->contended()) ++contended;
        else ++failed;
        if (ending) p.upload.reset();
        else startOne(p);
    };
    drive(players, finished, until);
    double s = since(t0);
    // Let the uploads under way finish, so the charts can be checked whole.
    ending = true;
    drive(players, finished, Clock::now() + std::chrono::seconds(30));
    std::printf("uploads: %d clients on %d chart(s), %.1f s: %ld uploads (%.0f a second), %.2f writes an upload, "
                "%ld gave up under contention, %ld failed otherwise\n",
                a.clients, a.charts, s, done, double(done) / s, done ? double(attempts) / double(done + contended) : 0.0,
                contended, failed);
    int unbalanced = zeroSumCheck(a.charts);
    return failed == 0 && unbalanced == 0 ? 0 : 1;
}

int runBurst(const Args& a) {
    std::mt19937 rng(2);
    std::vector<Player> players(std::size_t(a.players));
    for (auto& p : players) {
        Tournament t = drawTournament(99, rng);
        p.upload = std::make_unique<voting::VoteUpload>(chart(0), t.entrants, t.records,
                                                        voting::VoteUpload::kMaxAttempts, &voting::VoteUpload::steadyClock);
    }
    int ok = 0, gaveUp = 0, maxAttempts = 0;
    auto t0 = Clock::now();
    drive(players, [&](Player& p) {
        ok += p.upload->succeeded();
        gaveUp += !p.upload->succeeded();
        maxAttempts = std::max(maxAttempts, p.upload->attempts());
        p.upload.reset();
    }, Clock::now() + std::chrono::seconds(60));
    std::printf("burst: %d players at one instant on one chart: %d uploaded, %d saw an error dialog, "
                "at most %d writes, all done in %.2f s\n",
                a.players, ok, gaveUp, maxAttempts, since(t0));
    return gaveUp == 0 && zeroSumCheck(1) == 0 ? 0 : 1;
}

// ---- acknowledged writes, for a kill of the server ----

// Every client keeps PATCHing its own entry of the song chart with a rising
// value (from the one stored, up to the highest rating); the log gets
// "<id> <value>" once the server acknowledged it.
int runAcks(const Args& a) {
    std::ofstream log(a.log, std::ios::app);
    const int clients = std::min(a.clients, 99);
    auto node = readNode(chart(0));
    std::vector<rtdb::TaskPtr> tasks(static_cast<std::size_t>(clients));
    std::vector<int> value(std::size_t(clients), 0);
    for (int i = 0; i < clients; ++i) {
        auto it = node.find(std::to_string(i));
        if (it != node.end()) value[std::size_t(i)] = it->get<int>();
    }
    auto send = [&](int i) {
        if (value[std::size_t(i)] >= 5000) return;
        tasks[std::size_t(i)] = chart(0).updateChildren({{std::to_string(i), value[std::size_t(i)] + 1}});
    };
    for (int i = 0; i < clients; ++i) send(i);
    while (true) {
        for (int i = 0; i < clients; ++i) {
            auto& t = tasks[std::size_t(i)];
            if (!t || !t->isDone()) continue;
            if (t->isCompleted()) {
                ++value[std::size_t(i)];
                log << i << ' ' << value[std::size_t(i)] << '\n';
                log.flush();
            }
            t.reset();
            send(i);
        }
        net::waitForProgress(0.002);
    }
}

int runVerify(const Args& a) {
    std::map<int, int> acked;
    std::ifstream in(a.log);
    int id = 0, v = 0;
    long lines = 0;
    while (in >> id >> v) {
        acked[id] = std::max(acked[id], v);
        ++lines;
    }
    auto node = readNode(chart(0));
    int lost = 0;
    for (auto& [i, want] : acked) {
        auto it = node.find(std::to_string(i));
        int have = it == node.end() ? 0 : it->get<int>();
        // The newest acknowledged value, or one written after it (unacknowledged when the server died).
        if (have < want) ++lost;
    }
    std::printf("verify: %ld acknowledged writes on %zu entries, %d lost\n", lines, acked.size(), lost);
    return lost == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (argc < 2) {
        std::cerr << "usage: server_load reads|uploads|burst|acks|verify --server URL [options]\n";
        return 2;
    }
    a.mode = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--server") a.server = v;
        else if (k == "--log") a.log = v;
        else if (k == "--clients") a.clients = std::stoi(v);
        else if (k == "--seconds") a.seconds = std::stoi(v);
        else if (k == "--charts") a.charts = std::max(1, std::min(9, std::stoi(v)));
        else if (k == "--players") a.players = std::stoi(v);
        else return std::cerr << "unknown option " << k << "\n", 2;
    }
    if (a.server.empty()) return std::cerr << "--server URL is required\n", 2;
    while (!a.server.empty() && a.server.back() == '/') a.server.pop_back();
    rtdb::setRootAddress(a.server + "/db/");
    if (a.mode == "reads") return runReads(a);
    if (a.mode == "uploads") return runUploads(a);
    if (a.mode == "burst") return runBurst(a);
    if (a.mode == "acks") return runAcks(a);
    if (a.mode == "verify") return runVerify(a);
    std::cerr << "unknown mode " << a.mode << "\n";
    return 2;
}
