#include "platform/utility/browser.h"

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
// to the browser and ends soon after; each new launch reaps those that have
// ended, without blocking the game thread, so none lingers as a zombie.
std::vector<pid_t>& launched() {
    static std::vector<pid_t> pids;
    return pids;
}
void reapEnded() {
    auto& pids = launched();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t p) {
                                  int status = 0;
                                  return waitpid(p, &status, WNOHANG) != 0;  // ended, or not ours any more
                              }),
               pids.end());
}

// Starts xdg-open with the address as its single argument: no shell ever
// sees the address.
void spawnXdgOpen(const std::string& url) {
    reapEnded();
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log::warn("could not start xdg-open for " + url);
        return;
    }
    launched().push_back(pid);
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

bool openInSystemBrowser(const std::string& url) { return open(url, false); }
bool openInAppBrowser(const std::string& url) { return open(url, true); }

void setBrowserLauncher(std::function<void(const std::string&, bool)> launcher) {
    launcherSlot() = std::move(launcher);
}
const std::string& lastOpenedAddress() { return lastSlot(); }

}  // namespace ostrel::utility
