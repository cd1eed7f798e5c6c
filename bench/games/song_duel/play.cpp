// The song duel played by two players who know every song: they take turns
// at being quicker, a second after the titles show; a rematch after each
// match.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/song_duel/mt_control.h"
#include "games/music/song_duel/song_duel_scene.h"

namespace ostrel::bench {
namespace {

// Plays both sides of the match from one act() call per frame, switching on the control's
// currentState. Buttons are clicked to get ready and to ask for a rematch, while answers go
// straight to a player's MT_PlayUI.
class SongDuelPlayer : public GamePlayer {
public:
    SongDuelPlayer()
        : control_(findComponent<MT_Control>("MT_Control")), ready0_(findButton("ClickPreReady(0)")),
          ready1_(findButton("ClickPreReady(1)")), retry_(findButton("ClickRetry()")) {}

    void act() override {
        switch (control_->currentState) {
            // One click a call: player 0's button until uReady[0] is set, then player 1's.
            case MTState::Pregame:
                (control_->uReady[0] ? ready1_ : ready0_)->click();
                return;
            case MTState::Asking: {
                if (++waited_ < kThinkFrames) return;
                waited_ = 0;
                // Even counts go to player 0 and odd ones to player 1. answered_ isn't reset
                // between matches, so after a match of 5 answers the next one opens with player 1.
                MT_PlayUI* quicker = control_->uiManagers[answered_ % 2].get();
                quicker->UserAnswer(control_->currentCorrectChoice);
                ++answered_;
                return;
            }
            case MTState::Over:
                retry_->click();
                ++matches_;
                return;
            default: return;
        }
    }
    // The Over state counts as playing too; only the wait for both players to be ready doesn't.
    bool playing() const override { return control_->currentState != MTState::Pregame; }
    std::string summary() const override {
        return std::to_string(answered_) + " songs, " + std::to_string(matches_) + " matches";
    }

private:
    static constexpr int kThinkFrames = 120;
    MT_Control* control_;
    ui::Button *ready0_, *ready1_, *retry_;
    int waited_ = 0, answered_ = 0, matches_ = 0;
};

const bool registered = registerGameBench({
    "Song duel", "SongDuel", -1, buildSongDuelScene,
    [] { return std::make_unique<SongDuelPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
