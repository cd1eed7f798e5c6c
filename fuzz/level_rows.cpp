// Level-table rows and the shared splitting and number reading; a row that
// reads must write back to a row that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiet_log.h"
#include "games/puzzle/eyes_noses_lips/enl_level.h"
#include "games/puzzle/find_differences/df_level.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/name_tag/ntg_level.h"
#include "games/puzzle/song_word/cw_level.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);
    const int level = data[0] % 50;
    (void)puzzle::parseDecimal(in);
    (void)puzzle::splitLiteral(in, "_spots_");
    // The other level games' rows: each is read or refused with a reason.
    auto readOrWhy = [](const auto& result) {
        if (result.row.has_value() == !result.why.empty()) std::abort();
    };
    readOrWhy(enl::parseWindowRow(in));
    readOrWhy(ntg::parseStageRow(in, 1 + data[0] % 3));
    readOrWhy(cw::parseRow(in));
    auto r = df::parseLevelRow(in, level, 1 + data[0] % 4);
    if (r.row) {
        auto again = df::parseLevelRow(df::writeLevelRow(*r.row), level, int(r.row->spots.size()));
        if (!again.row || again.row->spots.size() != r.row->spots.size()) std::abort();
    }
    return 0;
}
