// Builds the scene "GM20", Feel the beat: the song list, the download panel
// and the play screen with its ship, miss line and note pool.
#pragma once

namespace ostrel {

inline constexpr int kFeelTheBeatPoolSize = 24;
void buildFeelTheBeatScene();

}  // namespace ostrel
