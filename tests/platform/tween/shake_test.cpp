// Shakes come back to exactly where they started, stay within their
// strength, die down with fade-out and repeat under the same seed.
#include <cmath>
#include <vector>

#include "tween_fixture.h"

namespace ostrel::tween::testing {
namespace {

// Starts shakes on fresh objects, steps the world at 1/120 s and looks at the local transform
// after each frame. In the returned path, index i is the state after i + 1 frames, so a one second
// shake ends at index 119. Resting values are compared exactly, because a shake that left even a
// rounding error behind would let an object drift over many shakes.
std::vector<Vec3> record(GameObject* o, int n) {
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) {
        World::get().step(1.0 / 120);
        out.push_back(o->transform().localPosition);
    }
    return out;
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndReturnsExactly) {
    Random::seed(7);
    GameObject* o = GameObject::create("Camera");
    o->transform().localPosition = {1.5f, -2.25f, -10};
    Handle h = shakeCamera(o, 1, 0.4f, 20, 90, false);
    // One frame short of the full second, so the last frame, which must restore the start and end
    // the handle, is checked by itself below.
    auto path = record(o, 119);
    float far = 0;
    for (Vec3 p : path) {
        float d = std::hypot(p.x - 1.5f, p.y + 2.25f);
        ASSERT_LE(d, 0.4f + 1e-5f);
        ASSERT_EQ(p.z, -10);  // the camera keeps its distance
        far = std::max(far, d);
    }
    // Guards against a shake that barely moves, which would pass the upper limit too.
    EXPECT_GT(far, 0.3f);
    record(o, 1);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(o->transform().localPosition, (Vec3{1.5f, -2.25f, -10}));
}

TEST_F(TweenTest, FadeOutLetsTheShakeDieDown) {
    Random::seed(3);
    GameObject* o = GameObject::create("Thing");
    shakePosition(o, 1, 1.0f, 10, 90, true);
    auto path = record(o, 120);
    float late = 0;
    // Frames 97 to 120, the last fifth of the second, where less than a quarter of the full
    // strength may be left.
    for (int i = 96; i < 120; ++i) late = std::max(late, path[i].xy().length());
    EXPECT_LT(late, 0.25f);
    EXPECT_EQ(path.back(), (Vec3{}));
}

TEST_F(TweenTest, TheSameSeedShakesTheSameWay) {
    auto run = [this] {
        // Reset and seed belong inside the lambda: each run then starts from the same state, and
        // the two paths can be compared float for float.
        World::get().reset();
        Random::seed(42);
        GameObject* o = GameObject::create("Thing");
        shakePosition(o, 0.5f, 2.0f);
        return record(o, 60);
    };
    EXPECT_EQ(run(), run());
}

TEST_F(TweenTest, RotationScaleAndPunchShakesSettleBack) {
    GameObject* o = GameObject::create("Thing");
    o->transform().localRotation = 12;
    o->transform().localScale = {1.5f, 1.5f, 0};
    shakeRotation(o, 0.5f, 20);
    shakeScale(o, 0.5f, 0.3f);
    frames(30);
    // Halfway through the half second; without this, a shake that did nothing would pass the
    // checks that follow.
    EXPECT_NE(o->transform().localRotation, 12);
    frames(30);
    EXPECT_EQ(o->transform().localRotation, 12);
    EXPECT_EQ(o->transform().localScale, (Vec3{1.5f, 1.5f, 0}));

    punchScale(o, 0.5f, {0.5f, 0.5f, 0});
    float biggest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        biggest = std::max(biggest, o->transform().localScale.x);
    }
    // The punch adds up to 0.5 to the resting 1.5, so a peak above 1.8 means more than 60% of it
    // was reached.
    EXPECT_GT(biggest, 1.8f);
    EXPECT_EQ(o->transform().localScale, (Vec3{1.5f, 1.5f, 0}));
}

}  // namespace
}  // namespace ostrel::tween::testing
