/*
 * Works out how many points one match moves between two ratings.
 */
#include "online/voting/elo.h"

#include <cmath>

namespace ostrel::voting {

int eloChange(int playerOneRating, int playerTwoRating, int theWinnerOrder) {
    // Equal ratings expect 0.5, so a win gives 7.5, cut to 7, and a loss gives -7.
    double expected = 1.0 / (1.0 + std::pow(10.0, (playerTwoRating - playerOneRating) / 400.0));
    double actual = theWinnerOrder == 0 ? 1.0 : 0.0;
    return static_cast<int>(std::trunc((actual - expected) * kEloFactor));
}

void CalculateTheELO(int& playerOneRating, int& playerTwoRating, int theWinnerOrder) {
    int d = eloChange(playerOneRating, playerTwoRating, theWinnerOrder);
    playerOneRating += d;
    playerTwoRating -= d;
}

}  // namespace ostrel::voting
