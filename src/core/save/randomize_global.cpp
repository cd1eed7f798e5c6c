/*
 * Shuffles by walking from the last position down to 1 and swapping with a randomly drawn
 * position. The draw's upper bound decides the kind: excluding the current position forces every
 * element to move, including it gives a uniform shuffle. Equal values can still make a place look
 * unchanged.
 */
#include "core/save/randomize_global.h"

#include <utility>

#include "platform/engine/random.h"

namespace ostrel {
namespace {
template <class T>
void shuffleNoFixedPoint(std::vector<T>& v) {
    // The test comes before the decrement, so size 4 visits 3, 2, 1, and sizes 0 and 1 skip the
    // body.
    for (size_t i = v.size(); i-- > 1;) {
        size_t r = static_cast<size_t>(Random::range(0, static_cast<int>(i)));  // 0 .. i-1
        std::swap(v[i], v[r]);
    }
}
}  // namespace

// Yields 0 to theLength - 1; zero or a negative length gives an empty list.
std::vector<int> RandomizeGlobal::CreatAnSimpleIntArray(int theLength) {
    std::vector<int> v(static_cast<size_t>(theLength > 0 ? theLength : 0));
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    return v;
}

void RandomizeGlobal::shuffleUniformly(std::vector<int>& v) {
    for (size_t i = v.size(); i-- > 1;) {
        size_t r = static_cast<size_t>(Random::range(0, static_cast<int>(i) + 1));  // 0 .. i
        std::swap(v[i], v[r]);
    }
}

std::vector<int>& RandomizeGlobal::ShuffleInt(std::vector<int>& oriArray) {
    shuffleNoFixedPoint(oriArray);
    return oriArray;
}

std::vector<std::string>& RandomizeGlobal::shuffleStringArray(std::vector<std::string>& oriArray) {
    shuffleNoFixedPoint(oriArray);
    return oriArray;
}

std::vector<int> RandomizeGlobal::ShuffleListInt(const std::vector<int>& theList) {
    std::vector<int> copy = theList;
    shuffleNoFixedPoint(copy);
    return copy;
}

std::vector<std::string> RandomizeGlobal::shuffleListString(const std::vector<std::string>& theList) {
    std::vector<std::string> copy = theList;
    shuffleNoFixedPoint(copy);
    return copy;
}

}  // namespace ostrel
