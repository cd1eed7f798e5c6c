/*
 * Sends each localization log line to the installed sink, or to stderr with a prefix when the sink
 * is empty.
 */
#include "platform/l10n/log.h"

#include <cstdio>

namespace ostrel::l10n {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "[l10n] %s\n", line.c_str());
}

}  // namespace ostrel::l10n
