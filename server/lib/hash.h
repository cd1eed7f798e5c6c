#pragma once
#include <cstdint>
#include <string_view>

namespace ostrel::server {

// FNV-1a, 64 bits: stable across runs and machines.
inline std::uint64_t fnv1a(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace ostrel::server
