#include "platform/engine/block_pool.h"

#include <array>
#include <new>

namespace ostrel::blocks {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;       // 64 B .. 1 KiB
constexpr std::size_t kKeptPerClass = 512; // beyond this, released blocks go back to the heap

struct FreeBlock {
    FreeBlock* next;
};

// Blocks are aligned like any new-expression result, so a recycled block
// suits every object that fits its class. The lists are never destroyed
// (blocks may still be released while the program exits).
struct Lists {
    std::array<FreeBlock*, kClasses> head{};
    std::array<std::size_t, kClasses> count{};
};
Lists& lists() {
    static Lists* l = new Lists;
    return *l;
}

std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

}  // namespace

void* allocate(std::size_t bytes) {
    std::size_t c = classOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    Lists& l = lists();
    if (FreeBlock* b = l.head[c]) {
        l.head[c] = b->next;
        --l.count[c];
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    std::size_t c = classOf(bytes);
    Lists& l = lists();
    if (c >= kClasses || l.count[c] >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.head[c];
    l.head[c] = b;
    ++l.count[c];
}

}  // namespace ostrel::blocks
