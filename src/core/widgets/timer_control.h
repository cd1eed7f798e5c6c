// A countdown on the engine clock (it stands still at time scale 0) that
// sends "onTimeUp" to the game's controller once per countdown, drawn as a
// shrinking bar, a radial fill and the remaining whole seconds.
#pragma once
#include <string>

#include "platform/engine/clone_map.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel {

class TimerControl : public Behaviour<TimerControl, "TimerControl"> {
public:
    static const std::string kTimeUpMessage;  // "onTimeUp", a receiver is required
    static constexpr double kPenaltySlack = 1e-5;  // seconds: float rounding of "the remaining time"

    Ref<GameObject> theControl;
    Ref<ui::RectTransform> theScale;  // optional bar
    Ref<ui::Image> radialTimer;       // optional radial fill
    Ref<ui::Text> txtCount;           // optional remaining seconds
    float fullScale = 0;              // the bar's full width, canvas units
    float totalTime = 0;              // seconds
    double endTime = 0;               // engine seconds
    double pauseTime = 0;             // engine seconds
    bool counting = false;
    void start() override;
    void update() override;

    void StartCountDown(float limit);
    void onPause();
    void onResume();
    void penaltyTime(float amout);

    double remaining() const;

    template <class F>
    void fields(F& f) {
        f.computed("remaining", [this] { return std::to_string(counting ? remaining() : 0.0); });
        f.field("counting", counting);
        f.field("totalTime", totalTime);
        f.refs(theControl, theScale, radialTimer, txtCount);
    }

private:
    void redraw();
    void timeUp();
    bool paused_ = false;  // stopped by onPause, not by time-up
    int64_t startFrame_ = -1;
};

}  // namespace ostrel
