// Name Tag (game 36): a group photo with two or three faces under covers
// marked "?", and a tray of seven name tags. The player drags a tag onto
// each cover; with every cover tagged a submit button shows. A right set
// lifts the covers (the photo can then be saved or shared) and the next
// stage waits behind a button; a wrong set tells how many tags were right
// and costs a life. Help for 40 coins places one right tag.
//
// NTGControl (object "NTGControl") composes the level flow; NTGCover sits
// on each cover, NTGItem on each tag.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "games/puzzle/name_tag/ntg_level.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class NTGCover;
class NTGItem;

class NTGControl : public Behaviour<NTGControl, "NTGControl"> {
public:
    static const std::string splitPuzzle, splitCover, splitInfo, splitRectFactor, splitNumber;
    static const std::string nameOfCover;  // "COVER"
    static constexpr int priceOfHelping = 40;

    std::vector<std::string> puzzleMap;  // row n for stage n (content)
    puzzle::LevelFlow flow;               // pregame _Pregame, play _PlayUI, loading _PLoading

    // Scene-set.
    std::vector<Ref<NTGCover>> coverGroup;
    std::vector<Ref<NTGItem>> tagOBJs;
    Ref<GameObject> quizCTN, confirmCTN, submitBTN, helpCTN, correctCTN, failCTN;
    Ref<ui::Text> wrongInfo, lvText, levelCaption;
    Ref<ui::Image> thePhoto;
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 tag placed, 1 right, 2 wrong

    std::shared_ptr<render::Texture> currentTexture;
    int totalCovers = 0;
    std::string lastSaveName;  // what the last save or share was called

    void awake() override;
    void start() override;

    void CheckCurrentStage(bool andLoadNextLevel);
    void LoadANewLevel();
    void OnMoreTagged();
    void OnRemoveTagged(int rID);
    void ClickSubmit();
    void ClickHelp();
    void ConfirmBuySolution(int buttonIndex);
    void ClickSave();
    void ClickShare();
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void MakeResumeFromNoLife();
    void ErrorWhenDownload(int buttonIndex);
    // The stage's photo has arrived: show it and open the stage.
    void showStagePhoto(std::shared_ptr<render::Texture> photo);

    bool allTagged() const;
    int rightCount() const;
    std::string photoName() const;  // "Ostrel Name Tag " + currentStage

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("totalCovers", totalCovers);
        f.field("lastSaveName", lastSaveName);
        f.refs(coverGroup, tagOBJs, quizCTN, confirmCTN, submitBTN, helpCTN, correctCTN, failCTN, wrongInfo,
               lvText, levelCaption, thePhoto, sound);
    }

private:
    Task loadPhoto(std::string file);
    void MakeTheHelp();
    void show(GameObject* o, bool on);
    void play(int clip);
};

}  // namespace ostrel
