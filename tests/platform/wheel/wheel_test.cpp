/*
 * Tests the prize wheel at two levels. First the spin itself is advanced by hand through fixed
 * time steps, which checks the angle at each step; then the built wheel runs in a stepped world
 * with its button, disc and result callback. A built wheel gives one spin each time it is armed,
 * and its reports collect in the fixture's list, whose length tells whether a spin finished. The
 * random generator is shared, so tests that depend on its draws seed it first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "../ui/ui_fixture.h"
#include "platform/engine/random.h"
#include "platform/ui/graphic.h"
#include "platform/ui/button.h"
#include "platform/wheel/prize_wheel.h"
#include "platform/wheel/wheel_builder.h"
#include "platform/wheel/wheel_spin.h"

namespace ostrel::test {
namespace {

using wheel::PrizeWheel;
using wheel::WheelSpin;

// Zero and negative values are left out and counted, and the rest keep their order. With no slice
// left, start returns false.
TEST(WheelSpin, SlicesWorthNothingAreRefused) {
    WheelSpin spin({3, 0, 5, -2, 10});
    EXPECT_EQ(spin.values(), (std::vector<int>{3, 5, 10}));
    EXPECT_EQ(spin.refused(), 2);
    EXPECT_FALSE(WheelSpin({0}).start(0, 0, 0));
}

// One object runs all the combinations, so start must leave nothing over from the spin before. The
// offsets go from one edge of the slice to just short of the other, and the start angles include
// negative ones and more than a full turn.
TEST(WheelSpin, StopsOnTheChosenSliceFromAnyAngleTurningClockwiseAndSlowing) {
    WheelSpin spin({1, 2, 3, 4, 5, 6, 7});
    for (int slice = 0; slice < spin.sliceCount(); ++slice)
        for (float from : {0.f, 123.4f, -700.f, 359.9f})
            for (float offset : {-0.5f, 0.f, 0.49f}) {
                ASSERT_TRUE(spin.start(from, slice, offset));
                // The first step has nothing to be compared with, so the limit starts far above
                // any real step.
                float last = spin.angle(), lastStep = 1e9f;
                bool stopped = false;
                int steps = 0;
                while (!stopped) {
                    stopped = spin.advance(1.0f / 120);
                    if (stopped) break;
                    float step = last - spin.angle();
                    EXPECT_GE(step, 0.f);                // clockwise only
                    EXPECT_LE(step, lastStep + 1e-3f);   // never speeds up
                    last = spin.angle();
                    lastStep = step;
                    ++steps;
                }
                // Four seconds at 120 steps each give 480. The final advance leaves the loop
                // before it is counted, and the tolerance also covers rounding in the summed time.
                EXPECT_NEAR(steps, 4 * 120, 2);
                EXPECT_EQ(spin.sliceAt(spin.angle()), slice);
                EXPECT_EQ(spin.value(), slice + 1);
                EXPECT_FALSE(spin.spinning());
            }
}

class PrizeWheelTest : public UiTest {
protected:
    PrizeWheel* build(std::vector<int> values) {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add<ui::Canvas>();
        // The callback writes to the fixture, which still exists when TearDown resets the world.
        root = wheel::buildPrizeWheel(canvas, "_Wheel", values, [this](int v) {
            results.push_back(v);
        });
        frames();
        return root->get<PrizeWheel>();
    }
    // Gives the reported value, or -1 if none came within 1200 frames, which is ten seconds.
    // Values on the wheel are above zero, so -1 cannot be a prize.
    int spinToTheEnd(PrizeWheel* w) {
        w->Spin();
        size_t before = results.size();
        for (int i = 0; i < 1200 && results.size() == before; ++i) frames();
        return results.size() > before ? results.back() : -1;
    }
    GameObject* root = nullptr;
    std::vector<int> results;
};

TEST_F(PrizeWheelTest, OneSpinARoundReportedOnceWithTheSliceUnderThePointer) {
    Random::seed(7);
    PrizeWheel* w = build({2, 4, 0, 6, 8});
    ASSERT_EQ(w->slices().size(), 4u);
    EXPECT_EQ(root->find("Spin()")->get<ui::Button>()->interactable, true);

    int first = spinToTheEnd(w);
    ASSERT_EQ(results.size(), 1u);
    // A second spin object made from the same slices turns the final angle into a slice, so the
    // report is checked against where the disc really stands.
    WheelSpin geometry(w->slices());
    EXPECT_EQ(first, w->slices()[geometry.sliceAt(w->angle())]);
    EXPECT_FLOAT_EQ(w->disc->transform().localRotation, w->angle());
    EXPECT_FALSE(root->find("Spin()")->get<ui::Button>()->interactable);

    // Spent: a second spin does nothing until the wheel is armed again.
    w->Spin();
    frames(600);
    EXPECT_EQ(results.size(), 1u);

    // Showing the wheel again (the next round) arms it.
    root->setActive(false);
    frames();
    root->setActive(true);
    EXPECT_TRUE(w->armed());
    spinToTheEnd(w);
    EXPECT_EQ(results.size(), 2u);

    // A spin while spinning is ignored.
    w->Rearm();
    w->Spin();
    frames(10);
    // If this call started a second spin or queued one, the count would pass 3.
    w->Spin();
    frames(600);
    EXPECT_EQ(results.size(), 3u);
}

// Of 400 spins, 100 are expected for each of the four slices. The bounds allow 30 either way,
// about three and a half standard deviations, and the fixed seed makes the outcome repeatable.
TEST_F(PrizeWheelTest, EverySliceComesUpEvenlyWithAFixedSeed) {
    Random::seed(2024);
    PrizeWheel* w = build({1, 2, 3, 4});
    w->spinDef.seconds = 0;  // stop in the next frame
    std::array<int, 4> hits{};
    for (int k = 0; k < 400; ++k) {
        w->Rearm();
        int v = spinToTheEnd(w);
        // Stops the test before a -1 could be used as an index.
        ASSERT_GE(v, 1);
        ++hits[v - 1];
    }
    for (int h : hits) {
        EXPECT_GT(h, 70);
        EXPECT_LT(h, 130);
    }
}

TEST_F(PrizeWheelTest, AWheelWithoutSlicesNeverSpins) {
    PrizeWheel* w = build({0, -5});
    EXPECT_FALSE(w->armed());
    w->Spin();
    frames(10);
    EXPECT_FALSE(w->spinning());
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace ostrel::test
