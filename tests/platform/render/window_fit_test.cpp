// Where the desktop window opens: fit to the usable area and centred on it,
// at a remembered size while that fits.
#include <gtest/gtest.h>

#include "platform/render/window_fit.h"

namespace ostrel::test {
namespace {

using render::fitWindow;
using render::WindowBox;
using render::WindowFrame;

constexpr Vec2 kPortrait{720, 1280}, kLandscape{1280, 720};

// The whole window, frame included, lies inside the usable area.
void expectInside(const WindowBox& b, const WindowBox& usable, const WindowFrame& f) {
    EXPECT_GE(b.x - f.left, usable.x);
    EXPECT_GE(b.y - f.top, usable.y);
    EXPECT_LE(b.x + b.w + f.right, usable.x + usable.w);
    EXPECT_LE(b.y + b.h + f.bottom, usable.y + usable.h);
}

TEST(WindowFit, FitsTheUsableAreaCentredKeepingTheCanvasShape) {
    struct Case {
        WindowBox usable;
        WindowFrame frame;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {}, kPortrait},                 // a laptop screen
        {{0, 40, 1920, 1040}, {2, 30, 2, 2}, kPortrait},     // a top panel and a title bar
        {{0, 0, 1280, 1400}, {}, kPortrait},                 // a tall screen
        {{1920, 0, 1280, 1024}, {0, 28, 0, 0}, kLandscape},  // the second display
        {{0, 0, 3840, 2160}, {}, kPortrait},                 // never larger than the canvas
    };
    for (const auto& c : cases) {
        WindowBox b = fitWindow(c.usable, c.frame, c.canvas);
        expectInside(b, c.usable, c.frame);
        EXPECT_NEAR(float(b.w) / b.h, c.canvas.x / c.canvas.y, 0.01f);
        EXPECT_LE(b.w, c.canvas.x);
        int outerW = b.w + c.frame.left + c.frame.right, outerH = b.h + c.frame.top + c.frame.bottom;
        EXPECT_NEAR(b.x - c.frame.left - c.usable.x, (c.usable.w - outerW) / 2, 1);
        EXPECT_NEAR(b.y - c.frame.top - c.usable.y, (c.usable.h - outerH) / 2, 1);
    }
    // 1920 x 1080: 90% of the height, the top of the window on the screen.
    EXPECT_EQ(fitWindow({0, 0, 1920, 1080}, {}, kPortrait), (WindowBox{687, 54, 546, 972}));
}

TEST(WindowFit, ARememberedSizeIsKeptWhileItFits) {
    const WindowBox usable{0, 0, 1920, 1080};
    WindowBox b = fitWindow(usable, {}, kPortrait, Vec2{500, 700});
    EXPECT_EQ(b, (WindowBox{710, 190, 500, 700}));
    // Larger than this display: cut to it, still on it.
    b = fitWindow(usable, {0, 30, 0, 0}, kPortrait, Vec2{900, 1600});
    EXPECT_EQ(b.w, 900);
    EXPECT_EQ(b.h, 1050);
    expectInside(b, usable, {0, 30, 0, 0});
    // Too small to use: the smallest window.
    b = fitWindow(usable, {}, kPortrait, Vec2{10, 10});
    EXPECT_EQ(b.w, render::kMinWindowShort);
    EXPECT_EQ(b.h, render::kMinWindowLong);
}

}  // namespace
}  // namespace ostrel::test
