/*
 * Draws all numbers from one generator, created with a device seed on first use, so seeding it
 * restarts the sequence that integer and float draws share.
 */
#include "platform/engine/random.h"

#include <random>

namespace ostrel {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::seed(uint64_t s) { gen().seed(s); }
void Random::seedFromDevice() { gen().seed(std::random_device{}()); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both of its ends, so b - 1 keeps b out: range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(a, b - 1)(gen());
}

float Random::range(float a, float b) {
    if (b <= a) return a;
    // Draw over 2^24 + 1 evenly spaced points so both ends can come out.
    constexpr uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(gen());
    return a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
}

float Random::value() { return range(0.f, 1.f); }

}  // namespace ostrel
