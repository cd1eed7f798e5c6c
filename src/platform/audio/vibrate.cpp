/*
 * Passes vibration requests to one replaceable handler, else logs them.
 */
#include "platform/audio/vibrate.h"

#include "platform/engine/log.h"

namespace ostrel::audio {
namespace {
// Built on first call, so even static initialisers may set it.
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void vibrate() {
    if (handler())
        handler()();
    else
        log::info("vibrate");
}

void setVibrateHandler(std::function<void()> h) { handler() = std::move(h); }

}  // namespace ostrel::audio
