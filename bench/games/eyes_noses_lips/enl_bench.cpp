// Eyes, Noses, Lips played headless, drawn, over levels whose photos are in
// the disk cache (drawn from the members' portraits beforehand, so no
// network is needed): a scripted player looks for a second, taps a wrong
// name, buys a wider window, then names the member and watches the reveal.
// Reports the time per frame and the heap allocations per frame while a
// level is on screen (playing and the reveal).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <assetgen/portrait.h>

#include "../../support/count_allocations.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "games/puzzle/eyes_noses_lips/enl_main.h"
#include "games/puzzle/eyes_noses_lips/enl_play.h"
#include "games/puzzle/eyes_noses_lips/enl_scene.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/utility/game_services.h"

namespace {

using namespace ostrel;
namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 120;
constexpr int kLevels = 6;

void setUp() {
    render::Display::initHeadless();
    render::installFrameHook();
    input::Input::install();
    ui::install();
    audio::Mixer::get().driveByClock(true);
    l10n::loadDirectory(fs::path(OSTREL_SOURCE_DIR) / "content/l10n");
    Resources::setRoots({fs::path(OSTREL_SOURCE_DIR) / "assets", fs::path(OSTREL_BINARY_DIR) / "assets",
                         fs::path(OSTREL_SOURCE_DIR) / "content"});
    audio::registerClipLoader();
    utility::GameServices::init(":memory:");
    tempSave::loadContent();
    prefs::setCurrent(prefs::inMemory());
    const std::string data = std::string(OSTREL_BINARY_DIR) + "/bench-data/enl";
    fs::remove_all(data);
    MyUtils::setDataFolder(data);
    fs::create_directories(MyUtils::NameOfCacheFolder());
    enl::Tables t = enl::loadTables();
    for (int n = 0; n < kLevels; ++n) {
        auto row = enl::parseWindowRow(t.map[size_t(n)]).row;
        auto bytes = assetgen::encodeJpeg(assetgen::portrait(n % 7, {}, assetgen::Crop::Head, 1280, 720), 90);
        std::ofstream(ENL_Play::cacheFileOf(row->photo), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    net::setOffline(true);  // everything comes from the cache
    Scenes::add({"GM24", buildEyesNosesLipsScene});
    tempSave::playingGame = 24;
    Scenes::loadNow("GM24");
}

void BM_EyesNosesLipsPlayDrawn(benchmark::State& state) {
    setUp();
    World::get().step(kFrame);
    ENL_Main* main = World::get().findIncludingInactive("ENL_Main")->get<ENL_Main>();
    ENL_Play* game = World::get().findIncludingInactive("ENL_Play")->get<ENL_Play>();
    long onScreen = 0, allocs = 0, allocating = 0, worst = 0, levels = 0;
    double seconds = 0;
    long frames = 0;
    for (auto _ : state) {
        while (levels < kLevels - 1) {
            int since = 0;
            while (!main->flow.playing()) World::get().step(kFrame);
            auto t0 = std::chrono::steady_clock::now();
            // A second of looking, a wrong name, a wider window, the answer and its reveal.
            for (; since < 120 * 5; ++since) {
                if (since == 120)
                    for (int k = 0; k < 7; ++k)
                        if (game->mems[size_t(k)] != game->theCorrect) {
                            game->UserAnswer(k);
                            break;
                        }
                if (since == 180) main->ClickHelpWider();
                if (since == 240)
                    for (int k = 0; k < 7; ++k)
                        if (game->mems[size_t(k)] == game->theCorrect) game->UserAnswer(k);
                bool shown = main->aLevelReady;
                long before = bench::heapAllocations();
                World::get().step(kFrame);
                long n = bench::heapAllocations() - before;
                ++frames;
                // Frames of a level on screen, not the taps' own frames (their
                // tweens and sounds start there) nor the next level's loading.
                if (shown && main->aLevelReady && since != 120 && since != 180 && since != 240) {
                    ++onScreen;
                    allocs += n;
                    if (n > 0) ++allocating;
                    worst = std::max(worst, n);
                }
                if (since > 240 && main->flow.playing()) break;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++levels;
        }
    }
    state.counters["us_per_frame"] = seconds / double(frames) * 1e6;
    state.counters["level_frames"] = double(onScreen);
    state.counters["allocs_per_level_frame"] = onScreen ? double(allocs) / double(onScreen) : 0;
    state.counters["level_frames_allocating_pct"] = onScreen ? 100.0 * double(allocating) / double(onScreen) : 0;
    state.counters["worst_frame_allocs"] = double(worst);
    state.counters["levels"] = double(levels);
}
BENCHMARK(BM_EyesNosesLipsPlayDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
