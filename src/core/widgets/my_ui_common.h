// The common button actions: quit, home, replay, another scene, the fan
// page, web addresses, and the resume message to a game's controller.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace ostrel {

class MyUICommon : public Behaviour<MyUICommon, "MyUICommon"> {
public:
    static const std::string kResumeMessage;  // "clickResume", a receiver is required

    void quitApp();
    void toHome();
    void replay();
    void toAScene(const std::string& sName);
    void toFacebook();
    void toURL(const std::string& theURL);
    void URLByInappBrowser(const std::string& theURL);
    void sendResumeTheMess(GameObject* rcv);

    // What quitApp does; by default it asks the window loop to end.
    static void setQuitHandler(std::function<void()> handler);
    // The same quit, for screens that have no common-buttons component.
    static void quitTheApp();
};

}  // namespace ostrel
