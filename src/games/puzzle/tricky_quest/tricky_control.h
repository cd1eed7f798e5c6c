// Tricky Quest (game 31): 41 trick puzzles, one screen each, solved in
// order. Each level is a packaged file of blocks and their wiring
// (tq_format.h); the controller loads it with a short intro, counts lives
// and wrong moves, sells the level's solution for 100 coins (remembered per
// level for good) and moves on when the level reports success.
//
// TrickyControl is the scene controller (object "TrickyControl"). It
// composes the level-game frame (games/puzzle/frame/README.md). The hidden
// test panel (jump to any level) is built only for developers (the scene
// built with OSTREL_TRICKY_TEST=1).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "games/puzzle/tricky_quest/tq_build.h"
#include "games/puzzle/tricky_quest/tricky_level.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace ostrel {

class TrickyControl : public Behaviour<TrickyControl, "TrickyControl"> {
public:
    static constexpr int amounOfLevels = 41;
    static constexpr int priceOfSolution = 100;  // coins
    static constexpr int testPanelTaps = 6;      // ClickShowTest calls that open the test panel
    static constexpr int testPanelCoins = 50;
    static const std::string keyPrefixSolution;  // "TrickySolutionUnlocked"

    // The state ("currentState"), the level on screen ("currentStage", also
    // "_MyProgress"), the progress, the panels _PlayArea, _NoMoreLevel and
    // _Loading, the lives manager and the wallet (scene-set).
    puzzle::LevelFlow flow;
    Ref<TrickyLevel> currentLevel;         // a child of playFrame; none between levels
    std::string keyOfTrickySolutionUnlocked;

    // Scene-set.
    Ref<GameObject> playFrame, btnsHelp, btnAsk, testPanel;
    Ref<ui::Text> lvIntro, lvTxtNumber;
    Ref<ui::TextInput> testInputField;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 solved, 1 wrong action
    std::shared_ptr<audio::Clip> tapClip;             // the blocks' taps
    bool testPanelBuilt = false;
    int testTapCount = 0;

    void awake() override;
    void start() override;

    void CheckCurrentStage();
    void LoadTheLevel(int n);
    void ClickSolution();
    void ConfirmBuySolution(int buttonIndex);
    void ReplayTheQuest();
    void ConfirmReplay(int buttonIndex);
    void AWrong();
    void AStageComeplete();
    void MakeResumeFromNoLife();
    void ClickShowTest();
    void ClickLoadTest();

    bool solutionBought(int level) const;

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.computed("_MyProgress", [this] { return std::to_string(flow.currentStage); });
        f.field("_KeyOfTrickySolutionUnlocked", keyOfTrickySolutionUnlocked);
        f.field("testTapCount", testTapCount);
        f.refs(currentLevel, playFrame, btnsHelp, btnAsk, testPanel, lvIntro, lvTxtNumber, testInputField, sound,
               askedFor_);
    }

private:
    Task loadLevel(int n);
    void removeLevel();
    void showHelpButtons(bool on);
    void showSolution();
    void play(int clip);
    Ref<TrickyLevel> askedFor_;  // the level a "Need help?" dialog was opened for
};

}  // namespace ostrel
