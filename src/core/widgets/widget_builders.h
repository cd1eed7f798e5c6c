// Builders of the shared gameplay widgets, in the app's look. Each creates
// the widget under `parent` (centred; place it with ui::rectOf(obj)) and
// returns the object that carries its component.
//
//   GameObject* timer = buildTimer(card, &gameObject());   // "onTimeUp" to us
//   timer->get<TimerControl>()->StartCountDown(30);
//   ScoreCombo* score = buildScoreCombo(card)->get<ScoreCombo>();
//   buildLevelDisplay(top, MyUtils::_PRKeyDifferences, "47");
//   buildCommonButton(panel, CommonAction::toHome, "Home");
//   buildRemotePhoto(card, "AutoLoadPhoto", {400, 400}, url);
#pragma once
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/theme.h"

namespace ostrel {

// A ring with the remaining seconds beside a shrinking bar: "TimerControl"
// with theScale, radialTimer and txtCount. `control` receives "onTimeUp".
GameObject* buildTimer(GameObject* parent, GameObject* control, Vec2 size = {600, 112});

// The score and the streak label: "ScoreCombo" with txtScore and txtCombo.
GameObject* buildScoreCombo(GameObject* parent, Vec2 size = {600, 96});

// The level label of a level game: "LVLDisplay".
GameObject* buildLevelDisplay(GameObject* parent, const std::string& progressKey, const std::string& totalLevel);

// A button bound to one of the common actions, named after the action and
// its argument ("toHome()", "toAScene(Vibe)"). `arg` is the scene name or
// the address; `receiver` gets "clickResume" for sendResumeTheMess.
enum class CommonAction { quitApp, toHome, replay, toAScene, toFacebook, toURL, URLByInappBrowser, sendResumeTheMess };
GameObject* buildCommonButton(GameObject* parent, CommonAction action, const std::string& label,
                              const std::string& arg = "", GameObject* receiver = nullptr,
                              ui::ButtonStyle style = ui::ButtonStyle::Primary, Vec2 size = {0, 0});

// A remote photo in a clipping frame with its loading and failure overlays
// (a tap on the failure overlay, "TapOnReload()", tries again); the photo
// covers the frame. Loads `url` when it is not empty. With a viewFullTarget
// a tap on the photo ("ClickCallViewFull()") sends it "ViewFullPhoto".
GameObject* buildRemotePhoto(GameObject* parent, const std::string& name, Vec2 size, const std::string& url,
                             GameObject* viewFullTarget = nullptr);

}  // namespace ostrel
