/*
 * Resets the engine's global world, time scale and error count for each test, and gathers messages
 * of level Warn and above in logged.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace ostrel::test {

// A clean world per test, stepped at 120 frames per second.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        Time::setTimeScale(1);
        log::resetErrorCount();
        log::setSink([this](log::Level l, const std::string& m) {
            if (l >= log::Level::Warn) logged.push_back(m);
        });
    }
    void TearDown() override {
        World::get().reset();
        Scenes::clearRegistry();
        log::setSink(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Rounds to the nearest frame: 0.33 s gives 39.6 + 0.5, cut to 40.
    void seconds(double s) { frames(static_cast<int>(s * 120 + 0.5)); }
    std::vector<std::string> logged;
};

}  // namespace ostrel::test
