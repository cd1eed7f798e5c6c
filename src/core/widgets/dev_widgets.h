// A developer scene, "DevWidgets", with the wallet, the lives bar, the
// countdown, the score combo, the level label and a remote photo working
// together. Not reachable from the player's screens.
#pragma once

namespace ostrel {

void buildDevWidgets();

}  // namespace ostrel
