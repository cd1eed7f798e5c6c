/*
 * Gives each panel state a fixed text through a switch with no default, so a value outside the
 * enumerators drops past it and yields "?".
 */
#include "games/puzzle/frame/level_state.h"

namespace ostrel::puzzle {

const char* nameOf(LevelState s) {
    switch (s) {
        case LevelState::Hidden: return "Hidden";
        case LevelState::Pregame: return "Pregame";
        case LevelState::Loading: return "Loading";
        case LevelState::Playing: return "Playing";
        case LevelState::Solved: return "Solved";
        case LevelState::NoMoreLevel: return "NoMoreLevel";
        case LevelState::WaitingForLives: return "WaitingForLives";
    }
    return "?";
}

}  // namespace ostrel::puzzle
