// Dual played by a script: it turns both characters back before the left one
// leaves the view, and again before they meet in the middle.
#include <cmath>

#include "../tap_player.h"
#include "games/arcade/dual/dual_control.h"
#include "games/arcade/dual/dual_scene.h"

namespace ostrel::bench {
namespace {

class DualPlayer : public TapPlayer {
public:
    DualPlayer() {
        control_ = World::get().findIncludingInactive("DualControl")->get<DualControl>();
        left_ = World::get().findIncludingInactive("_CRT0");
    }
    bool playing() const override { return control_->session.playing(); }

protected:
    bool wantsTap(Vec2&) override {
        if (control_->session.ready()) return true;
        if (!control_->session.playing()) return false;
        float x = std::abs(left_->worldPosition().x);
        return control_->toCen ? x < 0.4f : x > 1.7f;
    }
    const char* replayName() const override { return "clickRetry()"; }
    int score() const override { return control_->session.score; }

private:
    DualControl* control_;
    GameObject* left_;
};

const bool registered = registerGameBench({
    "Dual", "GM5", 5, buildDualScene,
    [] { return std::make_unique<DualPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
