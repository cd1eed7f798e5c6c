// Scene pieces of the level games, in the app's look. All of them go on one
// portrait canvas; the top bar stays in sight while the panels change.
//
//   GameObject* canvas = ui::makeCanvas("Canvas");
//   ui::makeBackground(canvas);
//   puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObject);
//   GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
//   GameObject* end = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", text, [c] { c->ProgressToReset(); });
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/ui/theme.h"

namespace ostrel {
class FlowerManager;
class LifeManager;
}

namespace ostrel::puzzle {

constexpr float kTopBarHeight = 124;  // canvas units from the top kept for the bar

struct LevelTopBar {
    GameObject* bar = nullptr;
    LifeManager* lives = nullptr;     // "LifeManager", sends "MakeResumeFromNoLife" to the control
    FlowerManager* wallet = nullptr;  // "FlowerManager"
};
// Lives on the left, coins on the right.
LevelTopBar makeTopBar(GameObject* canvas, GameObject* control);

// An empty panel filling the canvas below the top bar (hidden until shown).
GameObject* makeScreenPanel(GameObject* canvas, const std::string& name);

// The pre-game card: the game's title, a picture, how to play, the level
// caption (returned through levelCaption) and the start button named
// startName; a smaller reset button ("ProgressToReset()") under it.
GameObject* makeLevelPregame(GameObject* canvas, const std::string& name, const std::string& title,
                             const std::string& howTo, std::shared_ptr<render::Sprite> picture,
                             const std::string& startName, std::function<void()> onStart,
                             std::function<void()> onReset, GameObject** levelCaption = nullptr);

// Every level solved: a trophy card with the message, a button to play
// again from level 1 ("ProgressToReset()") and one home ("toHome()").
GameObject* makeNoMoreLevelPanel(GameObject* canvas, const std::string& name, const std::string& message,
                                 std::function<void()> onReset);

// A turning ring with "Loading..." under it, centred in parent.
GameObject* makeLoadingSign(GameObject* parent, const std::string& name, Vec2 size = {320, 200});

// A help button with its price beside a coin: "Help  40".
GameObject* makeHelpButton(GameObject* parent, const std::string& name, const std::string& label, int price,
                           std::function<void()> onClick, Vec2 size = {300, 96});

// A sprite by resource path; null when the resource is missing.
std::shared_ptr<render::Sprite> sprite(const std::string& path);

// The start panel every level game shows: its catalogue title and icon, the
// how-to text, "LoadANewLevel()" to play and "ProgressToReset()" to start
// again from level 1. Control is the game's controller with those two
// operations; the buttons do nothing once it is gone.
template <class Control>
GameObject* makeGamePregame(GameObject* canvas, Ref<Control> control, const std::string& title, int gameNumber,
                            const std::string& howTo, GameObject** levelCaption) {
    return makeLevelPregame(
        canvas, "_Pregame", title, howTo, sprite("Icons/game" + std::to_string(gameNumber)), "LoadANewLevel()",
        [control] {
            if (control) control->LoadANewLevel();
        },
        [control] {
            if (control) control->ProgressToReset();
        },
        levelCaption);
}

}  // namespace ostrel::puzzle
