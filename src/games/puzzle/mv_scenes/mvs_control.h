// MV Scenes (game 34): a still from one of the group's music videos lies
// under a grid of blocks. A roll flashes the blocks in random threes and
// uncovers the last three flashed; the player then names the video among
// a few titles. The right title solves the level; a wrong one costs a life,
// and the third wrong pick of a deal closes the blocks for a new roll with
// new titles. Every second solve (or loss of the last life) of a visit
// shows an interstitial.
//
// MVSControl (object "MVSControl") composes the level-game frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_flow.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class MVSControl : public Behaviour<MVSControl, "MVSControl"> {
public:
    static constexpr int amountOfRemoveable = 3;  // blocks flashed and uncovered per roll
    static constexpr float dGap = 0.15f;          // seconds between flashes
    static constexpr int kFlashes = 16;
    static const std::vector<int> stagesIDs;      // level n shows video stagesIDs[n]

    // Content: row v for video v.
    std::vector<std::string> libMVName, libLinks;

    puzzle::LevelFlow flow;  // "_MyProgress" is flow.currentStage
    std::string theCorrectAnswer;
    std::vector<bool> pickAble;
    puzzle::EverySecondEvent ads;
    bool photoArrived = false;
    bool canRoll = false;  // a deal waits for its roll
    bool rolling = false;
    int uncovered = 0;  // blocks hidden by this deal's roll

    // Scene-set.
    Ref<ui::Image> thePhoto;
    std::vector<Ref<ui::Image>> blocksOBJs;
    Ref<GameObject> blocksContainer;
    std::vector<Color> bColor;                 // 0 normal, 1 flashed
    std::vector<Ref<ui::Text>> awNames;
    std::vector<Ref<ui::Image>> awBacks;
    std::vector<Color> awColors;               // 0 neutral, 1 right, 2 wrong
    Ref<GameObject> ctnDice, ctnQuiz, ctnComplete;
    Ref<ui::Text> lvTxtNumber, completeTitle;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 a flash, 1 right, 2 wrong

    void awake() override;
    void start() override;

    void CallNewLevelIfHave();
    void LoadLevel();
    // The level's still is in: the loading sign hides and the first deal
    // is made (only while the level loads).
    void showStill(const std::shared_ptr<render::Texture>& still);
    void ResetTheDice();
    void ClickDice();
    void UserAnswer(int pk);
    void ClickReset();
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void MakeResumeFromNoLife();
    void ErrorWhenDownload(int buttonIndex);
    int levelCount() const { return int(stagesIDs.size()); }

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("theCorrectAnswer", theCorrectAnswer);
        f.field("chanceToShowAd", ads.chanceToShowAd);
        f.field("photoArrived", photoArrived);
        f.field("canRoll", canRoll);
        f.field("rolling", rolling);
        f.field("uncovered", uncovered);
        f.refs(thePhoto, blocksOBJs, blocksContainer, awNames, awBacks, ctnDice, ctnQuiz, ctnComplete, lvTxtNumber,
               completeTitle, sound);
    }

private:
    Task loadStill(int level);
    Task roll();
    void stopRoll();
    void showBlocks(bool on);
    void colourBlock(int k, int colour);
    void play(int clip);
    std::vector<int> blockOrder_;  // made once the blocks are known; shuffled in place
    SequenceId rollSeq_ = 0;
};

}  // namespace ostrel
