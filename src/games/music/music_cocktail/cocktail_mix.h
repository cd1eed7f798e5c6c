// What both Music Cocktail controllers share: the options of a round (the
// three playing songs among decoys, at places drawn uniformly) and the
// hearts that show the lives left.
#pragma once
#include <array>
#include <vector>

#include "platform/engine/object.h"

namespace ostrel::cocktail {

constexpr int kPlaying = 3;  // songs heard at once

// Fills `options` (its size is the option count) with the playing songs
// and, for the rest, the first of `decoys`, all at places drawn uniformly;
// `correct` gets the places of the playing songs, ascending.
void mixOptions(const std::array<int, kPlaying>& playing, const std::vector<int>& decoys, std::vector<int>& options,
                std::array<int, kPlaying>& correct);

// Every song index but the playing ones, shuffled, into `out` (kept between
// rounds so a round allocates nothing once it has grown).
void decoysFor(const std::array<int, kPlaying>& playing, int songCount, std::vector<int>& out);

// Heart i is shown exactly when i < lives.
void showHearts(const std::vector<Ref<GameObject>>& hearts, int lives);

}  // namespace ostrel::cocktail
