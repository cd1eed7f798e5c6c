// The song carousel played by a player who knows every song but misses one
// in four: a tap a second after each song starts, on the turning cards, a
// new game whenever the countdown ends one.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/song_carousel/gmt_control.h"
#include "games/music/song_carousel/song_carousel_scene.h"

namespace ostrel::bench {
namespace {

class SongCarouselPlayer : public GamePlayer {
public:
    SongCarouselPlayer() : control_(findComponent<GMTControl>("GMTControl")), start_(findButton("MakeANewGame()")) {
        for (int i = 0; i < control_->cardCount(); ++i)
            cards_.push_back(findComponent<ui::Button>(("UserAnswer(" + std::to_string(i) + ")").c_str()));
    }

    void act() override {
        if (control_->currentState == GMTState::Ready ||
            (control_->currentState == GMTState::Over && start_->gameObject().activeInHierarchy())) {
            start_->click();
            ++games_;
            return;
        }
        if (control_->currentState != GMTState::Playing || !control_->canClick) return;
        if (++waited_ < kThinkFrames) return;
        waited_ = 0;
        int card = control_->lastCorrect;
        if (++taps_ % 4 == 0) card = (card + 1) % control_->cardCount();
        cards_[card]->click();
    }
    bool playing() const override {
        return control_->currentState == GMTState::Playing || control_->currentState == GMTState::Checking;
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(taps_) + " taps";
    }

private:
    static constexpr int kThinkFrames = 120;
    GMTControl* control_;
    ui::Button* start_;
    std::vector<ui::Button*> cards_;
    int waited_ = 0, taps_ = 0, games_ = 0;
};

const bool registered = registerGameBench({
    "Song carousel", "GM30", 30, buildSongCarouselScene,
    [] { return std::make_unique<SongCarouselPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
