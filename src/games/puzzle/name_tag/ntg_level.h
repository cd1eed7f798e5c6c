// One stage of Name Tag: "nt" + n + ".jpg", "_PZZ_", then covers joined by
// "_COVER_", each the member code, "_INF_", x "_" y, "_RECT_", w "_" h in
// the group photo's units (origin at its centre, y up).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel::ntg {

inline constexpr int kStageCount = 21;
inline constexpr float kPhotoWidth = 720, kPhotoHeight = 480;  // the group photo's frame

struct Cover {
    int member = 0;  // roster index under the cover
    Vec2 position, size;
};

struct StageRow {
    std::string photo;  // "nt3.jpg"
    std::vector<Cover> covers;
};

struct RowResult {
    std::optional<StageRow> row;
    std::string why;
};

// Codes 0..6, distinct within the row, positive sizes, at most maxCovers.
RowResult parseStageRow(const std::string& text, int maxCovers);

}  // namespace ostrel::ntg
