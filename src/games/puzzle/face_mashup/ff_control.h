// Face mash up (game 26): a face blended from two members; the player
// picks both in two lists, in either order, and submits. The two source
// photos wait under locks below the blend: each lock opens for 25 coins as
// a hint, and both open for free on the right answer. A wrong answer costs
// a life.
//
// FF_Control (object "FF_Control") composes the level-game frame; the level
// list is FF_Lib (object "FF_Lib").
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/frame/level_flow.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrel {

class FF_Lib;

class FF_Control : public Behaviour<FF_Control, "FF_Control"> {
public:
    static constexpr int priceOfHelp = 25;
    static constexpr float kSlideSeconds = 0.5f;
    // The submit row waits a little lower, greyed, until both lists have a pick.
    static constexpr Vec2 kButtonsWaiting{0, -24}, kButtonsReady{0, 0};

    puzzle::LevelFlow flow;  // "myProgress" is flow.currentStage
    bool aLevelReady = false;  // the blend is on screen
    std::string levelID, mID1, mID2;
    std::array<bool, 2> lockOpen{};
    int pick1 = -1, pick2 = -1;  // the lists' selections; -1 none

    // Scene-set.
    Ref<FF_Lib> lib;
    Ref<ui::Image> photoFinal, photo1, photo2;
    std::array<Ref<GameObject>, 2> locks;
    Ref<ui::Dropdown> dropPick1, dropPick2;
    Ref<ui::Button> btSubmit;
    Ref<GameObject> btNext, btnContainer;
    Ref<ui::Text> lvlText, levelCaption;  // over the blend; on the start card
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 wrong, 1 right

    void awake() override;
    void start() override;

    void ClickStartGame();
    void CallForNextLevel(int level);
    void OnPickChange();
    void ClickSubmit();
    void ClickNext();
    void ClickBuyHelp(int hID);
    void CheckCurrentStage(bool andLoadNextLevel);
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void MakeResumeFromNoLife();
    void ErrorWhenDownload(int buttonIndex);
    void ClickQuit();
    // Photo k of the level on screen is in (0 the blend, 1 and 2 the
    // sources); the blend makes the level playable.
    void photoArrived(int k, const std::shared_ptr<render::Texture>& texture);

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("_ALevelReady", aLevelReady);
        f.field("levelID", levelID);
        f.field("mID1", mID1);
        f.field("mID2", mID2);
        f.field("pick1", pick1);
        f.field("pick2", pick2);
        f.refs(lib, photoFinal, photo1, photo2, locks, dropPick1, dropPick2, btSubmit, btNext, btnContainer, lvlText,
               levelCaption, sound);
    }

private:
    Task fetchPhotos(std::string level, std::string first, std::string second);
    void resetPicks();
    void setLock(int hID, bool open);
    void slideButtons(Vec2 to);
    void play(int clip);
};

}  // namespace ostrel
