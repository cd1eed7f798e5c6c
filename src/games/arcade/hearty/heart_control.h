// Hearty: a tilted sample picture of a member shows one or more hearts at
// some of a fixed set of slots and turns slowly; the player taps the same
// slots on an upright copy. All found: the next question. A wrong slot
// costs a second of the 45 that start with the first right tap; the score
// is the number of questions solved.
//
// HeartControl is the scene controller (object "HeartControl"); it follows
// the arcade frame (games/arcade/frame/README.md) with "_PlayUI" as its
// play field, "_Over" as its end panel, and play beginning at the first
// right tap.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/widgets/timer_control.h"
#include "games/arcade/frame/session.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace ostrel {

enum class HeartState : int32_t { Loading = 0, ReadyToPlay = 1, Playing = 2, Over = 3 };
const char* nameOf(HeartState s);

class HeartMem;

class HeartControl : public Behaviour<HeartControl, "HeartControl"> {
public:
    // State and score ("currentState", "theScore") and the panels _Pregame,
    // _PlayUI and _Over (scene-set).
    arcade::Session<HeartState> session{
        {HeartState::Loading, HeartState::ReadyToPlay, HeartState::Playing, HeartState::Over}};
    Ref<HeartMem> sampleHeart, playHeart;  // scene-set
    Ref<ui::Text> scoreTxt;
    Ref<GameObject> countdownTxt;  // the countdown's pill, shown while playing
    std::vector<std::shared_ptr<render::Sprite>> mbIMG;  // member pictures (scene-set)
    Ref<TimerControl> theTimer;
    static constexpr float kGameDuration = 45;
    int32_t roundCount = 0;
    int32_t totalShownHearts = 1;
    int32_t totalClickedHeart = 0;
    std::vector<bool> chosenHeart;  // the question's slots
    std::vector<bool> foundHeart;   // the question's slots found so far
    bool acceptingTaps = false;     // a question is up and not yet solved
    Ref<audio::AudioSource> sound;
    std::array<std::shared_ptr<const audio::Clip>, 2> soundFX;  // right, wrong (scene-set)

    static constexpr float kQuestionDelay = 0.2f;
    static constexpr float kGameOverDelay = 0.5f;

    void awake() override;
    void start() override;

    void ResetTheGame();
    void AHeartClicked(int32_t hid);
    void onTimeUp();
    void makeGameOver();
    void ClickQuit();

    template <class F>
    void fields(F& f) {
        session.fields(f);
        f.field("roundCount", roundCount);
        f.field("_TotalShownHearts", totalShownHearts);
        f.field("_TotalClickedHeart", totalClickedHeart);
        f.field("acceptingTaps", acceptingTaps);
        f.computed("_ChosenHeart", [this] { return slotsText(chosenHeart); });
        f.refs(sampleHeart, playHeart, scoreTxt, countdownTxt, theTimer, sound);
    }

private:
    Task MakeANewQuestion();
    void showScore();
    static std::string slotsText(const std::vector<bool>& slots);
    std::vector<int> slotOrder_;  // kept from question to question
    SequenceId question_ = 0;
};

}  // namespace ostrel
