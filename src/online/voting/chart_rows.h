// The rows of a chart as the ordered query returns them (lowest rating
// first). A child whose key or value is not a decimal integer, or whose key
// names no entry of the field's list, is left out (and logged) so the rest
// can still be shown.
#pragma once
#include <vector>

#include "platform/rtdb/rtdb.h"

namespace ostrel::voting {

struct ChartRow {
    int id = 0;
    int rating = 0;
    bool operator==(const ChartRow&) const = default;
};

std::vector<ChartRow> chartRows(const std::vector<rtdb::Child>& children, int listLength);

}  // namespace ostrel::voting
