/*
 * Builds the song game's scene afresh for each test and takes it down again. SetUp clears the
 * shared world, input, dialogs, store and mixer before it creates the scene, then looks up the two
 * objects the tests drive. Time passes only through frames(), which polls the network and steps
 * the world by 1/120 s.
 */
#include "ftb_fixture.h"

#include <chrono>
#include <fstream>

#include "core/save/my_utils.h"
#include "games/music/feel_the_beat/ftb_scene.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/utility/dialogs.h"

namespace ostrel::test {
namespace fs = std::filesystem;

void FtbScene::SetUp() {
    World::get().reset();
    input::Input::reset();
    ASSERT_TRUE(render::Display::initHeadless());
    render::installFrameHook();
    ui::install();
    utility::Dialogs::closeAll();
    fxpool::EffectPool::reset();
    prefs::setCurrent(prefs::inMemory());
    static int n = 0;
    // Process id and counter together keep parallel runs and successive tests out of each other's
    // folders.
    dataDir = std::string(OSTREL_BINARY_DIR) + "/test-data/ftb-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    MyUtils::setDataFolder(dataDir);
    Resources::setRoots({fs::path(OSTREL_BINARY_DIR) / "assets", fs::path(OSTREL_SOURCE_DIR) / "content"});
    audio::registerClipLoader();
    audio::Mixer::get().reset();
    audio::Mixer::get().driveByClock(true);
    // A fixed seed makes the random choices repeat from run to run.
    Random::seed(7);
    net::setOffline(false);
    buildFeelTheBeatScene();
    frames(2);
    ctrl = World::get().find("FTBControl")->get<FTBControl>();
    play = World::get().find("FTBPlay")->get<FTBPlay>();
    ASSERT_TRUE(ctrl && play);
}

// Requests are cancelled first and the folder is removed last, once the world that uses it is
// gone.
void FtbScene::TearDown() {
    net::cancelAll();
    net::setOffline(false);
    utility::Dialogs::closeAll();
    audio::Mixer::get().driveByClock(false);
    World::get().reset();
    input::Input::reset();
    fs::remove_all(dataDir);
}

void FtbScene::frames(int n) {
    for (int i = 0; i < n; ++i) {
        net::poll();
        World::get().step(1.0 / 120);
    }
}

bool FtbScene::until(const std::function<bool()>& done, double limit) {
    // The limit is real time, because a download does not follow the game's clock.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        net::waitForProgress(1.0 / 120);
        frames();
    }
    return true;
}

void FtbScene::writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace ostrel::test
