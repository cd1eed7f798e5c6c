// Name Check played by a script: half a second of looking at each photo,
// then the right answer through its button; a game ends when the clock
// runs out, and the player starts again from the end panel.
#include "../game_bench.h"
#include "games/arcade/name_check/nc_control.h"
#include "games/arcade/name_check/nc_scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

class NameCheckPlayer : public GamePlayer {
public:
    NameCheckPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("NC_Control")->get<NC_Control>();
        yes_ = w.findIncludingInactive("userAnswer(1)")->get<ui::Button>();
        no_ = w.findIncludingInactive("userAnswer(0)")->get<ui::Button>();
        start_ = w.findIncludingInactive("_Pregame")->findDeep("onFighting()")->get<ui::Button>();
        endPanel_ = control_->session.endPanel.get();
        replay_ = endPanel_->findDeep("onFighting()")->get<ui::Button>();
    }
    void act() override {
        if (start_->gameObject().activeInHierarchy()) {
            start_->click();
        } else if (endPanel_->activeInHierarchy()) {
            replay_->click();
            ++games_;
        } else if (control_->canPick && ++looked_ >= kLookFrames) {
            looked_ = 0;
            (control_->currentCorrect ? yes_ : no_)->click();
            ++answers_;
        }
        best_ = std::max(best_, control_->combo->theScore);
    }
    bool playing() const override { return control_->stillPlaying; }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(answers_) + " answers, best " +
               std::to_string(best_);
    }

private:
    static constexpr int kLookFrames = 60;
    NC_Control* control_;
    ui::Button *yes_, *no_, *start_, *replay_;
    GameObject* endPanel_;
    int looked_ = 0, games_ = 1, answers_ = 0, best_ = 0;
};

const bool registered = registerGameBench({
    "Name Check", "GM2", 2, buildNameCheckScene,
    [] { return std::make_unique<NameCheckPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
