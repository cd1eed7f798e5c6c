/*
 * Reads the puzzle's level table and turns the text of a window row into checked numbers.
 * loadTables keeps the rows as plain text; parseWindowRow reports a bad one through why, with row
 * left empty.
 */
#include "games/puzzle/eyes_noses_lips/enl_level.h"

#include <cmath>

#include "games/puzzle/frame/level_table.h"

namespace ostrel::enl {

RowResult parseWindowRow(const std::string& text) {
    auto f = puzzle::splitLiteral(text, "_");
    if (f.size() != 6) return {std::nullopt, "a window row has six fields"};
    if (f[0].size() < 3 || f[0].compare(0, 2, "pz") != 0) return {std::nullopt, "the photo is not \"pz\" + a number"};
    auto number = puzzle::parseDecimal(f[0].substr(2));
    if (!number || *number < 0 || !puzzle::withinRow(*number) || *number != std::floor(*number))
        return {std::nullopt, "the photo number does not read"};
    // Holds x, y, w, h and the angle, so "pz26_8_-90_70_80_348" gives 8, -90, 70, 80, 348.
    double v[5];
    for (int i = 0; i < 5; ++i) {
        auto n = puzzle::parseDecimal(f[size_t(i) + 1]);
        if (!n || !puzzle::withinRow(*n)) return {std::nullopt, "field " + std::to_string(i + 2) + " is not a number"};
        v[i] = *n;
    }
    if (v[2] <= 0 || v[3] <= 0) return {std::nullopt, "the window has no size"};
    WindowRow row;
    row.photo = f[0];
    row.photoNumber = int(*number);
    row.position = {float(v[0]), float(v[1])};
    row.size = {float(v[2]), float(v[3])};
    row.angle = float(v[4]);
    return {row, {}};
}

std::string photoFileName(const WindowRow& row) { return "pz" + std::to_string(row.photoNumber) + ".jpg"; }

Tables loadTables() {
    Tables t;
    for (const std::string& line : puzzle::readLevelRows("puzzle/eyes_noses_lips")) {
        auto cols = puzzle::splitLiteral(line, "\t");
        t.map.push_back(cols[0]);
        // A line without a tab still adds an empty answer, so map and answers keep the same length
        // and share their indices.
        t.answers.push_back(cols.size() > 1 ? cols[1] : std::string());
    }
    return t;
}

}  // namespace ostrel::enl
