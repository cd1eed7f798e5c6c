// The scene "GM33": camera with the trigger areas that frame the view, play
// field with the turret container and the character, the turret template
// with its bullet, and the panels, with every reference a scene sets wired
// here.
#pragma once

namespace ostrel {

void buildFlyHighScene();

}  // namespace ostrel
