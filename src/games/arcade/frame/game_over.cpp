/*
 * Passes the score to the panel's EndGame component and reports whether there was one to take it.
 */
#include "games/arcade/frame/game_over.h"

#include "games/arcade/frame/end_panel.h"

namespace ostrel::arcade {

bool showTheOver(GameObject* endPanel, int score) {
    if (!endPanel) return false;
    auto* eg = endPanel->get<EndGame>();
    if (!eg) return false;
    eg->showTheOver(score);
    return true;
}

}  // namespace ostrel::arcade
