// Find Differences (game 18): two versions of one photo, three places where
// they differ. A tap on a difference, on either photo, marks it on both; a
// tap anywhere else on a photo costs a life; the third find solves the
// level and the next pair loads by itself. Help for 40 coins reveals one
// difference.
//
// DFControl is the scene controller (object "DFControl"). It composes the
// level-game frame (games/puzzle/frame/README.md). With the developer
// authoring mode on (the scene built with OSTREL_DF_EDITOR=1) it offers
// LoadEditStage, ClickEditorSync and ClickEditorNote instead of play.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/find_differences/df_level.h"
#include "games/puzzle/frame/level_flow.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text_input.h"

namespace ostrel {

class LVLDisplay;

class DFControl : public Behaviour<DFControl, "DFControl"> {
public:
    static const std::string filePrefix;                 // "DFC"
    static const std::array<std::string, 2> fileSuffix;  // "a.jpg", "b.jpg"
    static const std::string splitBetweenLevel;          // "_LVL_"
    static const std::string splitBetweenSpots;          // "_spots_"
    static const std::string splitBetweenComponent;      // "_com_"
    static const std::string splitBetweenNumbers;        // "_"
    static constexpr int priceOfHelping = 40;            // coins
    static constexpr int kSpotCount = 3;
    static constexpr float kSolvedPause = 0.5f;           // seconds before the next level

    std::vector<std::string> stageMaps;  // the level table, row n for level n (scene-set)

    // Scene-set objects.
    std::array<Ref<ui::Image>, 2> photos;        // first and second photo; each is also a button
    std::vector<Ref<GameObject>> pSpot0, pSpot1; // spot targets over each photo, in row order
    std::vector<Ref<GameObject>> indicatorFound;  // marker i shows while i < foundCount
    Ref<ui::Text> levelCaption;                   // on the pre-game card
    Ref<LVLDisplay> lvlDisplay;                   // over the photos
    Ref<audio::AudioSource> sound;
    std::vector<std::shared_ptr<audio::Clip>> clips;  // 0 found, 1 wrong tap

    // Authoring mode (developers only).
    bool editorMode = false;
    Ref<GameObject> editorPanel;
    Ref<ui::TextInput> eipNumber;
    std::string notedString;

    // The state ("currentState"), the level ("currentStage"), the progress,
    // the panels _Pregame, _PlayArea, _NoMoreLevel and _Loading, the lives
    // manager and the wallet (scene-set).
    puzzle::LevelFlow flow;
    int foundCount = 0;
    std::string theLevelName, theSpotPart;  // the row of currentStage, split at "_LVL_"

    void awake() override;
    void start() override;

    void CheckCurrentStage(bool andLoadNextLevel);
    void LoadANewLevel();
    void Spotted(int sOrder);
    void WrongTap();
    void ClickHelp();
    void ConfirmBuySolution(int buttonIndex);
    void MakeTheHelp();
    void ProgressToReset();
    void ConfirmReplay(int buttonIndex);
    void MakeResumeFromNoLife();
    void ErrorWhenDownload(int buttonIndex);

    void LoadEditStage();
    void ClickEditorSync();
    void ClickEditorNote();
    // Authoring: the second-photo target last dragged grows or shrinks.
    void ClickEditorResize(float dw, float dh);
    void editorSelect(int sOrder) { editorSelected = sOrder; }
    int editorSelected = 0;

    std::vector<Ref<GameObject>>& spotsOf(int photo) { return photo == 0 ? pSpot0 : pSpot1; }
    bool spotTappable(int photo, int sOrder);
    const puzzle::LevelProgress& progress() const { return flow.progress; }

    template <class F>
    void fields(F& f) {
        flow.fields(f);
        f.field("foundCount", foundCount);
        f.field("editorMode", editorMode);
        f.field("notedString", notedString);
        f.field("theLevelName", theLevelName);
        f.refs(photos, pSpot0, pSpot1, indicatorFound, levelCaption, lvlDisplay, sound, editorPanel, eipNumber);
    }

private:
    Task loadPhotos(bool andPlaceSpots);
    void setPhotoTappable(int photo, bool on);
    void setSpot(int photo, int sOrder, bool tappable, float alpha);
    void placeSpots(const std::vector<df::Spot>& spots, bool firstPhotoToo);
    void updateMarkers();
    void play(int clip);
    bool readRow(int level, df::LevelRow& out);
};

}  // namespace ostrel
