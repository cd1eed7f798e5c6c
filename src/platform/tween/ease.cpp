/*
 * Maps a tween's linear progress to eased progress with closed formulas and no state. evaluate is
 * the way in: it settles the two ends itself and passes what lies between to curve, which picks
 * the formula.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace ostrel::tween {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;        // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. Each later piece shifts t to the middle of its range and
// lifts the arc's low point, so the bounces get smaller. For t = 0.5 the second piece applies:
// 7.5625 * 0.0455 squared + 0.75 is about 0.766.
float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float curve(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The InOut curves run the In shape at half size up to 0.5 and the Out shape after it;
        // both halves meet at 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Dips below 0 first: at t = 0.5 it gives about -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: {
            const float c = 2 * kPi / 3;
            // At t = 0 the bare formula gives about -0.0005 rather than 0, so it relies on
            // evaluate pinning the ends.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            const float c = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        // An In bounce is the Out bounce mirrored in both time and value.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}
}  // namespace

// Progress outside 0 to 1 is held at the nearer end. Writing the first test as !(t > 0) also sends
// NaN to 0, so curve only sees values strictly between the ends.
float evaluate(Ease e, float t) {
    // The ends are pinned so a finished tween lands exactly on its target.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return curve(e, t);
}

const char* easeName(Ease e) {
    // Indexed by the enum's value, so the order must match Ease, and a new curve needs its name at
    // the same place.
    static const char* names[] = {"Linear",    "InQuad",     "OutQuad",     "InOutQuad",    "InCubic",
                                  "OutCubic",  "InOutCubic", "InSine",      "OutSine",      "InOutSine",
                                  "InBack",    "OutBack",    "InOutBack",   "InElastic",    "OutElastic",
                                  "InOutElastic", "InBounce", "OutBounce",  "InOutBounce"};
    return names[static_cast<int>(e)];
}

}  // namespace ostrel::tween
