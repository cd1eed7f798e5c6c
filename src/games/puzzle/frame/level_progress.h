// The stored progress of a level game: the number of levels solved, which
// is also the index of the next level to play. Absent reads as 0; a solved
// level is stored at once, before the next one shows.
//
//   const puzzle::LevelProgress progress{MyUtils::_PRKeyDifferences, 47};
//   int p = progress.read();
//   if (progress.isBeyond(p)) showNoMoreLevel();
//   progress.solved(p);   // stores p + 1
#pragma once
#include <string>

namespace ostrel::puzzle {

struct LevelProgress {
    std::string key;     // the game's progress key in the store
    int levelCount = 0;  // rows of the game's level table

    int read() const;
    void store(int value) const;
    // At or past the end of the table: the no-more-level end.
    bool isBeyond(int progress) const { return progress >= levelCount; }
    // Stores level + 1 and returns it.
    int solved(int level) const;
    // The last level, for a game that replays it instead of ending.
    int clampToLast(int progress) const;
};

// The number a player sees for level n (row n): n + 1.
inline int levelLabel(int level) { return level + 1; }

}  // namespace ostrel::puzzle
