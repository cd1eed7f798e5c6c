#include "platform/utility/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/engine/log.h"

extern char** environ;

namespace ostrel::utility {
namespace {
std::function<void(const std::string&, bool)>& launcherSlot() {
    static std::function<void(const std::string&, bool)> l;
    return l;
}
std::string& lastSlot() {
    static std::string s;
    return s;
}

// Launchers started before and not yet reaped. xdg-open hands the address
// to the browser and ends soon after; the app reaps those that have ended,
// without blocking the game thread, so none lingers as a zombie.
struct Launch {
    pid_t pid;
    std::string url;
};
std::vector<Launch>& launched() {
    static std::vector<Launch> l;
    return l;
}

// Starts xdg-open with the address as its single argument: no shell ever
// sees the address. Its own messages (a machine without a browser prints a
// page of them) are not the player's: a failure is one line of the log.
void spawnXdgOpen(const std::string& url) {
    reapBrowserLaunchers();
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, "xdg-open", &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) {
        log::warn("no browser: xdg-open could not be started for " + url);
        return;
    }
    launched().push_back({pid, url});
}

bool open(const std::string& url, bool inApp) {
    if (!isWebAddress(url)) {
        log::warn("refused to open a non-web address: " + url);
        return false;
    }
    lastSlot() = url;
    if (launcherSlot())
        launcherSlot()(url, inApp);
    else
        spawnXdgOpen(url);
    return true;
}
}  // namespace

bool isWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no spaces or control bytes
    char first = url[hostStart];
    return first != '/' && first != '?' && first != '#';
}

void reapBrowserLaunchers() {
    auto& l = launched();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [](const Launch& launch) {
                               int status = 0;
                               pid_t r = waitpid(launch.pid, &status, WNOHANG);
                               if (r == 0) return false;  // still running
                               if (r == launch.pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
                                   log::warn("no browser could open " + launch.url);
                               return true;  // ended, or not ours any more
                           }),
            l.end());
}

bool openInSystemBrowser(const std::string& url) { return open(url, false); }
bool openInAppBrowser(const std::string& url) { return open(url, true); }

void setBrowserLauncher(std::function<void(const std::string&, bool)> launcher) {
    launcherSlot() = std::move(launcher);
}
const std::string& lastOpenedAddress() { return lastSlot(); }

}  // namespace ostrel::utility
