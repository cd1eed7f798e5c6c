// Song Guess played by a player who knows every song: each title a second
// after the song starts, a new game whenever the countdown ends one.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/song_guess/song_control.h"
#include "games/music/song_guess/song_guess_scene.h"

namespace ostrel::bench {
namespace {

class SongGuessPlayer : public GamePlayer {
public:
    SongGuessPlayer()
        : control_(findComponent<SongControl>("SongControl")), answers_(control_->optionsManager.get()),
          start_(findButton("ANewGame()")) {}

    void act() override {
        if (control_->currentState == SGState::Ready || (control_->currentState == SGState::Over && start_->gameObject().activeInHierarchy())) {
            start_->click();
            ++games_;
            return;
        }
        answers_.act();
    }
    // Between a game's start and its end, answer frames included.
    bool playing() const override {
        return control_->currentState == SGState::Asking || control_->currentState == SGState::Answered;
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(answers_.answered) + " songs named";
    }

private:
    SongControl* control_;
    RightAnswers answers_;
    ui::Button* start_;
    int games_ = 0;
};

const bool registered = registerGameBench({
    "Song Guess", "GM1", 1, buildSongGuessScene,
    [] { return std::make_unique<SongGuessPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
