/*
 * Cuts level IDs and photo IDs into their parts and fills the level list and the roster. memberOf
 * and load both fold names to lower case, so a photo's member can be compared with a roster entry
 * directly.
 */
#include "games/puzzle/face_mashup/ff_lib.h"

#include <algorithm>
#include <cctype>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/frame/level_table.h"

namespace ostrel {

// With no "_" in the ID, find gives npos and substr returns the whole ID.
std::string FF_Lib::GetTheNameByTheID(const std::string& theID) { return theID.substr(0, theID.find('_')); }

std::string FF_Lib::memberOf(const std::string& photoID) {
    std::string name = MyUtils::RemoveNumbers(GetTheNameByTheID(photoID));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::optional<FF_Lib::LevelIDs> FF_Lib::split(const std::string& levelID) {
    auto parts = puzzle::splitLiteral(levelID, "-");
    // "a-b-c" gives three parts and is refused, so a photo ID cannot hold "-" itself.
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return std::nullopt;
    return LevelIDs{parts[0], parts[1]};
}

void FF_Lib::load() {
    levels = puzzle::readLevelRows("puzzle/face_mashup");
    mems.clear();
    for (const std::string& m : tempSave::members) {
        std::string lower = m;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        mems.push_back(lower);
    }
}

}  // namespace ostrel
