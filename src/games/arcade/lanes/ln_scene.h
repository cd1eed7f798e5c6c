// The scene "GM7": camera, play field with the two road strips, the two
// runners and their trails, the obstacle template and the crash effect, and
// the panels, with every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildLanesScene();

}  // namespace ostrel
