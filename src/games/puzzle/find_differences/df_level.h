// One row of the Find Differences level table:
//   "DFC" + n + "_LVL_" + spot + "_spots_" + spot + "_spots_" + spot
// where a spot is x "_" y "_com_" w "_" h, in the photo frame's units
// (origin at the photo's centre, y up). Rows are content and may be edited
// by hand, so parsing reports why a row does not read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel::df {

struct Spot {
    Vec2 position;  // anchored position of the tap target
    Vec2 size;
};

struct LevelRow {
    std::string name;  // "DFC12": also the start of its photo files
    std::vector<Spot> spots;
};

struct RowResult {
    std::optional<LevelRow> row;
    std::string why;  // set when row is empty
};

// Splits and checks a row: the name must be "DFC" + expectedLevel, every
// spot four decimal numbers with a positive size, and exactly spotCount
// spots (the scene has that many targets on each photo).
RowResult parseLevelRow(const std::string& text, int expectedLevel, int spotCount = 3);

// A row in the table's grammar, numbers in their shortest decimal form
// ("-110", "12.5").
std::string writeLevelRow(const LevelRow& row);
std::string formatNumber(float v);

}  // namespace ostrel::df
