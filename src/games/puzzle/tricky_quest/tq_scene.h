// The scene "GM31": the top bar with lives and coins, the play area (the
// level caption, the play frame the levels go into, the big intro caption,
// the loading sign, and help, ask, replay and home under the frame), the
// no-more-level panel, and the controller "TrickyControl" with every
// reference set.
//
// With the environment variable OSTREL_TRICKY_TEST=1 the scene also gets
// the developer test panel: six taps on the level caption open it, and it
// loads any level by number. Players never reach it.
#pragma once

namespace ostrel {

void buildTrickyQuestScene();
void buildTrickyQuestSceneWith(bool testPanel);

}  // namespace ostrel
