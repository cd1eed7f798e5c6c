// Builds the scene GM27: the pre-game card, the 4:3 photo with its
// countdown, the question card with four answers, the fail card and the
// end.
#pragma once

namespace ostrel {

void buildMemoriesScene();

}  // namespace ostrel
