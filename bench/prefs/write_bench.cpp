// The cost of one committed preference write on a file store. Each write is
// its own durable transaction, so this is mostly the cost of one fsync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/store.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
public:
    TempStore() {
        std::string tmpl = (fs::temp_directory_path() / "ostrel-prefs-bench-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        store = ostrel::prefs::Store::open(dir_ / "prefs.db");
    }
    ~TempStore() {
        store.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::unique_ptr<ostrel::prefs::Store> store;

private:
    fs::path dir_;
};

void BM_SetInt(benchmark::State& state) {
    TempStore t;
    int i = 0;
    for (auto _ : state) t.store->setInt("Leaderboard" + std::to_string(i % 39), i), ++i;
}
BENCHMARK(BM_SetInt)->UseRealTime();

void BM_SetString(benchmark::State& state) {
    TempStore t;
    int i = 0;
    for (auto _ : state) t.store->setString("LastDayICompleted" + std::to_string(i % 3), "2026122" + std::to_string(i % 10)), ++i;
}
BENCHMARK(BM_SetString)->UseRealTime();

// Reads are not durable operations; shown for comparison with the writes.
void BM_GetInt(benchmark::State& state) {
    TempStore t;
    t.store->setInt("CashSave", 100);
    for (auto _ : state) benchmark::DoNotOptimize(t.store->getInt("CashSave", 0));
}
BENCHMARK(BM_GetInt);

}  // namespace
