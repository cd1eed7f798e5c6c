// Builds the scene GM25: the top bar, the level caption, the song disc
// with its lock, the board of slots and tiles, and the two helps.
#pragma once

namespace ostrel {

void buildSongWordScene();

}  // namespace ostrel
