// Double Play (game 29): the screen, in landscape, is split into two halves
// and each half runs a short stage of its own with its own countdown; the
// player plays both at once. A stage won scores one, a stage lost costs one
// of five lives, and the half then gets the next stage of the shared play
// order. The game ends when the lives are gone.
//
// DPLControl is the frame (object "DPLControl"). Two halves may end their
// stages in the same frame: lives stop at 0, the game ends once, the score is
// handed over once, and the other half's result display is dropped. A stage
// that runs in one half is passed over when the order reaches it for the other.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/widgets/timer_control.h"
#include "games/music/double_play/dpl_game.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"

namespace ostrel::DoublePlay {

class DPLControl : public Behaviour<DPLControl, "DPLControl"> {
public:
    static constexpr int kLives = 5;
    static constexpr float kPauseBeforeSign = 0.2f;
    static constexpr float kSignTime = 0.8f;
    static constexpr float kPauseAfterSign = 0.5f;

    std::vector<Ref<DPLGame>> smallGames;
    std::vector<int> rdArray;  // the play order: indices of smallGames
    int gCount = 0;            // position of the next stage in it
    int theScore = 0;
    int myLives = kLives;
    std::array<Ref<GameObject>, 2> playCTN;   // "_PlayCTN": where a half's stage sits
    std::array<Color, 2> playCL{};            // "_PlayCL"
    std::array<Ref<TimerControl>, 2> timers;  // "_Timers"
    std::array<Ref<GameObject>, 2> signCRR, signWrong;  // "_SignCRR", "_SignWrong"
    std::vector<Ref<GameObject>> hearts;      // "_Hearts"
    std::array<std::shared_ptr<audio::Clip>, 2> soundFX;  // 0 won, 1 lost
    Ref<audio::AudioSource> player;           // on this object
    Ref<GameObject> pregame, playUI, over, gPool;  // "_Pregame", "_PlayUI", "_Over", "_GPool"

    void start() override;

    void ClickStart();
    void ClickReplay();
    void GameStatReset();
    void AGameToAContainer(int cid);
    void AGameFinish(bool itSuccess, int itsCTN);

    bool gameIsOver() const { return over_; }
    // The stage running in half cid, or -1.
    int stageIn(int cid) const;

    template <class F>
    void fields(F& f) {
        f.field("theScore", theScore);
        f.field("myLives", myLives);
        f.field("gCount", gCount);
        f.field("gameIsOver", over_);
        f.refs(smallGames, playCTN, timers, signCRR, signWrong, hearts, player, pregame, playUI, over, gPool);
    }

private:
    Task RunShowResultOfAGame(bool scc, int cid);
    void GameOver(int cid);
    void hideAllPanels();
    void showHearts();
    void hideSigns(int cid);
    void haltStages();
    std::array<SequenceId, 2> resultSequence_{0, 0};
    std::array<int, 2> inHalf_{-1, -1};  // the stage last put into each half
    bool over_ = false;
};

}  // namespace ostrel::DoublePlay
