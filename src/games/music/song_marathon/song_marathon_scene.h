#pragma once

namespace ostrel {

// Song Marathon's scene: the match controller, the two players' halves
// (the top one turned to face the player at that end), the turn panel, the
// song and birthday displays and the winner's panel.
void buildSongMarathonScene();

}  // namespace ostrel
