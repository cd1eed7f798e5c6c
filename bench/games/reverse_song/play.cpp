// Reverse Song played by a player who knows every song backwards: each
// title a second into the backward play, every round through its reveal.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/reverse_song/reverse_song_scene.h"
#include "games/music/reverse_song/rv_control.h"

namespace ostrel::bench {
namespace {

class ReverseSongPlayer : public GamePlayer {
public:
    ReverseSongPlayer()
        : control_(findComponent<RVControl>("RVControl")), answers_(control_->optionsManager.get()),
          start_(findButton("PrepareANewGame()")) {}

    void act() override {
        if (control_->currentState == RVState::Ready) {
            start_->click();
            return;
        }
        answers_.act();
    }
    bool playing() const override {
        return control_->currentState == RVState::Listening || control_->currentState == RVState::Reveal;
    }
    std::string summary() const override { return std::to_string(answers_.answered) + " rounds"; }

private:
    RVControl* control_;
    RightAnswers answers_;
    ui::Button* start_;
};

const bool registered = registerGameBench({
    "Reverse Song", "GM16", 16, buildReverseSongScene,
    [] { return std::make_unique<ReverseSongPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
