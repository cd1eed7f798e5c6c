/*
 * Counts errors and passes messages to one replaceable sink, writing to stderr while none is set.
 * Sink and counter are shared by the whole program.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace ostrel::log {
namespace {
std::function<void(Level, const std::string&)> g_sink;
int g_errors = 0;

void emit(Level level, const std::string& msg) {
    // Counted before the sink is chosen, so errorCount() also works with a custom sink.
    if (level == Level::Error) ++g_errors;
    if (g_sink) {
        g_sink(level, msg);
        return;
    }
    // Indexed by the value of Level, so the order must match the enum.
    static const char* names[] = {"debug", "info", "warn", "error"};
    std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], msg.c_str());
}
}  // namespace

void debug([[maybe_unused]] const std::string& msg) {
#ifndef NDEBUG
    emit(Level::Debug, msg);
#endif
}
void info(const std::string& msg) { emit(Level::Info, msg); }
void warn(const std::string& msg) { emit(Level::Warn, msg); }
void error(const std::string& msg) { emit(Level::Error, msg); }
void setSink(std::function<void(Level, const std::string&)> sink) { g_sink = std::move(sink); }
int errorCount() { return g_errors; }
void resetErrorCount() { g_errors = 0; }

}  // namespace ostrel::log
