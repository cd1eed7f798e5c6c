// What the script runner needs of the UI. Canvas points are canvas units
// from the top left, y down.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ostrel::ui {

// Centre of the object on the screen: its rectangle under a canvas, or its
// sprite (or position) in the world through the main camera.
std::optional<Vec2> screenCenterOf(GameObject* o);
// The topmost raycast target a tap at the point would hit (respecting
// groups, masks and rotation), or a world object with a pointer handler.
// A tap "hits" an object when this returns it or one of its descendants.
GameObject* hitTest(Vec2 canvasPoint);
// Scrolls every scroll view around the object so that it is in view.
bool scrollIntoView(GameObject* o);
// The text of its Text (or its first shown Text child), markup removed.
std::optional<std::string> shownText(GameObject* o);
// Shown texts whose laid-out text is larger than their box.
std::vector<GameObject*> overflowingTexts();
// Puts text into a text input as if typed; false when o is none.
bool typeInto(GameObject* o, const std::string& text);
// Picks option k of a drop-down; false when o is none or has no option k.
bool chooseOption(GameObject* o, int k);

}  // namespace ostrel::ui
