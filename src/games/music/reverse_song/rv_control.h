// Reverse Song (game 16): each round a song of the table plays backwards,
// nine seconds ending at its start, and the player names it on the answer
// panel; then three seconds of it play forwards as the reveal. The first
// wrong answer ends the game; the score is the rounds answered right.
//
// RVControl is the scene controller (object "RVControl").
#pragma once
#include <memory>

#include "games/music/frame/ans_options.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class RVState { Ready, Listening, Reveal, Over };
const char* nameOf(RVState s);

class RVControl : public Behaviour<RVControl, "RVControl"> {
public:
    static constexpr double kBackwardsFrom = 9.0;  // seconds into the song
    static constexpr float kRevealSeconds = 3;

    RVState currentState = RVState::Ready;
    SongOrder order;  // rdArray and qCount
    int round = 0;    // rounds answered right in this game
    int askedSong = -1;
    Ref<audio::AudioSource> mPlayer;
    Ref<AnsOptions> optionsManager;             // "_OptionsManager"
    Ref<ui::Text> roundTxt;                     // "_RoundTxt"
    Ref<GameObject> icReverse, icNormal;        // "_ICReverse", "_ICNormal"
    Ref<GameObject> pregame, playUI, over;      // "_Pregame", "_PlayUI", "_Over"

    void start() override;

    void PrepareANewGame();
    void userAnswer(bool uCorrect);

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("round", round);
        f.field("qCount", order.qCount);
        f.field("askedSong", askedSong);
        f.refs(mPlayer, optionsManager, roundTxt, icReverse, icNormal, pregame, playUI, over);
    }

private:
    void hideAllPanels();
    void CallANewRound();
    void showDirection(bool backwards);
    Task reveal(bool uCorrect);
    Task makeGameOver();
    std::shared_ptr<audio::Clip> song_;
    SequenceId sequence_ = 0;
};

}  // namespace ostrel
