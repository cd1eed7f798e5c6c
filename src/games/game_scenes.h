// The scenes of every game folder ("GM" + number), registered with Scenes.
// The definition is generated at configure time from the folders'
// ostrel_add_game calls (src/games/CMakeLists.txt).
#pragma once

namespace ostrel {

void addGameScenes();

}  // namespace ostrel
