#include "app/runtime.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/platform_glue.h"
#include "app/resource_dir.h"
#include "app/scene_registry.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/widgets/my_ui_common.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/l10n/l10n.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"
#include "platform/services/services.h"
#include "platform/utility/browser.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/gallery.h"
#include "platform/utility/game_services.h"

namespace ostrel::app {
namespace fs = std::filesystem;
namespace {
bool g_headless = false;
bool g_quit = false;
// Set when the preference store first refuses a write; the notice opens at
// the start of the next frame, after any scene load that would close it.
bool g_tellUnsaved = false;
constexpr double kHeadlessFrame = 1.0 / 120.0;

constexpr const char* kUnsavedTitle = "Progress not saved";
constexpr const char* kUnsavedMessage =
    "This device does not accept the game's saves right now (its storage may be full). You can keep playing, "
    "but what changes from now on is lost when the app closes.";

}  // namespace

bool isHeadless() { return g_headless; }
void requestQuit() { g_quit = true; }

bool start(const Options& o) {
    g_headless = o.headless;

    std::string dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        log::error("cannot create the data folder " + dataDir + ": " + ec.message());
        return false;
    }
    MyUtils::setDataFolder(dataDir);
    auto store = prefs::Store::open(fs::path(dataDir) / "prefs.db");
    store->onFirstUnsavedWrite([] { g_tellUnsaved = true; });
    prefs::setCurrent(std::move(store));

    std::string whyNot;
    auto resources = findResourceDir(resourceDirQuery(o.resources), whyNot);
    if (!resources) {
        log::error(whyNot);
        return false;
    }
    Resources::setRoots(resourceRoots(*resources));
    for (const fs::path& dir : translationDirs(*resources)) l10n::loadDirectory(dir);
    tempSave::loadContent();

    services::configureFromEnvironment();
    if (!o.server.empty()) services::configure(o.server);

    if (o.seed)
        Random::seed(*o.seed);
    else
        Random::seedFromDevice();
    // Headless runs keep calendar time still except for what frames and the
    // script move, so a run does the same thing every time.
    if (g_headless) WallClock::freezeAt(WallClock::now());

    utility::GameServices::init(fs::path(dataDir) / "leaderboards.db");
    // Boards are "Leaderboard" + game number; they show under the game's title.
    utility::GameServices::setBoardNamer([](const std::string& board) -> std::string {
        const std::string& prefix = tempSave::ldbPrefix;
        if (board.rfind(prefix, 0) != 0) return {};
        int id = 0;
        const char* digits = board.c_str() + prefix.size();
        auto [end, ec] = std::from_chars(digits, board.c_str() + board.size(), id);
        if (ec != std::errc() || *end || id < 0 || id >= tempSave::kGameCount) return {};
        return tempSave::listGameNames[size_t(id)];
    });
    // Headless runs start with no adverts, and an advert that is shown ends
    // by itself so scripts need not dismiss it.
    if (g_headless) {
        ads::setAvailability(ads::Availability::None);
        ads::setAutoFinish(true);
        // Saved and shared pictures stay inside the run's data folder.
        utility::setPicturesFolder(fs::path(dataDir) / "Pictures" / "Ostrel");
        utility::setShareFolder(fs::path(dataDir) / "Share");
        // No browser is started without a window; the address is only noted.
        utility::setBrowserLauncher([](const std::string& url, bool inApp) {
            log::info(std::string(inApp ? "in-app browser: " : "browser: ") + url);
        });
    }

    audio::registerClipLoader();
    if (!glue::initFrontEnd(g_headless, dataDir)) return false;
    registerScenes();
    // Quit buttons end the window loop; a script run ends only with its script.
    MyUICommon::setQuitHandler(requestQuit);
    // The back key leaves any scene for home unless its controller takes the
    // key in update() (a pause first, or the home screen's own rule).
    input::Input::setUntakenBack([] { MyUtils::toHome(); });
    World::get().addHook(FramePhase::BeginFrame, [] {
        net::poll();
        ads::tick(Time::unscaledDeltaTime());
        if (g_tellUnsaved) {
            g_tellUnsaved = false;
            utility::Dialogs::alert(kUnsavedTitle, kUnsavedMessage);
        }
    });
    // Dialogs belong to the scene that opened them.
    Scenes::addLoadListener([](const std::string&, bool before) {
        if (before) utility::Dialogs::closeAll();
    });
    return true;
}

bool enterScene(const std::string& name) {
    if (!Scenes::exists(name)) {
        log::error("no scene named '" + name + "'");
        return false;
    }
    if (name.size() > 2 && name.rfind("GM", 0) == 0) {
        try {
            tempSave::playingGame = std::stoi(name.substr(2));
        } catch (...) {
        }
    }
    Scenes::loadNow(name);
    return true;
}

void loadFirstScene(const Options& o) {
    if (o.scene.empty() || !enterScene(o.scene)) Scenes::loadNow("Home");
}

void stepFrame() {
    if (g_headless) {
        if (net::inFlight() > 0) net::waitForProgress(kHeadlessFrame);
        WallClock::advance(kHeadlessFrame);
        World::get().step(kHeadlessFrame);
        return;
    }
    // A script in a window: the same frames, shown as they are drawn.
    glue::pumpEvents();
    if (net::inFlight() > 0) net::waitForProgress(kHeadlessFrame);
    World::get().step(kHeadlessFrame);
    glue::presentFrame();
}

int runWindowLoop() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!g_quit && glue::pumpEvents()) {
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (dt > 0.1) dt = 0.1;  // a stall (window drag, debugger) is not a leap in game time
        World::get().step(dt);
        glue::presentFrame();
        // Pace to the target rate when the display gives no vsync.
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto frameEnd = now + std::chrono::duration<double>(1.0 / fps);
        std::this_thread::sleep_until(frameEnd);
    }
    return 0;
}

void stop() {
    net::cancelAll();
    World::get().reset();
    glue::shutdownFrontEnd();
}

}  // namespace ostrel::app
