// The scene "GM8": the camera, the play field with the ring and the wire's
// segments, the segment template, the crash effect and the panels, with
// every reference a scene sets wired here.
#pragma once

namespace ostrel {

void buildTheRingScene();

}  // namespace ostrel
