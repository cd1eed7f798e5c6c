// Easing curves: progress in [0, 1] to eased progress. Every curve maps 0
// to 0 and 1 to 1 exactly; back and elastic overshoot in between.
#pragma once

namespace ostrel::tween {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float evaluate(Ease ease, float t);
const char* easeName(Ease ease);

}  // namespace ostrel::tween
