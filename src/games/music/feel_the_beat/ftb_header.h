// The header of Feel the beat's screens: a violet-to-pink band with a back
// button at the top left, a title and a subtitle under it.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace ostrel {

inline constexpr float kFtbHeaderHeight = 250;
// The title's height in the header, from its top.
inline constexpr float kFtbTitleY = -160;

GameObject* buildFtbHeader(GameObject* parent, const std::string& backName, std::function<void()> onBack,
                           const std::string& title, const std::string& subtitle);

}  // namespace ostrel
