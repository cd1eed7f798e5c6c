// The scene "GM28": camera, the walls at the edges of the view, the play
// field with the scrolling group container, the balloon and the shield, and
// the panels (instructions with the start button, the one-more-chance
// offer, the end of the game), with every reference a scene sets.
#pragma once

namespace ostrel {

void buildGuardianScene();

}  // namespace ostrel
