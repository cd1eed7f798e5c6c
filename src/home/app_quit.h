// Ending the app from the home screen's back key, through the common quit
// of MyUICommon.
#pragma once
#include <functional>

namespace ostrel::home {

void quitApp();
// Requests since start (tests and the harness read it).
int quitRequests();

}  // namespace ostrel::home
