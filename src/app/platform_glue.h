// The app's one place of contact with the front-end modules (drawing, UI,
// input, sound, dialogs, adverts), so the runtime and the harness read as
// plain steps.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace ostrel {
class GameObject;
}

namespace ostrel::app::glue {

// The folder that holds the running program; null where the platform cannot tell.
std::optional<std::filesystem::path> programDir();

// Window or offscreen drawing, input, audio; the window keeps its size in
// the data folder.
bool initFrontEnd(bool headless, const std::filesystem::path& dataDir);
void shutdownFrontEnd();
// Desktop: pumps window events; false once the player closed the window.
bool pumpEvents();
void presentFrame();
bool saveScreenshot(const std::string& file);
// Headless: whether the coming frame's drawing is kept for a screenshot.
void setFrameRecording(bool on);

// Input as the harness gives it: canvas units from the top left.
void pointerDown(int finger, Vec2 p);
void pointerMove(int finger, Vec2 p);
void pointerUp(int finger, Vec2 p);
void backKey();
void tilt(Vec3 g);

// UI queries.
std::optional<Vec2> centerOf(GameObject* o);
GameObject* hitTest(Vec2 p);
bool scrollIntoView(GameObject* o);
std::optional<std::string> shownText(GameObject* o);
std::vector<GameObject*> overflowingTexts();
bool typeInto(GameObject* o, const std::string& text);
bool chooseOption(GameObject* o, int k);

// Alert dialogs.
std::optional<std::string> openDialogTitle();
bool pressDialogButton(int index);

// The stand-in advert service: "ready", "none" or "skip".
bool setAdverts(const std::string& mode);

}  // namespace ostrel::app::glue
