// Eyes, Noses, Lips (game 24): a member's photo shows only through a small
// tilted window (an eye, a nose, the lips); the player names the member
// with one of seven name buttons. A wrong name costs a life and goes away;
// the right one opens the window over the whole photo and, three seconds
// later, the next level loads. Two helps without a dialog: one wrong name
// removed (15 coins) and the window 1.5 times wider (20 coins).
//
// ENL_Main (object "ENL_Main") carries the level flow, the lives, the helps
// and the sizes; ENL_Play (object "ENL_Play") the table, the window, the
// photo and its disk cache, and the answers.
#pragma once
#include <memory>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ostrel {

class ENL_Play;

class ENL_Main : public Behaviour<ENL_Main, "ENL_Main"> {
public:
    static constexpr int costRemove = 15;
    static constexpr int costWider = 20;
    static constexpr float kRevealSeconds = 3;

    puzzle::LevelFlow flow;  // no pre-game panel: the level loads at once
    int myProgress = 0;
    bool aLevelReady = false;  // a level is on screen

    // Scene-set.
    Ref<ENL_Play> enlPlay;
    Ref<GameObject> btnHelpRemove, btnHelpWider;
    Ref<ui::Text> priceRemove, priceWide, lvlText;
    Ref<GameObject> pContainer, qContainer;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 wrong name, 1 solved

    void awake() override;
    void start() override;

    void CalculateSizes();
    void CheckCurrentStage(bool andLoadNextLevel);
    void ClickHelpRemove();
    void ClickHelpWider();
    void ClickQuit();
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void MakeResumeFromNoLife();

    // From ENL_Play.
    void levelIsReady();
    void wrongName();
    void rightName();
    void optionsLeft(int remain);

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("myProgress", myProgress);
        f.field("_ALevelReady", aLevelReady);
        f.refs(enlPlay, btnHelpRemove, btnHelpWider, priceRemove, priceWide, lvlText, pContainer, qContainer,
               sound);
    }

private:
    void play(int clip);
};

}  // namespace ostrel
