// Chart reads and vote updates per second against a local ostrel-server on
// loopback, through the app's database client. Arg = requests kept in
// flight at once.
#include <unistd.h>

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(BM_ChartRead)->Arg(1)->Arg(16)->UseRealTime();
BENCHMARK(BM_VoteUpdate)->Arg(1)->Arg(16)->UseRealTime();
