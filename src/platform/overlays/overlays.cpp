/*
 * Owns the single overlay canvas and links it to the app. Installing creates the canvas, closes
 * game input whenever covering() is true, and registers a listener that makes the canvas again
 * after a scene load if it has gone.
 */
#include "platform/overlays/overlays.h"

#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/overlays/overlay_host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/theme.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"

namespace ostrel::overlays {
namespace {
Ref<GameObject> g_root;

void ensureRoot() {
    // Relies on g_root reading as empty once its canvas is destroyed; that lets a lost canvas be
    // replaced while a living one is never doubled.
    if (g_root) return;
    GameObject* canvas = ui::makeCanvas("_Overlays", 1000);
    canvas->add<OverlayHost>();
    World::get().keepAcrossScenes(canvas);
    g_root = canvas;
}
}  // namespace

void install() {
    ensureRoot();
    input::Input::setGameInputGate([] { return covering(); });
    // A world reset (tests) destroys it; the next scene brings it back.
    Scenes::addLoadListener([](const std::string&, bool before) {
        if (!before) ensureRoot();
    });
}

// Toasts and the vibration pulse are left out, so the game keeps its input under them.
bool covering() {
    return utility::Dialogs::current() != nullptr || ads::showing() ||
           utility::GameServices::view() != utility::GameServices::View::None;
}

}  // namespace ostrel::overlays
