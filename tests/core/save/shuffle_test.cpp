/*
 * Checks that the shuffles keep every element, move each one when there are at least two, and work
 * in place or on a copy as each function should. Arrays that hold their own indices make this easy
 * to see, since a value equal to its index has not moved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "platform/engine/random.h"

namespace ostrel {
namespace {

TEST(ShuffleTest, PermutationsWithoutFixedPointsForTwoOrMore) {
    // A fixed seed makes a failing round come out the same on the next run.
    Random::seed(42);
    for (int len = 2; len <= 12; ++len) {
        for (int round = 0; round < 200; ++round) {
            auto v = RandomizeGlobal::CreatAnSimpleIntArray(len);
            auto& same = RandomizeGlobal::ShuffleInt(v);
            EXPECT_EQ(&same, &v);  // in place
            for (int i = 0; i < len; ++i) ASSERT_NE(v[static_cast<size_t>(i)], i) << "len " << len;
            // Sorting a copy must give back 0 to len - 1, which shows that nothing was lost or
            // doubled.
            auto sorted = v;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, RandomizeGlobal::CreatAnSimpleIntArray(len));
        }
    }
}

TEST(ShuffleTest, ShortSequencesAndCopies) {
    std::vector<int> two{7, 9};
    RandomizeGlobal::ShuffleInt(two);
    // Two elements have just one order in which both move, so the result is certain whatever the
    // seed.
    EXPECT_EQ(two, (std::vector<int>{9, 7}));
    std::vector<int> one{5};
    RandomizeGlobal::ShuffleInt(one);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_TRUE(RandomizeGlobal::ShuffleListInt({}).empty());

    const std::vector<std::string> names{"a", "b", "c"};
    auto shuffled = RandomizeGlobal::shuffleListString(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));  // left as it was
    for (size_t i = 0; i < names.size(); ++i) EXPECT_NE(shuffled[i], names[i]);
    std::vector<int> viaUtils{0, 1, 2, 3};
    EXPECT_EQ(&MyUtils::shuffleInt(viaUtils), &viaUtils);  // in place
    for (int i = 0; i < 4; ++i) EXPECT_NE(viaUtils[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace ostrel
