// The Face mash up level list: one level ID a line, two photo IDs joined by
// "-" ("faye_2-coen_2"). A photo ID begins with its member's name, the text
// before its first "_" with any digits left out ("faye2_4" is Faye's). The
// blend is the level ID + ".jpg" and each source photo its photo ID + ".jpg"
// in the bucket folder "FaceMashup".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace ostrel {

class FF_Lib : public Behaviour<FF_Lib, "FF_Lib"> {
public:
    int totalLevel = 106;             // the level count of the progress check
    std::vector<std::string> levels;  // line n for level n (the packaged note file)
    std::vector<std::string> mems;    // the roster in lower case, in the lists' order

    // The part of a photo ID before its first "_".
    static std::string GetTheNameByTheID(const std::string& theID);
    // The member a photo ID names: its name part without digits, in lower case.
    static std::string memberOf(const std::string& photoID);

    struct LevelIDs {
        std::string photo1, photo2;
    };
    // Level ID -> its two photo IDs; empty when it is not "a-b".
    static std::optional<LevelIDs> split(const std::string& levelID);

    // The packaged note file "puzzle/face_mashup", the lower-case roster.
    void load();

    template <class F>
    void fields(F& f) {
        f.field("_TotalLevel", totalLevel);
    }
};

}  // namespace ostrel
