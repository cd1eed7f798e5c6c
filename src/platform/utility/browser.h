// Opening web addresses: the system browser (xdg-open on the desktop) and
// the in-app browser. Only http and https addresses are ever opened; anything
// else is refused and logged.
#pragma once
#include <functional>
#include <string>

namespace ostrel::utility {

bool isWebAddress(const std::string& url);  // http:// or https:// with a host
bool openInSystemBrowser(const std::string& url);
bool openInAppBrowser(const std::string& url);

// Reaps system-browser launchers that have ended (call it now and then, for
// example once a frame); one that failed is noted in one line of the log.
void reapBrowserLaunchers();
// Replaces the program launch (headless runs and tests record instead).
// The launcher gets the address and whether the in-app browser was asked.
void setBrowserLauncher(std::function<void(const std::string& url, bool inApp)> launcher);
const std::string& lastOpenedAddress();

}  // namespace ostrel::utility
