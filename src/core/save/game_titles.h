// The catalogue's titles by game number, retired numbers included
// ("Deleted"). Free of any other code, so the asset generator draws the
// card icons from the same table the app shows.
#pragma once
#include <array>

namespace ostrel {

inline constexpr std::array<const char*, 39> kGameTitles = {
    "Zig Zag",       "Song Guess",   "Name Check",        "Deleted",      "Music Cocktail",
    "Dual",          "Deleted",      "Lanes",             "The Ring",     "Chibi Driver",
    "Wheel Of Song", "Pinwheel",     "Deleted",           "Jump Tap",     "Deleted",
    "Up and Down",   "Reverse Song", "Angle Jump",        "Find Differences", "Cupid",
    "Feel the beat", "Keep Falling", "Hearty",            "Brick puzzles", "Eyes, Noses, Lips",
    "Song word",     "Face mash up", "Memories",          "Guardian",     "Double Play",
    "Art Mashup",    "Tricky Quest", "Popping Circle",    "Fly High",     "MV Scenes",
    "Song Marathon", "Name Tag",     "Name Clock",        "Song Challenges"};

}  // namespace ostrel
