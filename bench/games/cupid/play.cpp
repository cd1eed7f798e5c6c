// Cupid played by a script: it shoots through the normal input path when the
// target runs near the arrow's line, and replays from the end-of-game panel
// whenever a game ends.
#include <cmath>

#include "../game_bench.h"
#include "games/arcade/cupid/cp_control.h"
#include "games/arcade/cupid/cp_scene.h"
#include "games/arcade/cupid/cp_spawn.h"
#include "games/arcade/cupid/cp_target.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

class CupidPlayer : public GamePlayer {
public:
    CupidPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("CupidControl")->get<CupidControl>();
        targetObj_ = control_->cSpawn->character.get();
        target_ = targetObj_->get<CupidTarget>();
        replay_ = w.findIncludingInactive("ClickReplay()");
        replayButton_ = replay_->get<ui::Button>();
    }

    void act() override {
        if (released_) {
            input::inject::pointerUp(0, {360, 900});
            released_ = false;
            return;
        }
        if (replay_->activeInHierarchy()) {
            replayButton_->click();
            ++games_;
            return;
        }
        if (control_->session.state != CPState::Preparing) return;
        // Lead the target by the arrow's climb to its height.
        Vec3 p = targetObj_->worldPosition();
        float climb = (p.y + 4) / CupidControl::flySpeed;
        bool near = std::abs(p.x) < 0.25f + target_->theMoveSpeed * climb * 0.3f;
        if (target_->imMoving && near) {
            input::inject::pointerDown(0, {360, 900});
            released_ = true;
            ++shots_;
        }
        best_ = std::max(best_, int(control_->cSpawn->spCount));
    }
    bool playing() const override { return control_->session.state != CPState::Over; }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(shots_) + " shots, best " + std::to_string(best_);
    }

private:
    CupidControl* control_;
    GameObject* targetObj_;
    CupidTarget* target_;
    GameObject* replay_;
    ui::Button* replayButton_;
    bool released_ = false;
    int shots_ = 0, games_ = 1, best_ = 0;
};

const bool registered = registerGameBench({
    "Cupid", "GM19", 19, buildCupidScene,
    [] { return std::make_unique<CupidPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
