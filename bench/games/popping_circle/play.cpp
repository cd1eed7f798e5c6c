// Popping Circle played by a script: it presses the start control when the
// instructions show and taps while the stick touches the heart, every
// seventh heart a little late so that levels restart now and then.
#include "../tap_player.h"
#include "games/arcade/popping_circle/pp_control.h"
#include "games/arcade/popping_circle/pp_scene.h"
#include "games/arcade/popping_circle/pp_trigger.h"

namespace ostrel::bench {
namespace {

class PoppingCirclePlayer : public TapPlayer {
public:
    PoppingCirclePlayer() {
        control_ = World::get().findIncludingInactive("PPControl")->get<PPControl>();
        heart_ = control_->theHeart.get();
        sensor_ = control_->theTrigger.get();
    }
    bool playing() const override { return control_->keepSpinning; }

protected:
    bool wantsTap(Vec2&) override {
        if (!control_->keepSpinning || !heart_->activeInHierarchy() || !sensor_->contacting) {
            touching_ = false;
            return false;
        }
        if (!touching_) {  // a new heart under the stick
            touching_ = true;
            letPass_ = ++hearts_ % 7 == 0;
        }
        return !letPass_;
    }
    const char* replayName() const override { return "ClickFighting()"; }
    int score() const override { return control_->currentLevelGoal; }

private:
    PPControl* control_;
    GameObject* heart_;
    PPTrigger* sensor_;
    bool touching_ = false, letPass_ = false;
    int hearts_ = 0;
};

const bool registered = registerGameBench({
    "Popping Circle", "GM32", 32, buildPoppingCircleScene,
    [] { return std::make_unique<PoppingCirclePlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
