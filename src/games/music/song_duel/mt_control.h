// The song duel: two players facing each other across one phone hear the
// same song and see the same four titles on their own half; the first tap
// answers for both. A right answer is a point for the one who tapped, a
// wrong one a point for the other; five points win the match.
//
// MT_Control is the scene controller (object "MT_Control"); each half has
// its MT_PlayUI, and MT_Question picks the songs.
#pragma once
#include <array>
#include <memory>

#include "core/ads/ads_network.h"
#include "games/music/song_duel/mt_play_ui.h"
#include "games/music/song_duel/mt_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

enum class MTState { Pregame, Counting, Asking, Scoring, Over };
const char* nameOf(MTState s);

class MT_Control : public Behaviour<MT_Control, "MT_Control"> {
public:
    static constexpr int thePointOfWinning = 5;
    static constexpr float delayToNext = 3;  // seconds of the count before a question

    MTState currentState = MTState::Pregame;
    std::array<Ref<MT_PlayUI>, 2> uiManagers;  // "_UIManagers"
    std::array<int, 2> score{};                // "_Score"
    std::array<bool, 2> uReady{};
    std::array<Ref<GameObject>, 2> pNot, pReady, winner;  // "_PNot", "_PReady", "_Winner"
    std::array<Ref<GameObject>, 2> loser;      // the other half's sign at the end
    std::array<Ref<ui::Text>, 2> finalScore;   // "mine : theirs" on each half at the end
    bool countingToNextQuestion = false;
    double endOfCounter = 0;                   // engine seconds
    bool canAnswer = false;
    int currentCorrectChoice = 0;              // "_CurrentCorrectChoice"
    float scStep = 0;                          // the score bar's length per point
    Ref<ui::RectTransform> wnCircle;           // "_WNCircle"
    std::array<std::shared_ptr<const audio::Clip>, 3> sFX;  // right, wrong, match won
    Ref<audio::AudioSource> mPlayer;
    Ref<AdsNetwork> ads;                       // "_ADS", found when the scene starts
    Ref<GameObject> pregame, playUI, over;     // "_Pregame", "_PlayUI", "_Over"
    Ref<MT_Question> qControl;

    void start() override;
    void update() override;

    void ClickPreReady(int pid);
    void AnUserAnswer(int ansID, int otID, int uPick);
    void ClickRetry();
    void ClickQuit();
    void CalcuScaleStep();

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.computed("_Score", [this] { return std::to_string(score[0]) + " " + std::to_string(score[1]); });
        f.computed("uReady", [this] { return std::string(uReady[0] ? "1" : "0") + (uReady[1] ? "1" : "0"); });
        f.field("canAnswer", canAnswer);
        f.field("_CurrentCorrectChoice", currentCorrectChoice);
        f.field("scStep", scStep);
        f.refs(uiManagers, pNot, pReady, winner, loser, finalScore, wnCircle, mPlayer, ads, pregame, playUI, over, qControl);
    }

private:
    void hidePanels();
    void ResetStats();
    void showReady(int pid);
    Task CallTheNextQuestion();
    void makeQuestion();
    Task ShowAndCheckScore(int pID);
    void TheGameOver(int winONE);
    void playSound(int i);
    SequenceId sequence_ = 0;
};

}  // namespace ostrel
