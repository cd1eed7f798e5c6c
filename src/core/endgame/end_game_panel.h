// The end-of-game panel that score games put in their scene: the score and
// best lines, three stars, the daily-mission badge, the host picture, the
// leaderboard and achievements buttons, and the replay and home buttons.
//
//   GameObject* over = buildEndGamePanel(canvas, "_YouWin", [this] { ClickReplay(); }, "ClickReplay()");
//   ...
//   over->get<EndGame>()->showTheOver(theScore);
//   over->setActive(true);
#pragma once
#include <functional>
#include <string>

namespace ostrel {

class GameObject;

// Builds the panel under parent (a canvas or a full-screen element) and
// returns it hidden, with EndGame on it. onReplay null reloads the scene.
// The replay button is named replayName (the game's own replay operation
// when it has one); the home button is "toHome()".
GameObject* buildEndGamePanel(GameObject* parent, const std::string& objectName,
                              std::function<void()> onReplay, const std::string& replayName = "replay()");

}  // namespace ostrel
