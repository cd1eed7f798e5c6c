// For games that start on a control of their instructions panel rather than
// on the first tap anywhere: a start button in place of the "tap to start"
// line of makePregamePanel.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace ostrel::arcade {

// The button, named `name` (the operation it calls), under `pregame`.
GameObject* addStartButton(GameObject* pregame, const std::string& name, std::function<void()> onClick);

}  // namespace ostrel::arcade
