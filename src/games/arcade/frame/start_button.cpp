/*
 * Puts a start button on an instructions panel in place of its "TapToStart" line, which is hidden
 * rather than removed.
 */
#include "games/arcade/frame/start_button.h"

#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::arcade {

GameObject* addStartButton(GameObject* pregame, const std::string& name, std::function<void()> onClick) {
    if (!pregame) return nullptr;
    Vec2 at{0, -900};
    for (auto& child : pregame->children())
        if (child->name() == "TapToStart") {
            // The line's position is reused under the anchor set below, so the two coincide only
            // if the line has that anchor too. Without a line, {0, -900} stands.
            if (auto* r = ui::rectOf(child.get())) at = r->anchoredPosition;
            child->setActive(false);
        }
    GameObject* button = ui::makeButton(pregame, name, l10n::translate("Arcade_Start"), std::move(onClick),
                                        ui::ButtonStyle::Primary, {360, 110});
    ui::rectOf(button)->setAnchor({0.5f, 1}).setPosition(at);
    return button;
}

}  // namespace ostrel::arcade
