// Memories (game 27), a memory quiz: a stage shows a group photo for 15
// seconds, then asks about it (how many, who stood where, who was missing,
// what someone wore). Three right answers in a row solve the stage; one
// wrong answer fails it and the stage starts again, its photo kept from the
// first download of the visit. No lives, no coins, no help.
//
// MMControl (object "MMControl") composes the level-game frame.
#pragma once
#include <memory>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "games/puzzle/memories/mm_lib.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class TimerControl;

class MMControl : public Behaviour<MMControl, "MMControl"> {
public:
    static constexpr float kLookSeconds = 15;
    static constexpr float kQuestionDelay = 0.5f, kAnswerPause = 0.6f;
    static constexpr int kRightToSolve = 3;

    mm::MMLib lib;  // content

    puzzle::LevelFlow flow;  // currentStage is the stage being played
    std::vector<std::shared_ptr<render::Texture>> qPhoto;  // downloaded this visit, one slot a stage
    std::vector<int> stArray;  // the stage's questions in their shuffled order
    int qCount = 0;            // right answers so far
    bool canAnswer = false;
    bool looking = false;      // the photo's 15 seconds run

    // Scene-set.
    Ref<ui::Image> photo;
    Ref<GameObject> playUI, fail, framePhoto, ctnPhoto, ctnCounter, ctnQuestion;
    Ref<ui::Text> stCounter, questionText;
    std::vector<Ref<ui::Text>> answerTexts;
    std::vector<Ref<ui::Image>> answerBacks;
    std::vector<Color> bColor;  // 0 neutral, 1 right, 2 wrong
    Ref<TimerControl> theTimer;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 the photo shows, 1 right, 2 wrong

    void awake() override;
    void start() override;

    void PlayAStage();
    void onTimeUp();
    void UserAnswer(int pk);
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void ErrorWhenDownload(int buttonIndex);
    int stageCount() const { return lib.stages(); }
    int currentRow() const;  // the table row of the question on screen

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("qCount", qCount);
        f.field("canAnswer", canAnswer);
        f.field("looking", looking);
        f.refs(photo, playUI, fail, framePhoto, ctnPhoto, ctnCounter, ctnQuestion, stCounter, questionText,
               answerTexts, answerBacks, theTimer, sound);
    }

private:
    Task loadAndLook(int stage);
    Task ask();
    Task answer(int pk);
    void showQuestion();
    void play(int clip);
};

}  // namespace ostrel
