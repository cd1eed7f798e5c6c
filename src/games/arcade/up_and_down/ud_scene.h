// The scene "GM15": camera, the character, the coin, the monster template
// and pool, the trigger areas beyond the sides, the score text and the
// panels, with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildUpAndDownScene();

}  // namespace ostrel
