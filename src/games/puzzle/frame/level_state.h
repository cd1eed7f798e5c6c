// The panel states a level game goes through, for its controller's
// `currentState` (published with nameOf).
#pragma once

namespace ostrel::puzzle {

enum class LevelState { Hidden, Pregame, Loading, Playing, Solved, NoMoreLevel, WaitingForLives };

const char* nameOf(LevelState s);

}  // namespace ostrel::puzzle
