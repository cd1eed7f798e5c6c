// Builds the scene "GM29" (Double Play, landscape) and wires what a scene sets.
#pragma once

namespace ostrel {

void buildDoublePlayScene();

}  // namespace ostrel
