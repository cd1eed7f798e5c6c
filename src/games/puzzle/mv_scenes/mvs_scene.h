// Builds the scene GM34: the top bar, the still under its blocks, the roll
// button, the title options and the solved card.
#pragma once

namespace ostrel {

void buildMVScenesScene();

}  // namespace ostrel
