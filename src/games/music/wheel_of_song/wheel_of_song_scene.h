// Builds the scene "GM10" (Wheel Of Song) and wires what a scene sets.
#pragma once

namespace ostrel {

void buildWheelOfSongScene();

}  // namespace ostrel
