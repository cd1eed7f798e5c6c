// Chart reads, vote updates and whole tournament uploads per second against
// a local ostrel-server on loopback, through the app's database client.
// Arg = requests kept in flight at once.
#include <unistd.h>

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>

#include "online/voting/vote_upload.h"
#include "platform/net/http.h"
#include "platform/rtdb/rtdb.h"
#include "server/lib/server.h"

using namespace ostrel;

namespace {

struct LocalServer {
    LocalServer() {
        server::ServerOptions o;
        o.port = 0;
        o.dataDir = std::filesystem::temp_directory_path() / ("ostrel-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(o.dataDir);
        o.listsDir = std::filesystem::path(OSTREL_SOURCE_DIR) / "content";
        srv = std::make_unique<server::Server>(o);
        port = srv->bind();
        thread = std::thread([this] { srv->run(); });
        rtdb::setRootAddress("http://127.0.0.1:" + std::to_string(port) + "/db/");
    }
    ~LocalServer() {
        srv->stop();
        thread.join();
    }
    std::unique_ptr<server::Server> srv;
    std::thread thread;
    int port = 0;
};

LocalServer& local() {
    static LocalServer s;
    return s;
}

rtdb::Reference songs() { return rtdb::root().child("Ostrel_Voting/Best_Song"); }

void waitAll(std::vector<rtdb::TaskPtr>& tasks, benchmark::State& state) {
    for (auto& t : tasks) {
        while (!t->isDone()) net::waitForProgress(0.01);
        if (!t->isCompleted()) state.SkipWithError(t->error().c_str());
    }
}

void fillChart() {
    nlohmann::json all;
    for (int i = 0; i < 99; ++i) all[std::to_string(i)] = 1100 + (i * 37) % 200;
    std::vector<rtdb::TaskPtr> t{songs().updateChildren(all)};
    while (!t[0]->isDone()) net::waitForProgress(0.01);
}

void BM_ChartRead(benchmark::State& state) {
    local();
    fillChart();
    const int inFlight = int(state.range(0));
    for (auto _ : state) {
        std::vector<rtdb::TaskPtr> tasks;
        for (int i = 0; i < inFlight; ++i) tasks.push_back(songs().orderByValue().limitToLast(20).get());
        waitAll(tasks, state);
        benchmark::DoNotOptimize(tasks.back()->children().size());
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.SetLabel("top-20 queries");
}

void BM_VoteUpdate(benchmark::State& state) {
    local();
    const int inFlight = int(state.range(0));
    int round = 0;
    for (auto _ : state) {
        // One tournament's upload: 16 entries in one multi-child update.
        std::vector<rtdb::TaskPtr> tasks;
        for (int i = 0; i < inFlight; ++i) {
            nlohmann::json votes;
            for (int k = 0; k < 16; ++k) votes[std::to_string((round * 7 + i * 16 + k) % 99)] = 1150 + (k * 13 + round) % 100;
            tasks.push_back(songs().updateChildren(votes));
        }
        ++round;
        waitAll(tasks, state);
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.SetLabel("16-entry updates");
}

// The app's own upload of a tournament: read the node with its ETag, work
// out the ratings, conditional write; refused writes (another upload came
// first) read again. Every upload in flight shares the same chart, as
// players voting at the same moment do.
void BM_VoteUpload(benchmark::State& state) {
    local();
    const int inFlight = int(state.range(0));
    long attempts = 0, failed = 0;
    int round = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<voting::VoteUpload>> uploads;
        for (int i = 0; i < inFlight; ++i) {
            std::vector<int> entrants;
            for (int k = 0; k < 16; ++k) entrants.push_back((round * 7 + i * 16 + k) % 99);
            // The bracket's fifteen matches in playing order; the first of each pair wins.
            std::vector<voting::MatchRecord> records;
            std::vector<int> alive = entrants;
            while (alive.size() > 1) {
                std::vector<int> next;
                for (size_t m = 0; m + 1 < alive.size(); m += 2) {
                    records.push_back({alive[m], alive[m + 1], alive[m]});
                    next.push_back(alive[m]);
                }
                alive = next;
            }
            uploads.push_back(std::make_unique<voting::VoteUpload>(songs(), entrants, records, 1000,
                                                                   &voting::VoteUpload::steadyClock));
        }
        ++round;
        for (bool all = false; !all;) {
            all = true;
            for (auto& u : uploads) all = u->isDone() && all;
            if (!all) net::waitForProgress(0.01);
        }
        for (auto& u : uploads) {
            attempts += u->attempts();
            failed += u->succeeded() ? 0 : 1;
        }
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.counters["attempts_per_upload"] = double(attempts) / double(state.iterations() * inFlight);
    state.counters["failed"] = double(failed);
    state.SetLabel("tournament uploads (read + conditional write)");
}

}  // namespace

BENCHMARK(BM_ChartRead)->Arg(1)->Arg(16)->UseRealTime();
BENCHMARK(BM_VoteUpdate)->Arg(1)->Arg(16)->UseRealTime();
BENCHMARK(BM_VoteUpload)->Arg(1)->Arg(16)->UseRealTime();
