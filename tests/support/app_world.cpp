/*
 * Puts the process-wide engine state into a known condition before a test and empties it
 * afterwards. Everything here is global, so a test calls resetAppWorld() first, builds its scene,
 * advances it with frames() and ends with clearAppWorld().
 */
#include "app_world.h"

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"

namespace ostrel::test {
namespace fs = std::filesystem;

bool resetAppWorld() {
    World::get().reset();
    input::Input::reset();
    // Stopping here leaves the rest of the set-up undone, so a caller must not go on after false.
    if (!render::Display::initHeadless()) return false;
    render::installFrameHook();
    input::Input::install();
    ui::install();
    audio::Mixer::get().driveByClock(true);
    audio::registerClipLoader();
    prefs::setCurrent(prefs::inMemory());
    // Both folders below fill the same table, so it is cleared once before them and not in
    // between.
    l10n::clearTable();
    l10n::loadDirectory(fs::path(OSTREL_SOURCE_DIR) / "content/l10n");
    l10n::loadDirectory(fs::path(OSTREL_GAME_TEXT_DIR));
    l10n::setLanguage("EN");
    Resources::setRoots({fs::path(OSTREL_SOURCE_DIR) / "assets", fs::path(OSTREL_BINARY_DIR) / "assets",
                         fs::path(OSTREL_SOURCE_DIR) / "content"});
    utility::GameServices::init(":memory:");
    utility::Dialogs::closeAll();
    Scenes::clearRegistry();
    return true;
}

void clearAppWorld() {
    utility::Dialogs::closeAll();
    World::get().reset();
    input::Input::reset();
    Scenes::clearRegistry();
}

void frames(int n) {
    // Each step is 1/120 second of engine time, so frames(120) advances one second without waiting
    // for it.
    for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
}

}  // namespace ostrel::test
