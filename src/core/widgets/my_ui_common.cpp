/*
 * Forwards the button actions to MyUtils, the in-app browser or a message receiver. Quitting goes
 * through one handler shared by the whole program, so replacing it changes quitApp() and
 * quitTheApp() alike.
 */
#include "core/widgets/my_ui_common.h"

#include <SDL.h>

#include "core/save/my_utils.h"
#include "platform/utility/browser.h"

namespace ostrel {

const std::string MyUICommon::kResumeMessage = "clickResume";

namespace {
// The desktop loop ends on a quit event, as when the window is closed.
void pushQuitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}
// Created on first use, so it is ready even if a handler is set during static initialisation.
std::function<void()>& quitHandler() {
    static std::function<void()> h = pushQuitEvent;
    return h;
}
}  // namespace

void MyUICommon::setQuitHandler(std::function<void()> handler) {
    // An empty handler restores the default; calling an empty std::function would throw.
    quitHandler() = handler ? std::move(handler) : std::function<void()>(pushQuitEvent);
}

void MyUICommon::quitApp() { quitTheApp(); }
void MyUICommon::quitTheApp() { quitHandler()(); }
void MyUICommon::toHome() { MyUtils::toHome(); }
void MyUICommon::replay() { MyUtils::replayScene(); }
void MyUICommon::toAScene(const std::string& sName) { MyUtils::toAScene(sName); }
void MyUICommon::toFacebook() { MyUtils::toFacebook(); }
void MyUICommon::toURL(const std::string& theURL) { MyUtils::toURL(theURL); }
void MyUICommon::URLByInappBrowser(const std::string& theURL) { utility::openInAppBrowser(theURL); }

void MyUICommon::sendResumeTheMess(GameObject* rcv) {
    sendMessage(rcv, kResumeMessage, {}, Receiver::Required);
}

}  // namespace ostrel
