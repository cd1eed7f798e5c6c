// Builds the scene GM36: the top bar, the group photo with three cover
// objects, the tray of seven tags and the result panels.
#pragma once

namespace ostrel {

void buildNameTagScene();

}  // namespace ostrel
