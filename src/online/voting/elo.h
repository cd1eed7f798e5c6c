// Elo ratings of the voting chart: one match moves both ratings by the same
// whole number of points.
#pragma once

namespace ostrel::voting {

inline constexpr int defELO = 1200;  // rating of an entry the chart has not seen
inline constexpr int kEloFactor = 15;

// The change of the first entry's rating: (S - E) x K truncated toward zero,
// with S = 1 when the first entry won (winner order 0), 0 when the second did.
int eloChange(int playerOneRating, int playerTwoRating, int theWinnerOrder);

// Applies one match: the first rating grows by the change, the second shrinks by it.
void CalculateTheELO(int& playerOneRating, int& playerTwoRating, int theWinnerOrder);

}  // namespace ostrel::voting
