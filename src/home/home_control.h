// The home screen (scene 0): start-up checks in order (language, consent),
// the persistent service objects once a run, the catalogue in four
// categories with each game's stars and stage progress, the lock until the
// entrance quiz is passed, and the launcher.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/save/temp_save.h"
#include "home/app_quit.h"
#include "home/daily_hooks.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace ostrel {

class HomeItem;
class UnlockGame;

// A weak reference to a component known by one of its interfaces.
template <class I>
struct ServiceRef {
    Ref<GameObject> owner;
    I* ptr = nullptr;
    void reset(GameObject* o, I* p) { owner.reset(p ? o : nullptr); ptr = p; }
    I* get() const { return owner ? ptr : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

class HomeControl : public Behaviour<HomeControl, "HomeControl"> {
public:
    Ref<GameObject> ctnMain;
    Ref<GameObject> ctnCasual, ctnGoodies, ctnOnline, ctnMulti;
    Ref<GameObject> langCTN;
    Ref<GameObject> gdprDialog;
    Ref<GameObject> loading;
    Ref<GameObject> unlockGame;   // the quiz entry, shown while locked
    Ref<GameObject> hFooter;      // shown once unlocked
    std::vector<Ref<GameObject>> cdGame;     // game cards, each with a group alpha
    std::vector<Ref<GameObject>> gNamesTxt;  // the card titles, same index
    std::vector<Ref<GameObject>> lockMarks;  // the padlocks over the main screen's tiles, shown while locked
    std::array<Ref<HomeItem>, tempSave::kGameCount> gItems;  // by game number
    std::array<std::shared_ptr<render::Sprite>, tempSave::kGameCount> gIcon;
    Ref<GameObject> prfAds, prfPromo, prfDaily;  // service templates
    ServiceRef<DailyMissionService> dmManager;
    ServiceRef<DailyMissionDialog> dlDisplay;
    Ref<UnlockGame> ulControl;
    Ref<audio::AudioSource> homeMusic;  // the scene's audio source
    std::array<std::string, 6> langList{"EN", "ES", "PT", "VI", "IN", "MS"};
    std::string theLangKey = "MyLanguage";
    std::string gdprKey = "PolicyAccept";
    int pickedLang = 1000;
    Ref<ui::Text> theCurrentLangDisplay;

    // Harness state: the song playing at home (-1 = none).
    int musicSong = -1;
    void start() override;
    void update() override;

    // Buttons.
    void ChooseALang(int lid);
    void ShowLangPick();
    void ClickAcceptGDPR();
    void pickAGroup(int grID);
    void ShowMainSC();
    void ClickPlayUnlockGame();
    void ClickOpenDailyMission();
    void ClickShowLeaderboard();
    void ClickGoToAScence(const std::string& scn);
    // Launches game gID (also from the daily missions).
    void pickAGame(int gID);

    void CallAllContainerToBeHided();
    void CheckTheDisplayForLock();
    bool unlocked() const { return tempSave::allGameAreUnlocked(); }
    // The panel on show, by field name ("" when none): harness.
    std::string shownPanel() const;

    static constexpr int kGroupCount = 4;
    static constexpr int kVibeGroup = 4;
    static constexpr float kFadeSeconds = 0.4f;


    template <class F>
    void fields(F& f) {
        f.computed("shownPanel", [this] { return shownPanel(); });
        f.computed("unlocked", [this] { return std::string(unlocked() ? "true" : "false"); });
        f.computed("servicesCreated", [] { return std::string(tempSave::createdGeneral ? "true" : "false"); });
        f.computed("quitRequests", [] { return std::to_string(home::quitRequests()); });
        f.field("pickedLang", pickedLang);
        f.field("musicSong", musicSong);
        f.refs(ctnMain, ctnCasual, ctnGoodies, ctnOnline, ctnMulti, langCTN, gdprDialog, loading,
               unlockGame, hFooter, cdGame, gNamesTxt, gItems, prfAds, prfPromo, prfDaily, ulControl,
               homeMusic, theCurrentLangDisplay);
    }
private:
    void CheckTheLanguage();
    void WhenDoneCheckLanguage();
    void CheckTheGDPR();
    void WhenDoneCheckGDPR();
    void createServices();
    void checkShowGoodies();
    void showLockedDialog();
    void MakeFadeCTN(GameObject* panel);
    Task toAScene(std::string sn);
    GameObject* groupPanel(int grID) const;
};

}  // namespace ostrel
