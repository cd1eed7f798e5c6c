// Hearty played by a script: it looks at each question for a third of a
// second, taps one wrong slot now and then, then the question's hearts one
// by one through their buttons; after the 45 s it starts again from the end
// panel.
#include "../game_bench.h"
#include "games/arcade/hearty/heart_control.h"
#include "games/arcade/hearty/heart_mem.h"
#include "games/arcade/hearty/heart_scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace ostrel::bench {
namespace {

class HeartyPlayer : public GamePlayer {
public:
    HeartyPlayer() {
        World& w = World::get();
        control_ = w.findIncludingInactive("HeartControl")->get<HeartControl>();
        for (size_t i = 0; i < control_->chosenHeart.size(); ++i)
            slots_.push_back(w.findIncludingInactive("HeartClick(" + std::to_string(i) + ")")->get<ui::Button>());
        endPanel_ = control_->session.endPanel.get();
        replay_ = endPanel_->findDeep("ResetTheGame()")->get<ui::Button>();
    }
    void act() override {
        if (endPanel_->activeInHierarchy()) {
            replay_->click();
            ++games_;
            looked_ = 0;
            return;
        }
        if (!control_->acceptingTaps) {
            looked_ = 0;
            wrongDone_ = false;
            return;
        }
        if (++looked_ < kLookFrames || (looked_ - kLookFrames) % kTapFrames != 0) return;
        // Every fifth question begins with a wrong slot.
        if (control_->roundCount % 5 == 0 && !wrongDone_) {
            wrongDone_ = true;
            for (size_t i = 0; i < slots_.size(); ++i)
                if (!control_->chosenHeart[i]) {
                    slots_[i]->click();
                    break;
                }
        } else {
            for (size_t i = 0; i < slots_.size(); ++i)
                if (control_->chosenHeart[i] && !control_->foundHeart[i]) {
                    slots_[i]->click();
                    ++taps_;
                    break;
                }
        }
        best_ = std::max(best_, int(control_->session.score));
    }
    bool playing() const override { return control_->session.playing(); }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(taps_) + " hearts, best " + std::to_string(best_);
    }

private:
    static constexpr int kLookFrames = 40, kTapFrames = 12;
    HeartControl* control_;
    std::vector<ui::Button*> slots_;
    GameObject* endPanel_;
    ui::Button* replay_;
    int looked_ = 0, games_ = 1, taps_ = 0, best_ = 0;
    bool wrongDone_ = false;
};

const bool registered = registerGameBench({
    "Hearty", "GM22", 22, buildHeartyScene,
    [] { return std::make_unique<HeartyPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
