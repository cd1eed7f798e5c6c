// The scene "GM0": camera with the recycling zone, the ground block and the
// block pool, the play field with the character, the block template and the
// panels, with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildZigZagScene();

}  // namespace ostrel
