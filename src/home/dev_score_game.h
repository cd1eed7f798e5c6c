// A developer scene (reached only with --scene or the harness's load): a
// score counter that ends on the end-of-game panel, for trying the panel and
// the launcher before the real games exist. It plays as the game in the
// current-game slot.
#pragma once

namespace ostrel::home {

void buildDevScoreGame();

}  // namespace ostrel::home
