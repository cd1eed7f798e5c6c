#include "core/widgets/lvl_display.h"

#include "core/save/my_utils.h"

namespace ostrel {

void LVLDisplay::onEnable() { ShowLevel(); }

void LVLDisplay::ShowLevel() {
    if (!label) label = gameObject().get<ui::Text>();
    ui::Text* t = label.get();
    if (!t || theProgressKey.empty()) return;
    t->text = std::to_string(MyUtils::getSaveInt(theProgressKey, 0) + 1) + " / " + totalLevel;
}

}  // namespace ostrel
