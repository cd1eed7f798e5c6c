#include "games/puzzle/find_differences/df_level.h"

#include <cmath>
#include <cstdio>

#include "games/puzzle/frame/level_table.h"

namespace ostrel::df {
namespace {
const std::string kLevel = "_LVL_", kSpots = "_spots_", kCom = "_com_", kNumbers = "_";

bool pair(const std::string& text, Vec2& out) {
    auto parts = puzzle::splitLiteral(text, kNumbers);
    if (parts.size() != 2) return false;
    auto a = puzzle::parseDecimal(parts[0]), b = puzzle::parseDecimal(parts[1]);
    if (!a || !b) return false;
    // Photo frames are a few hundred units across; a number far beyond that
    // (or beyond a float) places nothing.
    if (!puzzle::withinRow(*a) || !puzzle::withinRow(*b)) return false;
    out = {float(*a), float(*b)};
    return true;
}
}  // namespace

RowResult parseLevelRow(const std::string& text, int expectedLevel, int spotCount) {
    RowResult r;
    auto halves = puzzle::splitLiteral(text, kLevel);
    if (halves.size() != 2) {
        r.why = "expected one \"_LVL_\"";
        return r;
    }
    LevelRow row;
    row.name = halves[0];
    if (row.name != "DFC" + std::to_string(expectedLevel)) {
        r.why = "name \"" + row.name + "\" is not DFC" + std::to_string(expectedLevel);
        return r;
    }
    auto spots = puzzle::splitLiteral(halves[1], kSpots);
    if (int(spots.size()) != spotCount) {
        r.why = std::to_string(spots.size()) + " spots, not " + std::to_string(spotCount);
        return r;
    }
    for (std::size_t k = 0; k < spots.size(); ++k) {
        auto parts = puzzle::splitLiteral(spots[k], kCom);
        Spot s;
        if (parts.size() != 2 || !pair(parts[0], s.position) || !pair(parts[1], s.size)) {
            r.why = "spot " + std::to_string(k) + " \"" + spots[k] + "\" is not x_y_com_w_h";
            return r;
        }
        // A spot under a unit across is nothing to tap, and its size would be
        // written back as 0 (numbers keep thousandths).
        if (s.size.x < 1 || s.size.y < 1) {
            r.why = "spot " + std::to_string(k) + " is less than a unit across";
            return r;
        }
        row.spots.push_back(s);
    }
    r.row = std::move(row);
    return r;
}

std::string formatNumber(float v) {
    if (v == std::round(v)) return std::to_string(long(std::lround(v)));
    // Thousandths at most and never an exponent ("5e-22" would not read back).
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    std::string text = buf;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string writeLevelRow(const LevelRow& row) {
    std::string out = row.name + kLevel;
    for (std::size_t k = 0; k < row.spots.size(); ++k) {
        const Spot& s = row.spots[k];
        if (k) out += kSpots;
        out += formatNumber(s.position.x) + kNumbers + formatNumber(s.position.y) + kCom + formatNumber(s.size.x) +
               kNumbers + formatNumber(s.size.y);
    }
    return out;
}

}  // namespace ostrel::df
