// Builds the scene "GM30" (the song carousel, under catalogue number 30)
// and wires what a scene sets.
#pragma once

namespace ostrel {

void buildSongCarouselScene();

}  // namespace ostrel
