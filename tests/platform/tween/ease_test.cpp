// Easing curves: exact ends, known middles, overshoot where intended and
// no jumps anywhere.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/ease.h"

namespace ostrel::tween {
namespace {

// Samples the curves through evaluate() and checks only the returned numbers, with no world or
// clock involved. The tests share kAll, which is kept by hand, so a new curve gets the end and
// jump checks only once it is listed there. Exact comparison is used at the ends and a small
// tolerance in the middle. The overshoot test names its curves one by one instead of looping over
// kAll.
const Ease kAll[] = {Ease::Linear,    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,    Ease::InCubic,
                     Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,      Ease::OutSine,      Ease::InOutSine,
                     Ease::InBack,    Ease::OutBack,    Ease::InOutBack,   Ease::InElastic,    Ease::OutElastic,
                     Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    for (Ease e : kAll) {
        SCOPED_TRACE(easeName(e));
        // No tolerance at the ends: a tween that eases to 0.9999999 would stop just short of its
        // target. Times outside 0..1 give the nearer end, so a frame that runs past the duration
        // cannot overshoot.
        EXPECT_EQ(evaluate(e, 0), 0.0f);
        EXPECT_EQ(evaluate(e, 1), 1.0f);
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluate(e, 1.5f), 1.0f);
        // Elastic curves are the steepest: up to about 30 per unit.
        float prev = 0;
        for (int i = 1; i <= 1000; ++i) {
            float v = evaluate(e, i / 1000.0f);
            // Steps are 0.001 apart, so a slope of 30 moves about 0.03 and the limit of 0.05
            // leaves some room, while a real break between two pieces of a curve shows up.
            ASSERT_LT(std::fabs(v - prev), 0.05f) << i;
            prev = v;
        }
    }
}

TEST(Ease, KnownValuesInTheMiddle) {
    struct Case {
        Ease e;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 1.0f / 3, 1 - std::sqrt(3.0f) / 2},
        {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InOutBack, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},
    };
    // The tolerance covers times such as 1/3 that a float cannot hold exactly. InOutQuad shows
    // both halves: 2 * 0.25² = 0.125 at 0.25, and mirrored 1 - 0.125 = 0.875 at 0.75.
    for (auto& c : cases) EXPECT_NEAR(evaluate(c.e, c.t), c.want, 1e-5f) << easeName(c.e) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInside) {
    auto range = [](Ease e) {
        // Starting from 0 and 1 means the result is never narrower than that span; a curve that
        // stays inside gives exactly {0, 1}.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            float v = evaluate(e, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_LT(range(Ease::InBack).first, -0.05f);
    EXPECT_GT(range(Ease::OutBack).second, 1.05f);
    EXPECT_GT(range(Ease::OutElastic).second, 1.1f);
    EXPECT_LT(range(Ease::InElastic).first, -0.1f);
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine, Ease::OutBounce, Ease::InBounce}) {
        auto [lo, hi] = range(e);
        EXPECT_GE(lo, 0.0f) << easeName(e);
        EXPECT_LE(hi, 1.0f) << easeName(e);
    }
}

}  // namespace
}  // namespace ostrel::tween
