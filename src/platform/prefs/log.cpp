/*
 * Hands each line to the installed sink, or prints it to stderr with a prefix when none is set.
 */
#include "platform/prefs/log.h"

#include <cstdio>

namespace ostrel::prefs {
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
    std::fprintf(stderr, "[prefs] %s\n", line.c_str());
}

}  // namespace ostrel::prefs
