// Tweens on a test-stepped engine clock of 1/120 s frames.
#pragma once
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"

namespace ostrel::tween::testing {

// Resets the world, kills all tweens and restores time scale 1 around each test, since all three
// are global; frames(60) is half a second of engine time.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        killAll();
        Time::setTimeScale(1);
    }
    void TearDown() override {
        killAll();
        World::get().reset();
        Time::setTimeScale(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
};

}  // namespace ostrel::tween::testing
