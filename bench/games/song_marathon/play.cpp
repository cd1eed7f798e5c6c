// Song Marathon played by two players who pick the first card, know every
// song and birthday, and start a new match when one of them wins.
#include "../game_bench.h"
#include "../quiz_player.h"
#include "games/music/song_marathon/mtm_birth.h"
#include "games/music/song_marathon/mtm_control.h"
#include "games/music/song_marathon/mtm_player.h"
#include "games/music/song_marathon/mtm_song.h"
#include "games/music/song_marathon/song_marathon_scene.h"

namespace ostrel::bench {
namespace {

// Drives both players through the control's currentState, calling the control, its players and its
// two mini-games directly instead of clicking buttons. No think time is counted here: each step is
// taken on the first act() call that finds the game ready for it.
class SongMarathonPlayer : public GamePlayer {
public:
    SongMarathonPlayer() : control_(findComponent<MTMControl>("MTMControl")) {}

    void act() override {
        MTMControl* c = control_;
        switch (c->currentState) {
            case MTMState::ChoosingAvatars:
                // Player i takes avatar i, so the two differ; a negative avatarPicked means no
                // choice yet, which keeps a later call from picking again.
                for (int i = 0; i < 2; ++i)
                    if (c->player(i)->avatarPicked < 0) c->player(i)->UserPickAvatar(i);
                break;
            case MTMState::PickingCard: c->PlayerPickAMovement(0); break;
            case MTMState::Challenge:
                // Both mini-games are offered an answer, and canTapAnswer inside answer() decides
                // which of them takes it.
                answer(c->miniSong->display, [c](int k) { c->miniSong->UserAnwer(k); });
                answer(c->miniBirth->display, [c](int k) { c->miniBirth->UserAnwer(k); });
                break;
            case MTMState::Over:
                // The match is counted and restarted only once the gameOver object is active;
                // until then the calls pass.
                if (c->gameOver && c->gameOver->activeSelf()) {
                    ++matches_;
                    c->MakeTheGameStart();
                }
                break;
            default: break;
        }
    }
    bool playing() const override {
        return control_->currentState != MTMState::ChoosingAvatars && control_->currentState != MTMState::Over;
    }
    std::string summary() const override { return std::to_string(matches_) + " matches"; }

private:
    // Tap is a template parameter so that one search serves both mini-games. It taps the first
    // option whose text equals nameCorrect, and nothing if none matches.
    template <class Tap>
    static void answer(MTMQuestionDisplay& q, Tap tap) {
        if (!q.canTapAnswer) return;
        for (int k = 0; k < q.optionCount(); ++k)
            if (q.txtOption[std::size_t(k)]->text == q.nameCorrect) {
                tap(k);
                return;
            }
    }
    MTMControl* control_;
    int matches_ = 0;
};

const bool registered = registerGameBench({
    "Song Marathon", "GM35", 35, buildSongMarathonScene,
    [] { return std::make_unique<SongMarathonPlayer>(); },
    30000,
});

}  // namespace
}  // namespace ostrel::bench
