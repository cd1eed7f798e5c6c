// The scene "GM9": the camera, the play field with the character and the
// road's pieces, the road piece template with its two borders, the crash
// effect and the panels, with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildChibiDriverScene();

}  // namespace ostrel
