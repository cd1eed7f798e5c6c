/*
 * Turns one line of the level table into a photo name and a list of covers, or into a reason for
 * refusing it. The text is cut from the outermost marker inwards, and the first fault ends the
 * parse, so callers get a complete row or none. For example,
 * "nt3.jpg_PZZ_2_INF_10_40_RECT_120_130" puts a 120 by 130 cover for member 2 at (10, 40).
 */
#include "games/puzzle/name_tag/ntg_level.h"

#include <cmath>

#include "games/puzzle/frame/level_table.h"

namespace ostrel::ntg {

RowResult parseStageRow(const std::string& text, int maxCovers) {
    auto halves = puzzle::splitLiteral(text, "_PZZ_");
    if (halves.size() != 2 || halves[0].empty()) return {std::nullopt, "a row is a photo, \"_PZZ_\" and covers"};
    StageRow row;
    row.photo = halves[0];
    bool seen[7] = {};
    for (const std::string& part : puzzle::splitLiteral(halves[1], "_COVER_")) {
        auto info = puzzle::splitLiteral(part, "_INF_");
        if (info.size() != 2) return {std::nullopt, "a cover is a code, \"_INF_\" and its rectangle"};
        auto rect = puzzle::splitLiteral(info[1], "_RECT_");
        if (rect.size() != 2) return {std::nullopt, "a cover's rectangle is x_y \"_RECT_\" w_h"};
        // The plain "_" is split last because the longer markers contain it too.
        auto pos = puzzle::splitLiteral(rect[0], "_"), size = puzzle::splitLiteral(rect[1], "_");
        if (pos.size() != 2 || size.size() != 2) return {std::nullopt, "two numbers for a position and a size"};
        auto code = puzzle::parseDecimal(info[0]);
        auto x = puzzle::parseDecimal(pos[0]), y = puzzle::parseDecimal(pos[1]);
        auto w = puzzle::parseDecimal(size[0]), h = puzzle::parseDecimal(size[1]);
        if (!code || !x || !y || !w || !h) return {std::nullopt, "a number does not read"};
        if (!puzzle::withinRow(*x) || !puzzle::withinRow(*y) || !puzzle::withinRow(*w) || !puzzle::withinRow(*h))
            return {std::nullopt, "a cover lies far off any photo"};
        // The floor test refuses a code such as 2.5, which the int conversion below would quietly
        // turn into 2. The range test keeps the index into seen within its seven slots.
        if (*code < 0 || *code > 6 || *code != std::floor(*code)) return {std::nullopt, "member codes are 0 to 6, each once"};
        const int m = int(*code);
        if (seen[m]) return {std::nullopt, "member codes are 0 to 6, each once"};
        if (*w <= 0 || *h <= 0) return {std::nullopt, "a cover has no size"};
        seen[m] = true;
        row.covers.push_back({m, {float(*x), float(*y)}, {float(*w), float(*h)}});
    }
    if (int(row.covers.size()) > maxCovers) return {std::nullopt, "more covers than the scene has"};
    return {row, {}};
}

}  // namespace ostrel::ntg
