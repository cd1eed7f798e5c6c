#include "home/app_quit.h"

#include "core/widgets/my_ui_common.h"

namespace ostrel::home {
namespace {
int g_requests = 0;
}  // namespace

// The home screen quits the way every quit button does; the count is for
// the harness, where quitting must not end the run.
void quitApp() {
    ++g_requests;
    MyUICommon::quitTheApp();
}

int quitRequests() { return g_requests; }

}  // namespace ostrel::home
