#pragma once
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"

namespace ostrel::test {

// A clean world drawn offscreen on a black background, with the UI's input
// routing and drawing installed, stepped at 120 frames per second.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        input::Input::reset();
        ASSERT_TRUE(render::Display::initHeadless());
        render::installFrameHook();
        ui::install();
        render::setBackground({0, 0, 0, 1});
    }
    void TearDown() override {
        World::get().reset();
        input::Input::reset();
        Scenes::clearRegistry();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // A press in one frame and the release in the next, as the harness taps.
    void tap(Vec2 p) {
        input::inject::pointerDown(0, p);
        frames();
        input::inject::pointerUp(0, p);
        frames();
    }
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        input::inject::pointerDown(0, from);
        frames();
        for (int i = 1; i <= steps; ++i) {
            input::inject::pointerMove(0, from + (to - from) * (float(i) / steps));
            frames();
        }
        input::inject::pointerUp(0, to);
        frames();
    }
    // 0..255 channels of a drawn pixel (canvas units, y down).
    static std::array<int, 3> px(int x, int y) {
        Color c = render::framePixel(x, y);
        return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    }
};

}  // namespace ostrel::test
