// Builds scene 0, "Home": the language picker, the consent dialog, the main
// screen with the categories, the four category screens with their game
// cards, the entrance quiz, the footer and the loading panel, with
// HomeControl on the object "HomeControl".
#pragma once

namespace ostrel::home {

void buildHomeScene();

}  // namespace ostrel::home
