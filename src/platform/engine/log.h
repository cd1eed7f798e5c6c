// The development log. Everything the app notes goes through here so tests
// and the harness can watch for errors.
#pragma once
#include <functional>
#include <string>

namespace ostrel::log {

enum class Level { Debug, Info, Warn, Error };

void debug(const std::string& msg);  // silent in release builds
void info(const std::string& msg);
void warn(const std::string& msg);
void error(const std::string& msg);

// Replaces the default sink (stderr). Pass nullptr to restore it.
void setSink(std::function<void(Level, const std::string&)> sink);
// Number of errors logged since start or the last reset; the harness fails a
// script when an error such as a missing required receiver was logged.
int errorCount();
void resetErrorCount();

}  // namespace ostrel::log
