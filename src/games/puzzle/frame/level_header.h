// The row at the top of a level game's play panel: the level in a pill on
// the left ("Level 3", the text named textName), the question on the right
// and a home button ("ClickQuit()") in the corner.
//
//   main->lvlText = puzzle::makeLevelHeader(play, l10n::translate("CW_WhichSong"), [self] { ... });
#pragma once
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel::puzzle {

ui::Text* makeLevelHeader(GameObject* play, const std::string& question, std::function<void()> onHome,
                          const std::string& textName = "_LvlText");

}  // namespace ostrel::puzzle
