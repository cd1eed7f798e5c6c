// Builds the scene "GM4" (Music Cocktail): AMUControl with the wheel, and
// Cocktail, the variant without it, started from the same start panel.
#pragma once

namespace ostrel {

void buildMusicCocktailScene();

}  // namespace ostrel
