// The connection-error dialogs of the level games: an alert with "Try
// again" (button 0) and a way out (button 1). Each game keeps its own
// texts in its folder; the controller's ErrorWhenDownload(button) takes the
// answer.
//
//   const puzzle::ErrorDialogText kConnectionError{"Connection error", "...", "Try again", "Quit"};
//   puzzle::showConnectionError(kConnectionError,
//                               [self](int b) { if (self) self->ErrorWhenDownload(b); });
#pragma once
#include <functional>
#include <string>

namespace ostrel::puzzle {

struct ErrorDialogText {
    std::string title, message, retry, leave;
};

// A level row of the game's table that does not read.
extern const ErrorDialogText kLevelRowError;

void showConnectionError(const ErrorDialogText& text, std::function<void(int button)> answer);

// What button 1 does in every game: back to the home scene.
void leaveForHome();

}  // namespace ostrel::puzzle
