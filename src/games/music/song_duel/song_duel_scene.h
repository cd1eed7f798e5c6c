// Builds the scene "SongDuel" (the song duel, opened from the Multi screen)
// and wires what a scene sets.
#pragma once

namespace ostrel {

void buildSongDuelScene();

}  // namespace ostrel
