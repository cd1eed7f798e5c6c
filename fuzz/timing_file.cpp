// The rhythm game's timing file, as downloaded: text check, then one time a line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "quiet_log.h"
#include "games/music/feel_the_beat/ftb_timing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ostrel::ftb::readableAsText(text)) return 0;
    for (float t : ostrel::ftb::parseTimingText(text))
        if (!std::isfinite(t) || t < 0 || t > ostrel::ftb::kMaxTimingSeconds) std::abort();
    return 0;
}
