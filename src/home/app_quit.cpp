#include "home/app_quit.h"

#include "platform/engine/log.h"

namespace ostrel::home {
namespace {
std::function<void()> g_quit;
int g_requests = 0;
}  // namespace

void setQuitHandler(std::function<void()> fn) { g_quit = std::move(fn); }

void quitApp() {
    ++g_requests;
    if (g_quit)
        g_quit();
    else
        log::info("quit requested");
}

int quitRequests() { return g_requests; }

}  // namespace ostrel::home
