// The scene "GM21": camera with the recycling area above the view, the play
// field with the ball, the pad container and the score with its quit
// button, the pad template, the smoke effect and the panels, with every
// reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildKeepFallingScene();

}  // namespace ostrel
