// The level label of a level game: "5 / 47" while four stages are done,
// refreshed whenever its object becomes active.
#pragma once
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class LVLDisplay : public Behaviour<LVLDisplay, "LVLDisplay"> {
public:
    std::string theProgressKey;  // the game's progress key
    std::string totalLevel;      // the number of levels as shown
    Ref<ui::Text> label;         // default: the text on this object

    void onEnable() override;
    // Writes the label now (the builder calls it once the fields are set).
    void ShowLevel();

    template <class F>
    void fields(F& f) {
        f.refs(label);
    }
};

}  // namespace ostrel
