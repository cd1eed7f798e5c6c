// Builds the scene GM26: the top bar, the start card, the blend with the two
// locked source photos, the two lists of members, submit and next.
#pragma once

namespace ostrel {

void buildFaceMashupScene();

}  // namespace ostrel
