// The song carousel: a ring of cards, each with a song title, keeps turning
// through fixed places while one of their songs plays; the player taps the
// card of the song heard before a 40-second countdown runs out. A right tap
// scores with the streak bonus, a wrong one costs a second; the cards
// involved flip and take new songs.
//
// GMTControl is the scene controller (object "GMTControl").
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/widgets/score_combo.h"
#include "core/widgets/timer_control.h"
#include "games/music/frame/song_question.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class GMTState { Ready, Playing, Checking, Over };
const char* nameOf(GMTState s);

class GMTControl : public Behaviour<GMTControl, "GMTControl"> {
public:
    static constexpr float totalTime = 40;        // seconds of the countdown
    static constexpr float movingDuration = 1.2f;  // one step of the carousel
    static constexpr int kBasePoints = 2;

    GMTState currentState = GMTState::Ready;
    SongOrder order;                    // _LibSongs' rdArray and qCount
    std::vector<Ref<GameObject>> sGroup;       // the cards
    std::vector<Ref<ui::Text>> sNames;
    std::vector<Ref<ui::Image>> sBacks;
    std::vector<int> optInt;            // the song each card shows
    std::vector<Vec2> posiForIdols;     // "_PosiForIdols": the cards' home places
    int lastCorrect = 0, lastUserPick = -1, currentRollCount = 0;
    bool canClick = false, wePlaying = false;
    std::array<Color, 3> aColor{};      // neutral, the right card, a wrong pick
    Ref<ScoreCombo> sCombo;             // "_SCombo"
    Ref<TimerControl> theTimer;
    Ref<audio::AudioSource> mPlayer;    // looping
    SongLoader loader = packagedSongs();
    Ref<GameObject> pregame, playUI, youWin;  // "_Pregame", "_PlayUI", "_YouWin"

    void awake() override;
    void start() override;

    void InitStuffs();
    void MakeANewGame();
    void UserAnswer(int uPick);
    void onTimeUp();
    int cardCount() const { return static_cast<int>(sGroup.size()); }

    template <class F>
    void fields(F& f) {
        f.field("currentState", currentState);
        f.field("qCount", order.qCount);
        f.field("lastCorrect", lastCorrect);
        f.field("lastUserPick", lastUserPick);
        f.field("currentRollCount", currentRollCount);
        f.field("canClick", canClick);
        f.field("wePlaying", wePlaying);
        f.computed("theScore", [this] { return std::to_string(sCombo ? sCombo->theScore : 0); });
        f.refs(sGroup, sNames, sBacks, sCombo, theTimer, mPlayer, pregame, playUI, youWin);
    }

private:
    int nextSong();
    void showCard(int card, int song);
    void drawRightCard();
    void flip(int card, float scaleX);
    Task CallTheMovement();
    Task CheckTheAnswer();
    Task showTheEnd();
    SequenceId movement_ = 0, check_ = 0, end_ = 0;
};

}  // namespace ostrel
