// Builds the scene "GM1" (Song Guess) and wires what a scene sets.
#pragma once

namespace ostrel {

void buildSongGuessScene();

}  // namespace ostrel
