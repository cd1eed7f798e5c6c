// The containers that keep their memory between frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/flat_map.h"

namespace ostrel::test {
namespace {

TEST(FlatMap, KeepsKeysInOrderAndErasesInPlace) {
    FlatMap<int, std::string> m;
    m[5] = "five";
    m[1] = "one";
    m[3] = "three";
    m[3] += "!";  // an existing key is not added twice
    std::vector<std::pair<int, std::string>> seen(m.begin(), m.end());
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{1, "one"}, {3, "three!"}, {5, "five"}}));
    EXPECT_EQ(m.find(2), m.end());

    // Erasing while walking, as the input code drops ended fingers.
    for (auto it = m.begin(); it != m.end();) it = it->first == 3 ? m.erase(it) : std::next(it);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.find(5)->second, "five");
    EXPECT_EQ(m.find(3), m.end());
}

TEST(BlockPool, ReleasedBlocksServeTheNextRequestOfTheirSize) {
    void* a = blocks::allocate(100);
    blocks::release(a, 100);
    EXPECT_EQ(blocks::allocate(128), a);  // 100 and 128 share a class
    void* b = blocks::allocate(120);      // the list is empty again: a new block
    EXPECT_NE(b, a);
    blocks::release(b, 120);
    blocks::release(a, 128);
    // Another class is served apart; so are blocks too big for any class.
    void* c = blocks::allocate(300);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    void* big = blocks::allocate(64 * 1024);
    blocks::release(big, 64 * 1024);
    blocks::release(c, 300);
    blocks::release(nullptr, 10);  // nothing to give back

    std::vector<int, blocks::Allocator<int>> v(40, 7);  // also as a container's allocator
    EXPECT_EQ(v.back(), 7);
}

}  // namespace
}  // namespace ostrel::test
