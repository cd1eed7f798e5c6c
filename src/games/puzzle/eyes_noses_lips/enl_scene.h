// Builds the scene GM24: the top bar, the 16:9 photo frame with its tilted
// window, the seven name buttons and the two helps.
#pragma once

namespace ostrel {

void buildEyesNosesLipsScene();

}  // namespace ostrel
