// The scene "GM17": camera and recycling zone, play field with the planet
// container and the ball, the planet template, the effects and the panels,
// with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildAngleJumpScene();

}  // namespace ostrel
