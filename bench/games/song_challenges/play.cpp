// Song Challenges played by a player who knows every song: the challenges
// in order, each title a second after the answers show, game after game.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/song_challenges/scl_control.h"
#include "games/music/song_challenges/song_challenges_scene.h"

namespace ostrel::bench {
namespace {

// Starts a game, picks a challenge and leaves the answering to RightAnswers, choosing among the
// three by the control's currentState on each act() call. RightAnswers keeps its own wait and does
// nothing while its panel is closed, so it can be called in every state not handled earlier.
class SongChallengesPlayer : public GamePlayer {
public:
    SongChallengesPlayer()
        : control_(findComponent<SCLControl>("SCLControl")), answers_(control_->optionsManager.get()) {
        for (int k = 0; k < SCLControl::kKinds; ++k)
            picks_.push_back(findButton(("AChallengePick(" + std::to_string(k) + ")").c_str()));
        // Several objects carry this name, so all are kept and act() looks for the one on screen.
        for (auto* b : World::get().findAll("PrepareANewGame()", false)) starts_.push_back(b->get<ui::Button>());
    }

    void act() override {
        if (control_->currentState == SCLState::Ready || control_->currentState == SCLState::Over) {
            for (auto* b : starts_)
                if (b->gameObject().activeInHierarchy()) {
                    b->click();
                    // Counts games started, not games finished.
                    ++games_;
                    return;
                }
            return;
        }
        if (control_->currentState == SCLState::Choosing) {
            // Takes the lowest-numbered challenge still available; with 0 used up and 1 open,
            // picks_[1] is clicked. If none is open, control falls through to answers_.act().
            for (int k = 0; k < SCLControl::kKinds; ++k)
                if (control_->avaiChallenges[k]) {
                    picks_[k]->click();
                    return;
                }
        }
        answers_.act();
    }
    bool playing() const override {
        return control_->currentState != SCLState::Ready && control_->currentState != SCLState::Over;
    }
    std::string summary() const override {
        return std::to_string(games_) + " games, " + std::to_string(answers_.answered) + " songs named";
    }

private:
    // Must stay declared before answers_, whose initializer reads control_->optionsManager.
    SCLControl* control_;
    RightAnswers answers_;
    std::vector<ui::Button*> picks_, starts_;
    int games_ = 0;
};

const bool registered = registerGameBench({
    "Song Challenges", "GM38", 38, buildSongChallengesScene,
    [] { return std::make_unique<SongChallengesPlayer>(); },
});

}  // namespace
}  // namespace ostrel::bench
