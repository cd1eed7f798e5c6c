// The desktop front-end of the device services: alert dialogs, the stand-in
// advert panels, the leaderboard view, toasts and the vibration pulse, drawn
// by the app on one canvas above every scene. It survives scene loads.
#pragma once

namespace ostrel::overlays {

// Creates the overlay canvas (once) and keeps it across scenes.
void install();
// True while something modal covers the screen (a dialog, an advert, the
// leaderboard view): games should not take taps meanwhile.
bool covering();

}  // namespace ostrel::overlays
