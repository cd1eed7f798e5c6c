// The Eyes, Noses, Lips level table. A window row is six fields split at
// "_": the photo ("pz" + number), x, y, w, h and the angle, in the 16:9
// photo frame's units (origin at its centre, y up), as "pz26_8_-90_70_80_348".
// The content file holds one level a line: the window row, a tab, the
// answer (a roster name) and, for the photo drawer, a tab and the part of
// the face the window shows.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel::enl {

inline constexpr int kLevelCount = 108;

struct WindowRow {
    std::string photo;  // "pz26": the sprite's name and the cache file's stem
    int photoNumber = 0;
    Vec2 position, size;
    float angle = 0;    // degrees, counter-clockwise
};

struct RowResult {
    std::optional<WindowRow> row;
    std::string why;  // set when row is empty
};

RowResult parseWindowRow(const std::string& text);
// "pz" + the number in plain decimal + ".jpg": the bucket's file name.
std::string photoFileName(const WindowRow& row);

struct Tables {
    std::vector<std::string> map, answers;
};
// The packaged table "puzzle/eyes_noses_lips": the first two columns.
Tables loadTables();

}  // namespace ostrel::enl
