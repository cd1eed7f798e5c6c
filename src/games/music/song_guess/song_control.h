// Song Guess (game 1): songs of the song table play one after another and
// the player names each on the answer panel before a 30-second countdown
// runs out. Right answers score through ScoreCombo; the first wrong answer,
// or the end of the countdown, ends the game.
//
// SongControl is the scene controller (object "SongControl").
#pragma once
#include "core/widgets/score_combo.h"
#include "core/widgets/timer_control.h"
#include "games/music/frame/ans_options.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

enum class SGState { Ready, Asking, Answered, Paused, Over };
const char* nameOf(SGState s);

class SongControl : public Behaviour<SongControl, "SongControl"> {
public:
    static constexpr float totalTime = 30;          // seconds of the countdown
    static constexpr float kNextQuestionDelay = 0.3f;
    static constexpr float kGameOverDelay = 0.5f;

    SGState currentState = SGState::Ready;
    SongOrder order;                       // rdArray and qCount
    int askedSong = -1;
    Ref<ScoreCombo> sCombo;                // "_SCombo", on this object
    Ref<TimerControl> theTimer;
    Ref<AnsOptions> optionsManager;        // "_OptionsManager"
    Ref<audio::AudioSource> mPlayer;       // looping, on this object
    Ref<GameObject> pregame, playUI, pause, youWin;  // "_Pregame", "_PlayUI", "_Pause", "_YouWin"

    void awake() override;
    void start() override;
    void update() override;

    void ANewGame();
    void userAnswer(bool crAns);
    void onTimeUp();
    void clickPause();
    void clickResume();

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("qCount", order.qCount);
        f.field("askedSong", askedSong);
        f.computed("theScore", [this] { return std::to_string(sCombo ? sCombo->theScore : 0); });
        f.refs(sCombo, theTimer, optionsManager, mPlayer, pregame, playUI, pause, youWin);
    }

private:
    void hideAllPanels();
    void MakeAQuestion();
    Task afterAnswer(bool crAns);
    void beginGameOver();
    Task makeGameOver();
    SequenceId answerSequence_ = 0, overSequence_ = 0;
};

}  // namespace ostrel
