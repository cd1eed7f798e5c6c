// The scene "GM5": camera, play field with the two characters and the
// obstacle container, the obstacle templates, the explosion and the panels,
// with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildDualScene();

}  // namespace ostrel
