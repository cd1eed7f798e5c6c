// The scene "GM13": camera, play field with the gate container and the
// chibi, the gate template and the panels, with every reference a scene sets
// wired here.
#pragma once

namespace ostrel {

void buildJumpTapScene();

}  // namespace ostrel
