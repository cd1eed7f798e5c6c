// Shuffles. Every one swaps each position, from the last down to 1, with a
// strictly earlier one, so no element keeps its place (for two or more).
#pragma once
#include <string>
#include <vector>

namespace ostrel {

struct RandomizeGlobal {
    static std::vector<int> CreatAnSimpleIntArray(int theLength);
    // In place; returns the same array.
    static std::vector<int>& ShuffleInt(std::vector<int>& oriArray);
    // A uniform shuffle, in place: every order equally likely, an element may
    // stay where it is. (ShuffleInt never leaves an element in its place, so
    // it cannot be used where a place must be drawn fairly.)
    static void shuffleUniformly(std::vector<int>& v);
    static std::vector<std::string>& shuffleStringArray(std::vector<std::string>& oriArray);
    // A new shuffled list; the given one is left as it was.
    static std::vector<int> ShuffleListInt(const std::vector<int>& theList);
    static std::vector<std::string> shuffleListString(const std::vector<std::string>& theList);
};

}  // namespace ostrel
