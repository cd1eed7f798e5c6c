// The hand-written files a designer edits: Tricky Quest's levels and
// Guardian's obstacle-group templates. A file is either read or refused
// with the line and what is wrong, never both and never neither.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiet_log.h"
#include "games/arcade/guardian/gda_template.h"
#include "games/puzzle/tricky_quest/tq_format.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        auto level = tricky::parseLevel(text, "fuzz");
        if (level.level.has_value() == !level.error.empty()) std::abort();
    } else {
        auto group = guardian::parseGroupTemplate(text, "fuzz");
        if (group.group.has_value() == !group.error.empty()) std::abort();
    }
    return 0;
}
