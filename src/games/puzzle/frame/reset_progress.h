// The reset-progress dialog: "YES" (button 0) clears the progress key and,
// for most games, loads the scene again. Only the progress key is cleared;
// coins, lives, bought solutions and cached photos stay.
//
//   void XXControl::ProgressToReset() {
//       puzzle::askToReset([self](int b) { if (self) self->ConfirmReplay(b); });
//   }
//   void XXControl::ConfirmReplay(int b) { if (b == 0) puzzle::resetAndReload(progress); }
#pragma once
#include <functional>
#include <string>

#include "games/puzzle/frame/level_progress.h"

namespace ostrel::puzzle {

extern const std::string kResetTitle;        // "RESET PROGRESS?"
extern const std::string kResetMessage;

// A game with another title passes its own.
void askToReset(std::function<void(int button)> answer, const std::string& title = kResetTitle);
// Progress 0, stored.
void resetProgress(const LevelProgress& progress);
// Progress 0, then the scene loads again from its start.
void resetAndReload(const LevelProgress& progress);

}  // namespace ostrel::puzzle
