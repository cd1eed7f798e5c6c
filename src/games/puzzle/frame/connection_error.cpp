/*
 * Shows a two-button error dialog and passes the pressed button's number to the caller's function.
 */
#include "games/puzzle/frame/connection_error.h"

#include "core/save/my_utils.h"
#include "platform/utility/dialogs.h"

namespace ostrel::puzzle {

const ErrorDialogText kLevelRowError{"Level error",
                                     "This level could not be read. Please update the game, then try again",
                                     "Try again", "Quit"};

void showConnectionError(const ErrorDialogText& text, std::function<void(int)> answer) {
    // Retry must stay first: LevelFlow::retryAfterError takes button 0 as retry and leaves on any
    // other.
    utility::Dialogs::show(text.title, text.message, {text.retry, text.leave}, std::move(answer));
}

void leaveForHome() { MyUtils::toHome(); }

}  // namespace ostrel::puzzle
