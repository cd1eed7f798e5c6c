// Recycled memory blocks for objects that are made and dropped all the time
// during play (step-sequence frames, tweens). Blocks are sorted into size
// classes of 64 bytes up to 1 KiB; a released block waits in its class for
// the next request of that size instead of going back to the heap, so a
// game in steady play stops allocating. Larger requests go to the heap.
// Like the rest of the engine, for the game thread only.
#pragma once
#include <cstddef>

namespace ostrel::blocks {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;

// Allocator for std::allocate_shared and containers.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(blocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blocks::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};

}  // namespace ostrel::blocks
