// Music Cocktail played round after round: a spin, the three songs
// backwards, two of them found and one decoy marked a second later (so a
// life goes every round and the game ends every third), the reveal, replay.
#include <algorithm>

#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/music_cocktail/amu_control.h"
#include "games/music/music_cocktail/music_cocktail_scene.h"
#include "platform/wheel/prize_wheel.h"

namespace ostrel::bench {
namespace {

// Reads the control's currentState on each act() call and presses the button that state is waiting
// for, so the scene moves the game on and the next call carries on from wherever it has got to.
// States with nothing to press fall through to a plain return. The component pointers are looked
// up once, in the constructor, and kept raw, so the scene's objects have to outlive the player.
class MusicCocktailPlayer : public GamePlayer {
public:
    MusicCocktailPlayer()
        : control_(findComponent<AMUControl>("AMUControl")), wheel_(findComponent<wheel::PrizeWheel>("_Wheel")),
          start_(findButton("StartANewRound()")), spin_(findButton("Spin()")), play_(findButton("ClickPlayCocktail()")),
          submit_(findButton("ClickSubmit()")), replay_(findButton("ClickReplay()")) {
        // Index i must stay the option's own number, because markTwoRightOneWrong() looks the same
        // i up in correctPicks.
        for (int i = 0; i < AMUControl::kOptions; ++i)
            picks_.push_back(findComponent<ui::Button>(("UserPick(" + std::to_string(i) + ")").c_str()));
    }

    void act() override {
        switch (control_->currentState) {
            case AMUState::Pregame: start_->click(); return;
            case AMUState::Wheel:
                // Until the wheel is both armed and visible the call does nothing, and the next
                // one tries again.
                if (wheel_->armed() && wheel_->gameObject().activeInHierarchy()) spin_->click();
                return;
            case AMUState::Ready: play_->click(); return;
            case AMUState::Listening:
            case AMUState::Marking:
                // Listening and Marking share the counter, so passing from one to the other
                // doesn't restart the wait: 119 calls return here and the 120th marks.
                if (++waited_ < kThinkFrames) return;
                waited_ = 0;
                markTwoRightOneWrong();
                return;
            case AMUState::Over:
                if (replay_->gameObject().activeInHierarchy()) {
                    replay_->click();
                    ++games_;
                }
                return;
            default: return;
        }
    }
    bool playing() const override { return control_->currentState != AMUState::Over; }
    std::string summary() const override {
        return std::to_string(rounds_) + " rounds, " + std::to_string(games_) + " games";
    }

private:
    static constexpr int kThinkFrames = 120;
    void markTwoRightOneWrong() {
        int right = 0, wrong = 0;
        for (int i = 0; i < AMUControl::kOptions; ++i) {
            bool isPlaying =
                std::find(control_->correctPicks.begin(), control_->correctPicks.end(), i) != control_->correctPicks.end();
            // With correctPicks {0, 2, 3}, option 0 is clicked, 1 is clicked as the decoy, 2 is
            // clicked, and 3 is skipped because right is already 2.
            if ((isPlaying && right < 2) || (!isPlaying && wrong < 1)) {
                picks_[i]->click();
                (isPlaying ? right : wrong)++;
            }
        }
        submit_->click();
        ++rounds_;
    }
    AMUControl* control_;
    wheel::PrizeWheel* wheel_;
    ui::Button *start_, *spin_, *play_, *submit_, *replay_;
    std::vector<ui::Button*> picks_;
    int waited_ = 0, rounds_ = 0, games_ = 0;
};

const bool registered = registerGameBench({
    "Music Cocktail", "GM4", 4, buildMusicCocktailScene,
    [] { return std::make_unique<MusicCocktailPlayer>(); },
    20000,
});

}  // namespace
}  // namespace ostrel::bench
