#include "core/widgets/lvl_display.h"

#include <algorithm>

#include "core/save/my_utils.h"

namespace ostrel {

void LVLDisplay::onEnable() { ShowLevel(); }

void LVLDisplay::ShowLevel() {
    if (!label) label = gameObject().get<ui::Text>();
    ui::Text* t = label.get();
    if (!t || theProgressKey.empty()) return;
    // A damaged negative progress reads as the first level, as the games do.
    t->text = std::to_string(std::max(0, MyUtils::getSaveInt(theProgressKey, 0)) + 1) + " / " + totalLevel;
}

}  // namespace ostrel
