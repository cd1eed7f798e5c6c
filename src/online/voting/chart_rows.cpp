/*
 * Converts database children to id and rating pairs in the order received, so the query's sorting
 * is kept.
 */
#include "online/voting/chart_rows.h"

#include "online/voting/vote_upload.h"
#include "platform/engine/log.h"

namespace ostrel::voting {

std::vector<ChartRow> chartRows(const std::vector<rtdb::Child>& children, int listLength) {
    std::vector<ChartRow> rows;
    for (const auto& [key, value] : children) {
        auto id = decimalInteger(key);
        auto rating = decimalInteger(value);
        // Ids are line numbers from 0: a list of 50 entries accepts keys 0 to 49.
        if (!id || !rating || *id < 0 || *id >= listLength) {
            log::warn("chart: child '" + key + "' = " + net::briefJson(value) + " skipped");
            continue;
        }
        rows.push_back({*id, *rating});
    }
    return rows;
}

}  // namespace ostrel::voting
