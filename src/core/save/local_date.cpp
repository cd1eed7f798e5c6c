/*
 * Breaks a wall-clock moment into local calendar fields and prints them, so the day changes at the
 * device's local midnight.
 */
#include "core/save/local_date.h"

#include <ctime>

namespace ostrel::localdate {
namespace {
std::string format(WallClock::TimePoint t, const char* fmt) {
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    // The longest text used, as in "20201015 09:05:07", needs 17 characters and the terminator.
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, fmt, &local);
    return std::string(buf, n);
}
}  // namespace

std::string dayString(WallClock::TimePoint t) { return format(t, "%Y%m%d"); }
std::string momentString(WallClock::TimePoint t) { return format(t, "%Y%m%d %H:%M:%S"); }

}  // namespace ostrel::localdate
