#pragma once
#include <chrono>
#include <functional>

#include "platform/net/http.h"

namespace ostrel::testing {

// Drives the clients as the frame loop does until `done` holds; false after
// `limitSeconds` of real time, so a hang fails the test instead of stalling it.
inline bool pollUntil(const std::function<bool()>& done, double limitSeconds = 20.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        net::waitForProgress(0.05);
    }
    return true;
}

}  // namespace ostrel::testing
