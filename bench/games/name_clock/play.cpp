// Name Clock played by a script: it taps when the hand points at the
// member asked for, and starts again from the end panel when the 40 s are
// up (the start control and the replay button share a name).
#include "../tap_player.h"
#include "games/arcade/name_clock/ncl_control.h"
#include "games/arcade/name_clock/ncl_scene.h"

namespace ostrel::bench {
namespace {

class NameClockPlayer : public TapPlayer {
public:
    NameClockPlayer() { control_ = World::get().findIncludingInactive("NCLControl")->get<NCLControl>(); }
    bool playing() const override { return control_->wePlaying; }

protected:
    bool wantsTap(Vec2&) override {
        return control_->canTap && control_->currentPointingID == control_->currentMemOrder;
    }
    const char* replayName() const override { return "MakeANewGame()"; }
    int score() const override { return control_->session.score; }

private:
    NCLControl* control_;
};

const bool registered = registerGameBench({
    "Name Clock", "GM37", 37, buildNameClockScene,
    [] { return std::make_unique<NameClockPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
