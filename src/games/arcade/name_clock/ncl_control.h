// Name Clock: member avatars sit evenly on a dial that turns one way while
// a clock hand turns the other. A member's name is shown; the player taps
// when the hand points at that member. A right tap scores, speeds both up
// a little, and every second point reverses them; at the 1st, 3rd and 6th
// point one more member joins the dial. A wrong tap, or the end of the
// 40-second countdown, ends the game.
//
// NCLControl is the scene controller (object "NCLControl"); it follows the
// arcade frame (games/arcade/frame/README.md) with "_PlayUI" as its play
// field and a start control on the instructions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/widgets/timer_control.h"
#include "games/arcade/frame/arcade_state.h"
#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

using NCLState = arcade::ArcadeState;

class NCLMem;

class NCLControl : public Behaviour<NCLControl, "NCLControl"> {
public:
    static constexpr const char* kNamesOfClockHand = "ClockHand";
    static constexpr int32_t kPointingNone = 100;

    // State and score ("currentState", "theSCORE") and the panels _Pregame,
    // _PlayUI and _YouWin (scene-set).
    arcade::Session<NCLState> session;
    Ref<TimerControl> theTimer;
    float totalTime = 40;
    float rClockSpeed = 1.1f, rMemSpeed = 0.5f;  // degrees a frame
    Ref<GameObject> memGroup;                   // the dial (scene-set)
    Ref<GameObject> clockCircle;                // the hand's pivot (scene-set)
    std::vector<Ref<GameObject>> memCircles;    // the slot pivots (scene-set)
    std::vector<Ref<NCLMem>> memItems;          // slot i's avatar (scene-set)
    Ref<ui::Text> orderText;
    Ref<ui::Text> scoreText;
    int32_t amountStart = 3;
    int32_t currentAmount = 3;
    int32_t currentPointingID = kPointingNone;
    int32_t currentMemOrder = 0;
    bool canTap = false;
    bool wePlaying = false;
    bool clWise = true;
    float fxTime = 0.2f;
    std::vector<int> rdArray;
    float oriClockSpeed = 1.1f, maxClockSpeed = 2;
    float oriMemSpeed = 0.5f, maxMemSpeed = 1.5f;
    Ref<audio::AudioSource> mPlayer;
    std::array<std::shared_ptr<const audio::Clip>, 2> soundFXs;  // right, wrong (scene-set)
    std::vector<std::string> namesOfMember;  // upper-cased display names by roster index

    static constexpr float kGameOverDelay = 0.5f;
    static constexpr float kSpeedStep = 0.05f;

    void awake() override;
    void start() override;
    void update() override;

    void AllContainerHiden();
    void InitStuffs();
    void MakeANewGame();
    void ArrangeMemsCircle();
    void OrderAMember();
    void TurnItemToCheck(bool toCheck);
    void TapOnScreen();
    void GainSpeed();
    void ReverseRotate();
    void onTimeUp();
    void makeGameOver();

    template <class F>
    void fields(F& f) {
        session.fields(f, "currentState", "theSCORE");
        f.field("currentAmount", currentAmount);
        f.field("_CurrentPointingID", currentPointingID);
        f.field("currentMemOrder", currentMemOrder);
        f.field("canTap", canTap);
        f.field("wePlaying", wePlaying);
        f.field("clWise", clWise);
        f.field("rClockSpeed", rClockSpeed);
        f.field("rMemSpeed", rMemSpeed);
        f.refs(theTimer, memGroup, clockCircle, memCircles, memItems, orderText, scoreText, mPlayer);
    }

private:
    Task ASuccesTap();
    void play(int clip);
    SequenceId tapSequence_ = 0;
};

}  // namespace ostrel
