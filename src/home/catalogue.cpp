/*
 * Sorts game numbers into category screens with a fixed table and offers only what has a scene in
 * the build. playableGames runs the catalogue numbers through categoryOf, the name table and
 * Scenes::exists, while the extra Online and Multi screens pass the same scene test from short
 * local lists.
 */
#include "home/catalogue.h"

#include "core/save/temp_save.h"
#include "platform/engine/scene.h"

namespace ostrel::home {

Category categoryOf(int gameId) {
    switch (gameId) {
        case 0: case 2: case 5: case 7: case 8: case 9: case 11: case 13: case 15: case 17:
        case 19: case 21: case 22: case 28: case 32: case 33: case 37:
            return Casual;
        case 18: case 23: case 24: case 25: case 26: case 27: case 31: case 34: case 36:
            return Goodies;
        case 20:
            return Online;
        case 1: case 4: case 10: case 16: case 29: case 30: case 35: case 38:
            return Multi;
    }
    // Numbers absent from the table, such as 3, 6, 12 and 14, end here and so match none of the
    // four screens.
    return NoCategory;
}

std::vector<int> playableGames(Category c) {
    std::vector<int> out;
    // A game named "Deleted" stays out even when its scene still exists.
    for (int n = 0; n < tempSave::kGameCount; ++n)
        if (categoryOf(n) == c && tempSave::listGameNames[n] != "Deleted" && Scenes::exists("GM" + std::to_string(n)))
            out.push_back(n);
    return out;
}

std::vector<SceneLink> onlineScenes() {
    std::vector<SceneLink> out;
    for (const SceneLink& l : {SceneLink{"Voting", "Home_Voting", "Home_Voting_Sub"},
                               SceneLink{"Gallery", "Home_Gallery", "Home_Gallery_Sub"}})
        if (Scenes::exists(l.scene)) out.push_back(l);
    return out;
}

std::vector<SceneLink> multiScenes() {
    std::vector<SceneLink> out;
    for (const SceneLink& l : {SceneLink{"SongDuel", "Home_SongDuel", "Home_SongDuel_Sub"}})
        if (Scenes::exists(l.scene)) out.push_back(l);
    return out;
}

const char* categoryTerm(int c) {
    static const char* terms[] = {"Category_Casual", "Category_Goodies", "Category_Online", "Category_Multi",
                                  "Category_Vibe"};
    // NoCategory (-1) gives an empty term instead of reading before the array.
    return c >= 0 && c < 5 ? terms[c] : "";
}

}  // namespace ostrel::home
