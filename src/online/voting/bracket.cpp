/*
 * Draws sixteen entries and plays them down to one winner. After begin, each round needs
 * beginRound to load its entries; then currentMatch gives the pair and decide stores the pick.
 * When decide returns NextRound, the old entries stay in place until beginRound is called again.
 */
#include "online/voting/bracket.h"

#include <cctype>

#include "core/save/randomize_global.h"

namespace ostrel::voting {

const std::array<std::string, 5> roundNames{"Randomly Pick", "First Round", "Quarter-Final", "Semi-Final",
                                             "Final"};

std::vector<int> drawEntries(int listLength) {
    if (listLength < kEntrants) return {};
    std::vector<int> ids = RandomizeGlobal::CreatAnSimpleIntArray(listLength);
    RandomizeGlobal::ShuffleInt(ids);
    ids.resize(kEntrants);
    return ids;
}

std::string roundTitle(int round) {
    if (round < 0 || round >= int(roundNames.size())) return {};
    std::string t = roundNames[round];
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::span<const MatchRecord> recordsOfRound(const std::vector<MatchRecord>& all, int round) {
    if (round < 1 || round > 4) return {};
    std::size_t first = 0;
    // Skips the earlier rounds: round 3 starts at record 8 + 4 = 12 and takes 2.
    for (int r = 1; r < round; ++r) first += targetVotedAmount[r];
    std::size_t count = targetVotedAmount[round];
    if (first >= all.size()) return {};
    // An unfinished round gives the records it has. The span points into the caller's vector,
    // which must outlive it.
    if (first + count > all.size()) count = all.size() - first;
    return std::span<const MatchRecord>(all).subspan(first, count);
}

void Bracket::begin(std::vector<int> drawnIds) {
    drawn_ = std::move(drawnIds);
    records_.clear();
    won_.clear();
    fighting_.clear();
    currentRound_ = 1;
    matchCount_ = 0;
}

void Bracket::beginRound() {
    // The winners are copied before won_ is emptied for this round.
    fighting_ = currentRound_ == 1 ? drawn_ : won_;
    won_.clear();
    matchCount_ = 0;
}

std::pair<int, int> Bracket::currentMatch() const {
    std::size_t k = std::size_t(matchCount_) * 2;
    // No pair is left once a round's last match is decided.
    if (k + 1 >= fighting_.size()) return {-1, -1};
    return {fighting_[k], fighting_[k + 1]};
}

Bracket::Step Bracket::decide(int winnerOrder) {
    auto [a, b] = currentMatch();
    records_.push_back({a, b, winnerOrder});
    won_.push_back(winnerOrder == 0 ? a : b);
    ++matchCount_;
    if (matchCount_ < matchesInRound()) return Step::NextMatch;
    ++currentRound_;
    return finished() ? Step::Finished : Step::NextRound;
}

}  // namespace ostrel::voting
