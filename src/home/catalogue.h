// Which category screen shows which game, and the catalogue games that can
// be played in this build (their scene exists).
#pragma once
#include <string>
#include <vector>

namespace ostrel::home {

enum Category { Casual = 0, Goodies = 1, Online = 2, Multi = 3, NoCategory = -1 };

// Arcade games are Casual; photo and word puzzles Goodies; games that live
// on downloads Online; the song quizzes and two-player games Multi.
Category categoryOf(int gameId);
// The games of a category whose scene "GM" + N exists, in catalogue order.
std::vector<int> playableGames(Category c);
// Scenes other than games opened from the Online screen, when they exist.
struct SceneLink {
    std::string scene;
    std::string term;     // the button's title
    std::string subTerm;  // a line under it
};
std::vector<SceneLink> onlineScenes();
// Two-player scenes other than catalogue games, opened from the Multi screen.
std::vector<SceneLink> multiScenes();
// The translation terms of the category titles.
const char* categoryTerm(int c);

}  // namespace ostrel::home
