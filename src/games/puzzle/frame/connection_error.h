// The connection-error dialogs of the level games: an alert with "Try
// again" (button 0) and a way out (button 1). Each game passes its own
// texts; the controller's ErrorWhenDownload(button) takes the answer.
//
//   puzzle::showConnectionError(puzzle::kDifferencesError,
//                               [self](int b) { if (self) self->ErrorWhenDownload(b); });
#pragma once
#include <functional>
#include <string>

namespace ostrel::puzzle {

struct ErrorDialogText {
    std::string title, message, retry, leave;
};

// Find Differences and Name Tag.
extern const ErrorDialogText kDifferencesError;
extern const ErrorDialogText kNameTagError;
extern const ErrorDialogText kEyesNoseLipsError;
extern const ErrorDialogText kFaceMashupError;
extern const ErrorDialogText kMemoriesError;
extern const ErrorDialogText kMVScenesError;
// A level row of the game's table that does not read.
extern const ErrorDialogText kLevelRowError;

void showConnectionError(const ErrorDialogText& text, std::function<void(int button)> answer);

// What button 1 does in every game: back to the home scene.
void leaveForHome();

}  // namespace ostrel::puzzle
