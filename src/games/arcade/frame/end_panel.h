// The end-of-game panel of the arcade games: the shared panel of the score
// games, built under an overlay canvas of the game's scene.
#pragma once
#include <functional>
#include <string>

#include "core/endgame/end_game.h"
#include "core/endgame/end_game_panel.h"

namespace ostrel::arcade {

// A canvas over everything else ("EndCanvas") holding the hidden panel
// `panelName`, whose replay button, named replayName, calls onReplay.
GameObject* makeEndPanel(const std::string& panelName, std::function<void()> onReplay,
                         const std::string& replayName = "ClickReplay()");

}  // namespace ostrel::arcade
