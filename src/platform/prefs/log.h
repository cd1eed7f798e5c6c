#pragma once
// The store's own log line. Everything the store has to say goes through
// prefs::log, so routing it into the engine's log later is a one-line change.
#include <functional>
#include <string>

namespace ostrel::prefs {

using LogSink = std::function<void(const std::string&)>;

// Replaces where log lines go; an empty sink restores the default (stderr).
void setLogSink(LogSink sink);
void log(const std::string& line);

}  // namespace ostrel::prefs
