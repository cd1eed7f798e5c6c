// The level games' packaged lists read line by line: Face mash up's level
// IDs and Memories' stage descriptions (members named left to right).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quiet_log.h"
#include "games/puzzle/face_mashup/ff_lib.h"
#include "games/puzzle/memories/mm_lib.h"

using namespace ostrel;

namespace {
// Cuts the input into rows, runs each through FF_Lib's lookups, then parses all rows together as
// stages and builds the Memories library from them. A split without any photo ID, or a stage
// member outside the roster, aborts the run.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The loop still runs at start == size, so "a\n" gives "a" and "", and empty input gives one
    // empty row.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> roster{"Arin", "Bexley", "Coen", "Dario", "Elan", "Faye", "Juno"};
    const auto rows = lines(text);
    for (const std::string& row : rows) {
        (void)FF_Lib::memberOf(row);
        (void)FF_Lib::GetTheNameByTheID(row);
        if (auto ids = FF_Lib::split(row))
            if (ids->photo1.empty() && ids->photo2.empty()) std::abort();
    }
    auto stages = mm::parseStages(rows, roster);
    // Stage members are indexes into roster, here 0 to 6, checked before buildLib gets them.
    for (const auto& stage : stages)
        for (int m : stage)
            if (m < 0 || m >= int(roster.size())) std::abort();
    (void)mm::buildLib(stages, rows, roster);
    return 0;
}
