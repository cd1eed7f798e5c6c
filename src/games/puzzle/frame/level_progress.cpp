/*
 * Keeps progress as one saved number, the index of the next level: solving level 4 stores 5.
 */
#include "games/puzzle/frame/level_progress.h"

#include <algorithm>

#include "core/save/my_utils.h"

namespace ostrel::puzzle {

int LevelProgress::read() const { return MyUtils::getSaveInt(key, 0); }

void LevelProgress::store(int value) const { MyUtils::updateSaveInt(key, value); }

int LevelProgress::solved(int level) const {
    store(level + 1);
    return level + 1;
}

// With no levels the upper bound is 0, not -1, which std::clamp requires.
int LevelProgress::clampToLast(int progress) const { return std::clamp(progress, 0, std::max(0, levelCount - 1)); }

}  // namespace ostrel::puzzle
