#include "games/puzzle/frame/connection_error.h"

#include "core/save/my_utils.h"
#include "platform/utility/dialogs.h"

namespace ostrel::puzzle {

const ErrorDialogText kDifferencesError{
    "Connection error", "This game require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
const ErrorDialogText kNameTagError = kDifferencesError;
const ErrorDialogText kEyesNoseLipsError{"Connection Error", "Fail to load photo", "Try again", "Quit"};
const ErrorDialogText kFaceMashupError{"Cannot load the photo",
                                       "This game require internet connection. Please check it and try again!",
                                       "Try again", "Cancel"};
const ErrorDialogText kMemoriesError{"Connection Error",
                                     "Fail to load photo. Please make sure you have internet connection.",
                                     "Try again", "Quit"};
const ErrorDialogText kMVScenesError{
    "Connection error", "This level require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
const ErrorDialogText kLevelRowError{"Level error",
                                     "This level could not be read. Please update the game, then try again",
                                     "Try again", "Quit"};

void showConnectionError(const ErrorDialogText& text, std::function<void(int)> answer) {
    utility::Dialogs::show(text.title, text.message, {text.retry, text.leave}, std::move(answer));
}

void leaveForHome() { MyUtils::toHome(); }

}  // namespace ostrel::puzzle
