// The sixteen-entry knockout: the draw, the pairing of each round, the match
// records in playing order, and the round names.
#pragma once
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ostrel::voting {

// Entries drawn in round 0, then matches in rounds 1 to 4.
inline constexpr std::array<int, 5> targetVotedAmount{16, 8, 4, 2, 1};
inline constexpr int kEntrants = 16;
inline constexpr int kMatches = 15;
inline constexpr int kFinishedRound = 5;
extern const std::array<std::string, 5> roundNames;  // "Randomly Pick", "First Round", ...

// One decided match: the ids of card 0's and card 1's entries and the card
// that won (0 = first, 1 = second).
struct MatchRecord {
    int first = 0;
    int second = 0;
    int winner = 0;
    bool operator==(const MatchRecord&) const = default;
};

// Ids 0 to listLength - 1 shuffled, the first sixteen in that order; empty
// when the list is too short to draw from.
std::vector<int> drawEntries(int listLength);

// The round's name in capitals, as the round title shows it ("FIRST ROUND").
std::string roundTitle(int round);

// Records of one round (1 to 4) out of a whole tournament's 15, which are
// kept in playing order: 8, 4, 2, 1.
std::span<const MatchRecord> recordsOfRound(const std::vector<MatchRecord>& all, int round);

// Match k of a round is fighting[2k] against fighting[2k + 1]; the winners
// of matches 2k and 2k + 1 meet in the next round, a fixed bracket.
class Bracket {
public:
    // Round 1 with the drawn ids in drawing order.
    void begin(std::vector<int> drawnIds);
    // The round's entries: round 1 the draw, later rounds the last winners.
    void beginRound();

    int currentRound() const { return currentRound_; }
    int matchCount() const { return matchCount_; }
    int matchesInRound() const { return int(fighting_.size()) / 2; }
    bool finished() const { return currentRound_ >= kFinishedRound; }
    std::pair<int, int> currentMatch() const;  // ids of card 0 and card 1

    enum class Step { NextMatch, NextRound, Finished };
    // Records the pick of card 0 or 1 and moves on.
    Step decide(int winnerOrder);

    const std::vector<int>& drawn() const { return drawn_; }
    const std::vector<int>& fighting() const { return fighting_; }
    const std::vector<int>& won() const { return won_; }
    const std::vector<MatchRecord>& records() const { return records_; }

private:
    std::vector<int> drawn_, fighting_, won_;
    std::vector<MatchRecord> records_;
    int currentRound_ = 0;
    int matchCount_ = 0;
};

}  // namespace ostrel::voting
