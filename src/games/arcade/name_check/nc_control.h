// Name Check: a member's photo with a name under it; the player answers
// whether the name is the photo's. Right answers score through the streak
// counter (ScoreCombo, on the controller's object); the first one starts a
// 20-second countdown; a wrong answer or the end of the time ends the game.
//
// NC_Control is the scene controller (object "NC_Control"); it follows the
// arcade frame (games/arcade/frame/README.md), with "_PlayUI" as its play
// field and a start control on the instructions.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/score_combo.h"
#include "core/widgets/timer_control.h"
#include "games/arcade/frame/arcade_state.h"
#include "games/arcade/frame/session.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

using NCState = arcade::ArcadeState;

class NC_Control : public Behaviour<NC_Control, "NC_Control"> {
public:
    // State ("currentState") and the panels _Pregame, _PlayUI, _YouWin
    // (scene-set); the score is the ScoreCombo's.
    arcade::Session<NCState> session;
    Ref<TimerControl> theTimer;
    Ref<ScoreCombo> combo;  // beside this component
    Ref<ui::Image> thePhoto;
    Ref<ui::Text> theName;
    std::vector<std::shared_ptr<render::Sprite>> mPhotos;  // one per roster index (scene-set)
    std::vector<std::string> theLib;                      // the roster's names
    int32_t qCount = 0;
    std::vector<int> rdArray;  // roster indices in the order asked, drawn once per scene load
    bool canPick = false;
    bool imWaiting = true;
    bool currentCorrect = false;
    bool stillPlaying = false;
    float totalTime = 20;
    int32_t photoMember = 0;  // roster index of the photo shown
    int32_t nameMember = 0;   // roster index of the name offered

    static constexpr float kNextQuestionDelay = 0.2f;
    static constexpr float kGameOverDelay = 0.5f;

    void awake() override;
    void start() override;

    void hideAll();
    void onFighting();
    void MakeAQuestion();
    // 1: the name is the photo's; 0: it is not.
    void userAnswer(int32_t userCorrect);
    void onTimeUp();
    void makeGameOver();

    template <class F>
    void fields(F& f) {
        session.fields(f, "currentState", nullptr);
        f.field("qCount", qCount);
        f.field("canPick", canPick);
        f.field("imWaiting", imWaiting);
        f.field("currentCorrect", currentCorrect);
        f.field("stillPlaying", stillPlaying);
        f.field("photoMember", photoMember);
        f.field("nameMember", nameMember);
        f.refs(theTimer, combo, thePhoto, theName);
    }

private:
    Task onCorrectAnswer();
    SequenceId nextQuestion_ = 0;
};

}  // namespace ostrel
