/*
 * Asks for a reset through a two-button dialog and leaves the clearing to the caller's answer
 * callback, which picks a reset with or without a scene reload.
 */
#include "games/puzzle/frame/reset_progress.h"

#include "core/save/my_utils.h"
#include "platform/utility/dialogs.h"

namespace ostrel::puzzle {

const std::string kResetTitle = "RESET PROGRESS?";
const std::string kResetMessage = "Are you sure you want to reset your progress and play from beginning?";

void askToReset(std::function<void(int)> answer, const std::string& title) {
    utility::Dialogs::show(title, kResetMessage, {"YES", "NO"}, std::move(answer));
}

void resetProgress(const LevelProgress& progress) { progress.store(0); }

void resetAndReload(const LevelProgress& progress) {
    // Stored before the reload, so that a scene reading its progress at start finds 0.
    resetProgress(progress);
    MyUtils::replayScene();
}

}  // namespace ostrel::puzzle
