// The scene "GM19": camera, the bow with its two looks and the arrow, the
// target on its container with the five paths, the miss area above the
// view, the hit effect and the panels, with every reference a scene sets.
#pragma once

namespace ostrel {

void buildCupidScene();

}  // namespace ostrel
