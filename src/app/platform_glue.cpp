/*
 * Connects the app to the drawing, UI, input, sound, dialog and advert modules. initFrontEnd opens
 * the display, installs the modules' hooks once that has worked, and then settles whether sound
 * goes to a device or is mixed by the clock. The short functions below pass their arguments
 * straight on, so the runtime and the harness need not include those modules.
 */
#include "app/platform_glue.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/input/sdl/sdl_input.h"
#include "platform/overlays/overlays.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/harness_access.h"
#include "platform/utility/browser.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/notices.h"

namespace ostrel::app::glue {

std::optional<std::filesystem::path> programDir() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    // SDL allocates the string and the caller must release it, so the path takes its copy before
    // SDL_free.
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

namespace {
// Sound libraries print pages of device errors of their own on a machine
// without sound; while the device opens they write nowhere, and the app says
// what happened in one line.
bool openSoundQuietly() {
    // Text already buffered belongs on the real stderr, so it goes out before the descriptor is
    // turned away.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int nowhere = ::open("/dev/null", O_WRONLY);
    // The descriptor itself is redirected, which also catches libraries that write without this
    // program's streams. If a step fails, the device is still opened, only with its messages
    // visible.
    bool hushed = saved >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    bool ok = audio::openDevice();
    // Flushed while stderr still leads nowhere, or buffered messages would appear after the
    // restore.
    std::fflush(stderr);
    if (hushed) dup2(saved, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
    if (saved >= 0) ::close(saved);
    // Logged only after stderr is back in place, so that this line can be seen.
    if (!ok) log::info(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
    return ok;
}
}  // namespace

bool initFrontEnd(bool headless, const std::filesystem::path& dataDir) {
    // Set before initWindow runs; a headless run has no window size to keep.
    if (!headless) render::Display::keepWindowSizeIn((dataDir / "window.txt").string());
    bool ok = headless ? render::Display::initHeadless() : render::Display::initWindow("Ostrel");
    if (!ok) {
        log::error("cannot open the display");
        return false;
    }
    render::installFrameHook();
    input::Input::install();
    ui::install();
    overlays::install();
    // Headless runs (and machines without a sound device) mix by the clock.
    if (headless || !openSoundQuietly()) audio::Mixer::get().driveByClock(true);
    // Set up for windowed runs only, so scripted headless runs leave the sensor and the desktop's
    // clipboard alone.
    if (!headless) {
        World::get().addHook(FramePhase::BeginFrame, [] { utility::reapBrowserLaunchers(); });
        input::sdl::openSensor();
        // Copied texts (a shared picture's path, a noted level row) reach the desktop's clipboard.
        utility::setNoticeHooks({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); }, nullptr, nullptr});
    }
    return true;
}

void shutdownFrontEnd() {
    // Called without a condition, so also after a run that mixed by the clock and opened no
    // device.
    audio::closeDevice();
    render::Display::shutdown();
}

bool pumpEvents() { return input::sdl::pumpEvents(); }
void presentFrame() {}  // drawFrame() shows the frame in the Render phase
bool saveScreenshot(const std::string& file) { return render::saveScreenshot(file); }
void setFrameRecording(bool on) { render::setFrameRecording(on); }

void pointerDown(int finger, Vec2 p) { input::inject::pointerDown(finger, p); }
void pointerMove(int finger, Vec2 p) { input::inject::pointerMove(finger, p); }
void pointerUp(int finger, Vec2 p) { input::inject::pointerUp(finger, p); }
void backKey() { input::inject::back(); }
void tilt(Vec3 g) { input::inject::setAcceleration(g); }

std::optional<Vec2> centerOf(GameObject* o) { return ui::screenCenterOf(o); }
GameObject* hitTest(Vec2 p) { return ui::hitTest(p); }
bool scrollIntoView(GameObject* o) { return ui::scrollIntoView(o); }
std::optional<std::string> shownText(GameObject* o) { return ui::shownText(o); }
std::vector<GameObject*> overflowingTexts() { return ui::overflowingTexts(); }
bool typeInto(GameObject* o, const std::string& text) { return ui::typeInto(o, text); }
bool chooseOption(GameObject* o, int k) { return ui::chooseOption(o, k); }

std::optional<std::string> openDialogTitle() {
    // The title is returned as a string of its own, so the caller can keep it after the dialog has
    // closed.
    if (auto* d = utility::Dialogs::current()) return d->title;
    return std::nullopt;
}
bool pressDialogButton(int index) { return utility::Dialogs::press(index); }

bool setAdverts(const std::string& mode) {
    ads::Availability a;
    // Parsed before anything is set, so an unknown mode leaves the availability as it was.
    if (!ads::parseAvailability(mode, a)) return false;
    ads::setAvailability(a);
    return true;
}

}  // namespace ostrel::app::glue
