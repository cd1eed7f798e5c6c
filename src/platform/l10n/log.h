#pragma once
// The localization's own log line; every message of the module goes through
// l10n::log, so routing it into the engine's log later is a one-line change.
#include <functional>
#include <string>

namespace ostrel::l10n {

using LogSink = std::function<void(const std::string&)>;

// Replaces where log lines go; an empty sink restores the default (stderr).
void setLogSink(LogSink sink);
void log(const std::string& line);

}  // namespace ostrel::l10n
