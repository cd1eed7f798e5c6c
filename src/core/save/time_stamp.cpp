/*
 * Converts moments to and from stored text: toText prints what pack returns, and fromText
 * validates the digits before handing them to unpack.
 */
#include "core/save/time_stamp.h"

#include <charconv>

namespace ostrel::timestamp {
namespace {
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr int64_t kEpochTicks = 621355968000000000LL;
constexpr uint64_t kLocalFlag = 1ULL << 63;
constexpr uint64_t kTickMask = (1ULL << 62) - 1;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
}  // namespace

int64_t pack(WallClock::TimePoint t) {
    // Anything finer than 100 nanoseconds is lost here. The Unix epoch itself gives exactly
    // kEpochTicks.
    int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kEpochTicks;
    uint64_t bits = (static_cast<uint64_t>(ticks) & kTickMask) | kLocalFlag;
    return static_cast<int64_t>(bits);
}

WallClock::TimePoint unpack(int64_t packed) {
    // The mask clears both top bits, so the local mark does not affect the moment.
    int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & kTickMask);
    return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(Ticks(ticks - kEpochTicks)));
}

std::string toText(WallClock::TimePoint t) { return std::to_string(pack(t)); }

std::optional<WallClock::TimePoint> fromText(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed: "12x" is refused, as is a number too large for 64 bits.
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return unpack(v);
}

}  // namespace ostrel::timestamp
