// The scene "GM18": the top bar with lives and coins, the pre-game card,
// the play area with the two photos (the first above the second), their
// spot targets, the found markers, help, reset and home, the no-more-level
// panel, and the controller "DFControl" with every reference set.
//
// With the environment variable OSTREL_DF_EDITOR=1 the scene opens in the
// developer authoring mode: no play, a level number field and the
// "Load", "Sync" and "Note" buttons; the second photo's targets can be
// dragged and resized. Players never reach it.
#pragma once

namespace ostrel {

void buildFindDifferencesScene();
void buildFindDifferencesSceneWith(bool editorMode);

// The photo frame: the server draws the pairs at 2 pixels per unit.
constexpr float kDFPhotoWidth = 360, kDFPhotoHeight = 270;  // frame units
constexpr float kDFPhotoScale = 1.5f;                      // canvas units per frame unit

}  // namespace ostrel
