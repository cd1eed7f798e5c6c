/*
 * Runs the home screen as a chain of checks: language, consent, then services, lock state and the
 * main panel. A check that is not satisfied shows its panel and stops, and the button on that
 * panel resumes the chain at the next step. Panels exclude one another because each change hides
 * the whole set before showing one. Scene launches share one coroutine, which tests that the scene
 * exists before it puts up the loading panel.
 */
#include "home/home_control.h"

#include <filesystem>

#include "core/save/my_utils.h"
#include "home/app_quit.h"
#include "home/home_item.h"
#include "home/localized_text.h"
#include "home/unlock_game.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"

namespace ostrel {
namespace {

void initGameServices() {
    utility::GameServices::init(std::filesystem::path(MyUtils::dataFolder()) / "leaderboards.db");
}

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Start-up, every time the home scene loads.
void HomeControl::start() {
    Time::setTargetFrameRate(120);
    if (!utility::GameServices::initialised()) initGameServices();
    // The scene is registered as portrait.
    physics::setGravity({0, -9.81f});
    // Time scale belongs to the engine, not the scene, so a value left by a game is put back to
    // normal here.
    Time::setTimeScale(1);
    CallAllContainerToBeHided();
    CheckTheLanguage();
}

void HomeControl::CheckTheLanguage() {
    // The default 1000 lies outside the list, so a missing key takes the same path as an invalid
    // one.
    pickedLang = MyUtils::getSaveInt(theLangKey, 1000);
    // Anything outside the list means no language was chosen yet (a negative
    // number too: it must never index the list).
    if (pickedLang < 0 || pickedLang >= int(langList.size())) {
        show(langCTN, true);
        return;
    }
    l10n::setLanguage(langList[pickedLang]);
    WhenDoneCheckLanguage();
}

void HomeControl::ChooseALang(int lid) {
    if (lid < 0 || lid >= int(langList.size())) return;
    // Saving the index lets the next start skip the picker. What is stored is the position in
    // langList, so 3 means "VI".
    MyUtils::updateSaveInt(theLangKey, lid);
    pickedLang = lid;
    l10n::setLanguage(langList[lid]);
    WhenDoneCheckLanguage();
}

void HomeControl::ShowLangPick() {
    CallAllContainerToBeHided();
    show(langCTN, true);
}

void HomeControl::WhenDoneCheckLanguage() {
    LocalizedText::refreshAll();
    if (theCurrentLangDisplay) theCurrentLangDisplay->text = l10n::language();
    CallAllContainerToBeHided();
    CheckTheGDPR();
}

void HomeControl::CheckTheGDPR() {
    // Accepting stores 1000 and a missing key reads 0, so both fall clearly on one side of 10.
    if (MyUtils::getSaveInt(gdprKey, 0) < 10) {
        show(gdprDialog, true);
        return;
    }
    WhenDoneCheckGDPR();
}

void HomeControl::ClickAcceptGDPR() {
    MyUtils::updateSaveInt(gdprKey, 1000);
    WhenDoneCheckGDPR();
}

void HomeControl::WhenDoneCheckGDPR() {
    CallAllContainerToBeHided();
    CheckTheDisplayForLock();
    // Must run before the mission lines below, since it is what fills dmManager.
    createServices();
    ShowMainSC();
    checkShowGoodies();
    // NewMissionsForToday() stands before unlocked() in the chain, so missions are drawn on a
    // locked visit too, though the dialog stays closed. The indicators come last, once today's
    // missions are loaded.
    if (dmManager && dmManager->NewMissionsForToday() && unlocked() && dlDisplay) dlDisplay->CallShowDialog();
    if (dlDisplay) dlDisplay->CheckIndicators();
}

// The persistent service objects, once a run; later visits find them.
void HomeControl::createServices() {
    if (!tempSave::createdGeneral) {
        const std::pair<const Ref<GameObject>*, const std::string*> services[] = {
            {&prfAds, &tempSave::adObjectName},
            {&prfPromo, &tempSave::promoObjectName},
            {&prfDaily, &tempSave::dailyMissionName},
        };
        for (auto& [pattern, name] : services) {
            // A template that could not be loaded is skipped, and its service is then simply
            // absent for the run.
            if (!*pattern) continue;
            GameObject* o = (*pattern)->clone();
            // Later visits find the clone by this name, so it has to be the same string the
            // lookups below use.
            o->setName(*name);
            o->setActive(true);
            World::get().keepAcrossScenes(o);
        }
        GameObject* daily = World::get().find(tempSave::dailyMissionName);
        // When the object or its interface is not found, reset() stores an empty owner and
        // dmManager tests false.
        dmManager.reset(daily, findService<DailyMissionService>(daily));
        if (dmManager) dmManager->CallInit();
        tempSave::createdGeneral = true;
    } else {
        // This component is new on each scene load while the service object persists, so the
        // reference is looked up again, without a second CallInit().
        GameObject* daily = World::get().find(tempSave::dailyMissionName);
        dmManager.reset(daily, findService<DailyMissionService>(daily));
    }
}

void HomeControl::CallAllContainerToBeHided() {
    // The loading panel is not in this list; toAScene() shows it after this call, and the scene
    // builder hides it at the start.
    for (auto* p : {&ctnMain, &ctnCasual, &ctnGoodies, &ctnOnline, &ctnMulti, &langCTN, &gdprDialog})
        show(*p, false);
    if (ulControl) show(ulControl->myDisplay, false);
}

void HomeControl::CheckTheDisplayForLock() {
    const bool on = unlocked();
    show(unlockGame, !on);
    show(hFooter, on);
    for (auto& mark : lockMarks) show(mark, !on);
    for (size_t i = 0; i < cdGame.size(); ++i) {
        if (!cdGame[i]) continue;
        auto* group = cdGame[i]->get<ui::CanvasGroup>();
        if (!group) group = cdGame[i]->add<ui::CanvasGroup>();
        group->alpha = on ? 1.f : 0.4f;
        if (i < gNamesTxt.size()) show(gNamesTxt[i], on);
    }
    // Cards are filled from saved data once the catalogue is open, on each pass, so stars won in a
    // game show on return.
    if (!on) return;
    for (int k = 0; k < tempSave::kGameCount; ++k)
        if (gItems[k] && gIcon[k]) gItems[k]->SetMeUp(k, gIcon[k]);
}

void HomeControl::ShowMainSC() {
    CallAllContainerToBeHided();
    show(ctnMain, true);
}

void HomeControl::showLockedDialog() {
    // The app's own words, the same in every language.
    utility::Dialogs::alert("Locked", "Complete the entrance quiz to unlock", l10n::translate("Btn_OK"));
}

GameObject* HomeControl::groupPanel(int grID) const {
    switch (grID) {
        case 0: return ctnCasual.get();
        case 1: return ctnGoodies.get();
        case 2: return ctnOnline.get();
        case 3: return ctnMulti.get();
    }
    return nullptr;
}

void HomeControl::pickAGroup(int grID) {
    if (!unlocked()) {
        showLockedDialog();
        return;
    }
    // A number that names no screen leaves the one shown (rather than none).
    if (grID != kVibeGroup && !groupPanel(grID)) return;
    CallAllContainerToBeHided();
    if (grID == kVibeGroup) {
        startSequence(toAScene("Vibe"));
    } else if (GameObject* panel = groupPanel(grID)) {
        MakeFadeCTN(panel);
    }
}

void HomeControl::MakeFadeCTN(GameObject* panel) {
    auto* group = panel->get<ui::CanvasGroup>();
    if (!group) group = panel->add<ui::CanvasGroup>();
    // Zero alpha is set before activation, so the panel never appears at full strength before the
    // fade.
    group->alpha = 0;
    panel->setActive(true);
    // The callback tests this reference at each step, in case the group is destroyed during the
    // fade.
    Ref<ui::CanvasGroup> g(group);
    tween::value(panel, kFadeSeconds, 0.f, 1.f, [g](float a) {
        if (g) g->alpha = a;
    });
}

void HomeControl::pickAGame(int gID) {
    // The slot is written before the launch so the game scene can read which game it is; 7 gives
    // the scene "GM7".
    tempSave::playingGame = gID;
    startSequence(toAScene("GM" + std::to_string(gID)));
}

void HomeControl::ClickGoToAScence(const std::string& scn) { startSequence(toAScene(scn)); }

// The name is taken by value because the coroutine suspends, and a reference to the caller's
// temporary string would be dangling by then.
Task HomeControl::toAScene(std::string sn) {
    // A button whose scene is not in this build must not leave the player
    // on the loading panel.
    if (!Scenes::exists(sn)) {
        log::warn("no scene named '" + sn + "'");
        ShowMainSC();
        utility::Dialogs::alert(l10n::translate("Soon_Title"), l10n::translate("Soon_Text"),
                                l10n::translate("Btn_OK"));
        co_return;
    }
    CallAllContainerToBeHided();
    show(loading, true);
    // Waiting for the end of the frame gives the loading panel a chance to be drawn before the
    // load begins.
    co_await endOfFrame();
    Scenes::load(sn);
}

void HomeControl::ClickPlayUnlockGame() {
    CallAllContainerToBeHided();
    if (ulControl) ulControl->CallToPlay();
}

void HomeControl::ClickOpenDailyMission() {
    if (!unlocked()) {
        showLockedDialog();
        return;
    }
    if (dlDisplay) dlDisplay->CallShowDialog();
}

void HomeControl::ClickShowLeaderboard() {
    if (utility::GameServices::initialised())
        utility::GameServices::showLeaderboards();
    else
        initGameServices();  // pressed again once it is ready
}

void HomeControl::checkShowGoodies() {
    if (!unlocked()) return;
    // The count is read before it is raised, so the first three unlocked passes read 0, 1 and 2
    // and stay silent; the fourth reads 3 and starts a song.
    const int count = MyUtils::getSaveInt(tempSave::openCountKey, 0);
    if (count > 2) {
        const int song = Random::range(0, int(tempSave::SongList.size()));
        if (homeMusic) {
            homeMusic->setClip(MyUtils::ASongFromResource(song));
            homeMusic->play();
        }
        musicSong = song;
    }
    MyUtils::updateSaveInt(tempSave::openCountKey, count + 1);
}

// Back quits from the main screen, but first closes the mission dialog that
// may lie over it (it opens by itself on the first visit of a day). The home
// screen takes the key on every panel, so it never leaves for home.
void HomeControl::update() {
    if (!input::Input::takeBack()) return;
    if (dlDisplay && dlDisplay->CloseIfShown()) return;
    // On any other panel the key has already been taken above, so pressing it there does nothing.
    if (ctnMain && ctnMain->activeInHierarchy()) home::quitApp();
}

std::string HomeControl::shownPanel() const {
    const std::pair<const Ref<GameObject>*, const char*> panels[] = {
        {&ctnMain, "_CTNMain"},     {&ctnCasual, "_CTNCasual"}, {&ctnGoodies, "_CTNGoodies"},
        {&ctnOnline, "_CTNOnline"}, {&ctnMulti, "_CTNMulti"},   {&langCTN, "_LangCTN"},
        {&gdprDialog, "_GDPRDialog"}, {&loading, "_Loading"},
    };
    for (auto& [p, name] : panels)
        if (*p && (*p)->activeSelf()) return name;
    if (ulControl && ulControl->myDisplay && ulControl->myDisplay->activeSelf()) return "myDisplay";
    return "";
}

}  // namespace ostrel
