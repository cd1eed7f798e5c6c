#include "games/music/feel_the_beat/ftb_timing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ostrel::ftb {

bool parseTimingLine(std::string_view line, float& seconds) {
    int digits = 0, dots = 0;
    for (char c : line) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++dots;
        else
            return false;
    }
    if (digits == 0 || dots > 1) return false;
    // from_chars does not read a leading '.'; the digits before it may be absent.
    std::string text = line.front() == '.' ? "0" + std::string(line) : std::string(line);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when a digit before the point is
        // not 0, else too small to matter.
        std::string_view whole = std::string_view(text).substr(0, text.find('.'));
        v = whole.find_first_not_of('0') != std::string_view::npos ? kMaxTimingSeconds : 0.0;
    } else if (ec != std::errc() || !std::isfinite(v)) {
        return false;
    }
    // A time beyond any song is held at the limit, so every later use of it
    // (a float, a rounded long) stays finite.
    seconds = static_cast<float>(std::min(v, kMaxTimingSeconds));
    return true;
}

std::vector<float> parseTimingText(std::string_view text) {
    std::vector<float> out;
    // A byte-order mark (editors on some systems write one) is no part of the first line.
    size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < text.size()) {
        size_t end = text.find_first_of("\r\n", i);
        std::string_view line = text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        float t = 0;
        if (!parseTimingLine(line, t)) t = 0;
        out.push_back(t);
        if (end == std::string_view::npos) break;
        i = end + 1;
        if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
    }
    return out;
}

bool readableAsText(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (more < 0 || i + more >= s.size() + (more == 0)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += more + 1;
    }
    return true;
}

std::string DisplayTimeInMinuteAndSecond(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    long total = std::lround(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", total / 60, total % 60);
    return buf;
}

}  // namespace ostrel::ftb
