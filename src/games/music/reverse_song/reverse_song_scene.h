// Builds the scene "GM16" (Reverse Song) and wires what a scene sets.
#pragma once

namespace ostrel {

void buildReverseSongScene();

}  // namespace ostrel
