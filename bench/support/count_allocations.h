// Counts heap allocations by replacing the global operator new. Include it in
// exactly one file of a benchmark program, then read heapAllocations().
// The replacements stay out of line: inlined into the caller, GCC pairs
// their malloc() and free() with new and delete and warns of a mismatch.
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

namespace ostrel::bench {
inline std::atomic<long> g_heapAllocations{0};
inline long heapAllocations() { return g_heapAllocations.load(); }
}  // namespace ostrel::bench

[[gnu::noinline]] void* operator new(std::size_t n) {
    ++ostrel::bench::g_heapAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t n, std::align_val_t a) {
    ++ostrel::bench::g_heapAllocations;
    std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
