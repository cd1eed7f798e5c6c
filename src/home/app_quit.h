// Ending the app from a screen (the back key on the home screen). The
// program sets what quitting does; until it does, a request is only logged.
#pragma once
#include <functional>

namespace ostrel::home {

void setQuitHandler(std::function<void()> fn);
void quitApp();
// Requests since start (tests and the harness read it).
int quitRequests();

}  // namespace ostrel::home
