// Builds the scene "GM38" (Song Challenges) and wires what a scene sets.
#pragma once

namespace ostrel {

void buildSongChallengesScene();

}  // namespace ostrel
