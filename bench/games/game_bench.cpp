/*
 * Keeps the list of game benchmarks and plays one for a set number of frames of 1/120 s, timing
 * the loop and counting heap allocations. World, input, preferences and random seed start fresh
 * for each run, while the display, audio and asset set-up happens once per process. In the
 * measured loop the player acts before each step, and allocations are counted around the step
 * alone, so the player's own are left out.
 */
#include "game_bench.h"

#include <chrono>
#include <filesystem>

#include "../support/count_allocations.h"
#include "core/save/temp_save.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/utility/game_services.h"

namespace ostrel::bench {
namespace {
constexpr double kFrame = 1.0 / 120;

// A function-local static is built on first use, so games can register from static initialisers in
// other files, whatever order those run in.
std::vector<GameBench>& registry() {
    static std::vector<GameBench> r;
    return r;
}

void setUpApp(bool drawn) {
    namespace fs = std::filesystem;
    static bool once = false, drawing = false;
    if (drawn && !drawing) {
        drawing = true;
        render::installFrameHook();
    }
    if (!once) {
        once = true;
        render::Display::initHeadless();
        input::Input::install();
        ui::install();
        audio::Mixer::get().driveByClock(true);
        l10n::loadDirectory(fs::path(OSTREL_SOURCE_DIR) / "content/l10n");
        Resources::setRoots({fs::path(OSTREL_SOURCE_DIR) / "assets", fs::path(OSTREL_BINARY_DIR) / "assets",
                             fs::path(OSTREL_SOURCE_DIR) / "content"});
        audio::registerClipLoader();
        utility::GameServices::init(":memory:");
    }
    World::get().reset();
    input::Input::reset();
    prefs::setCurrent(prefs::inMemory());
    Random::seed(3);
}
}  // namespace

bool registerGameBench(GameBench bench) {
    registry().push_back(std::move(bench));
    return true;
}

const std::vector<GameBench>& gameBenches() { return registry(); }

PlayFigures playGame(const GameBench& bench, bool drawn) {
    setUpApp(drawn);
    Scenes::clearRegistry();
    Scenes::add({bench.scene, bench.build, bench.orientation});
    tempSave::playingGame = bench.gameNumber;
    Scenes::loadNow(bench.scene);
    World::get().step(kFrame);
    auto player = bench.makePlayer();

    PlayFigures out;
    long playAllocs = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < bench.frames; ++i) {
        player->act();
        bool wasPlaying = player->playing();
        long before = heapAllocations();
        World::get().step(kFrame);
        long n = heapAllocations() - before;
        // Frames wholly inside a game: not the set-up, replay or end panel.
        if (wasPlaying && player->playing()) {
            ++out.playFrames;
            playAllocs += n;
            out.worstFrameAllocs = std::max(out.worstFrameAllocs, n);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Averages over all the loop's frames, menus and the player's own work included, unlike the
    // allocation figures: 2 s over 10000 frames gives 200 us.
    out.usPerFrame = seconds / bench.frames * 1e6;
    out.allocsPerPlayFrame = out.playFrames ? double(playAllocs) / double(out.playFrames) : 0;
    out.summary = player->summary();
    // The player goes first, since it may hold raw pointers into the world that is reset next.
    player.reset();
    World::get().reset();
    return out;
}

}  // namespace ostrel::bench
