// Guardian played by a script: it starts from the start button, holds the
// shield and sweeps it across the field above the balloon through the normal
// input path, and replays from the end-of-game panel whenever a game ends.
#include <cmath>

#include "../game_bench.h"
#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

class GuardianPlayer : public GamePlayer {
public:
    GuardianPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("GDAControl")->get<GDAControl>();
        start_ = w.findIncludingInactive("ClickStartTheGame()")->get<ui::Button>();
        replay_ = w.findIncludingInactive("ClickReplayGame()");
        replayButton_ = replay_->get<ui::Button>();
    }

    void act() override {
        ++frame_;
        if (control_->session.ready()) {
            start_->click();
            return;
        }
        if (replay_->activeInHierarchy()) {
            if (held_) input::inject::pointerUp(0);
            held_ = false;
            replayButton_->click();
            ++games_;
            return;
        }
        if (!control_->wePlaying()) return;
        // A slow sweep over the balloon, from where the shield starts.
        Vec2 at{360 + 170 * std::sin(frame_ * 0.02f), 760};
        if (!held_) {
            input::inject::pointerDown(0, {360, 768});
            held_ = true;
        } else {
            input::inject::pointerMove(0, at);
        }
        best_ = std::max(best_, int(control_->session.score));
    }
    bool playing() const override { return control_->wePlaying(); }
    std::string summary() const override {
        return std::to_string(games_) + " games, best " + std::to_string(best_);
    }

private:
    GDAControl* control_;
    ui::Button* start_;
    GameObject* replay_;
    ui::Button* replayButton_;
    bool held_ = false;
    long frame_ = 0;
    int games_ = 1, best_ = 0;
};

const bool registered = registerGameBench({
    "Guardian", "GM28", 28, buildGuardianScene,
    [] { return std::make_unique<GuardianPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
