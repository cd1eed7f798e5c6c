// Per-frame input state from injected events.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace ostrel::test {
namespace {

using input::Input;
namespace inject = input::inject;

// Tests queue events first and then call frame(), which is when presses, releases and text become
// visible. Input is reset before and after each test because its state is shared by the whole
// process.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        Input::reset();
        Input::install();
    }
    void TearDown() override { Input::reset(); }
    void frame() { World::get().step(1.0 / 120); }
};

TEST_F(InputTest, PressHoldAndReleaseEachShowInTheirFrame) {
    inject::pointerDown(0, {100, 200});
    inject::pointerUp(0, {100, 200});  // queued together: the release waits a frame
    frame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 200}));
    frame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_TRUE(Input::pointerUp());
    frame();
    EXPECT_FALSE(Input::pointerUp());
    // A released touch stays listed for the frame that reports its end and is gone in the next.
    EXPECT_EQ(Input::touchCount(), 0);

    // A second tap queued right after a release starts in the frame after it.
    inject::pointerDown(0, {1, 1});
    frame();
    inject::pointerUp(0, {1, 1});
    inject::pointerDown(0, {5, 5});
    frame();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerDown());
    frame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{5, 5}));
}

TEST_F(InputTest, SeveralFingersHaveTheirOwnPhases) {
    inject::pointerDown(0, {10, 10});
    inject::pointerDown(1, {500, 900});
    frame();
    // An assertion, because the lines below dereference the touches.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(1)->phase, input::TouchPhase::Began);

    inject::pointerMove(1, {520, 880});
    frame();
    EXPECT_EQ(Input::touch(0)->phase, input::TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(1)->phase, input::TouchPhase::Moved);
    // The delta is this frame's movement: 520 - 500 = 20 and 880 - 900 = -20. The press position
    // stays where the finger first landed.
    EXPECT_EQ(Input::touch(1)->deltaPosition, (Vec2{20, -20}));
    EXPECT_EQ(Input::touch(1)->pressPosition, (Vec2{500, 900}));

    // No position is given, so the ended touch keeps its last one, {10, 10}.
    inject::pointerUp(0);
    frame();
    EXPECT_EQ(Input::touch(0)->phase, input::TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0)->position, (Vec2{10, 10}));
    EXPECT_TRUE(Input::pointerUp());
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // touches() is indexed by place in the list, while touch() takes a finger id: finger 1 is now
    // at index 0.
    EXPECT_EQ(Input::touches()[0].fingerId, 1);
    EXPECT_FALSE(Input::pointerHeld());  // finger 0 is the pointer; finger 1 is not
}

TEST_F(InputTest, BackKeyTextAndAccelerometer) {
    EXPECT_EQ(Input::acceleration(), (Vec3{0, -1, 0}));  // the desktop at rest
    inject::back();
    inject::text("chào");
    frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_EQ(Input::typedText(), "chào");
    frame();
    EXPECT_FALSE(Input::backPressed());
    EXPECT_EQ(Input::typedText(), "");

    inject::setAcceleration({0.5f, -0.8f, 0.1f});
    // Acceleration is read back at once, with no frame between, unlike the queued events.
    EXPECT_EQ(Input::acceleration(), (Vec3{0.5f, -0.8f, 0.1f}));
    inject::setKeyTilt({-0.5f, 0});
    // The tilt is added to the injected value: 0.5 - 0.5 = 0.
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0);
    inject::setKeyTilt({});
    inject::shake();
    frame();
    // The shake may push either way, so only its distance from the resting 0.5 is checked. Twenty
    // frames, about 0.17 s, must be enough for it to die out.
    EXPECT_GT(std::fabs(Input::acceleration().x - 0.5f), 2);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.5f);
}

}  // namespace
}  // namespace ostrel::test
