// DFControl in a clean world per test, without a server: the scene start,
// a malformed level row, help and lives-back while nothing is on screen,
// and the authoring operations.
#include <gtest/gtest.h>

#include "app_world.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "games/puzzle/find_differences/df_control.h"
#include "games/puzzle/find_differences/df_scene.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/notices.h"

namespace ostrel::test {
namespace {
using puzzle::LevelState;

// Drives the find-the-differences control by building its scene in the test world, stepping it by
// hand and looking up panels by object name. The log sink gathers messages in `logged` for tests
// that expect one. open() registers the scene in player or authoring mode, loads it and runs one
// frame; tests then change state, saves or rows directly and call the control's handlers, so a
// broken row or a lack of lives needs no real play.
class DFControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        log::setSink([this](log::Level, const std::string& m) { logged.push_back(m); });
        Scenes::add({"Home", [] {}});  // scene 0, where toHome goes
    }
    void TearDown() override {
        // The sink holds `this`, so it has to go before the fixture does; a later message would
        // otherwise write into a destroyed vector.
        log::setSink(nullptr);
        clearAppWorld();
    }
    void open(bool editor = false) {
        // `editor` is captured by value because the builder can run again on a scene reload, long
        // after open() has returned.
        Scenes::add({"GM18", [editor] { buildFindDifferencesSceneWith(editor); }});
        tempSave::playingGame = 18;
        Scenes::loadNow("GM18");
        frames(1);
    }
    // Game time moves by 1/120 second a step whatever the real time, so frames(2) is a sixtieth of
    // a second.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Looked up on each call because a reload replaces the control, and a pointer kept from before
    // would dangle.
    DFControl* control() {
        GameObject* o = World::get().findIncludingInactive("DFControl");
        return o ? o->get<DFControl>() : nullptr;
    }
    // find() passes over inactive objects, so a false result covers a hidden panel as well as one
    // that was not built.
    bool shown(const std::string& name) { return World::get().find(name) != nullptr; }
    bool logHas(const std::string& piece) {
        for (auto& m : logged)
            if (m.find(piece) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logged;
};

TEST_F(DFControlTest, AFreshInstallShowsThePregameAtLevelOne) {
    open();
    ASSERT_TRUE(control());
    EXPECT_EQ(control()->flow.state, LevelState::Pregame);
    EXPECT_EQ(control()->flow.currentStage, 0);
    // Stages count from zero and the caption from one.
    EXPECT_EQ(control()->levelCaption->text, "LEVEL 1");
    EXPECT_EQ(control()->progress().levelCount, 47);
    EXPECT_TRUE(shown("_Pregame"));
    EXPECT_FALSE(shown("_PlayArea"));
    EXPECT_FALSE(shown("_NoMoreLevel"));
    EXPECT_FALSE(control()->editorMode);
    EXPECT_FALSE(World::get().findIncludingInactive("_EditorPanel"));  // players never get the tools
}

TEST_F(DFControlTest, ZeroLivesAtStartShowsOnlyTheNoLivesDialog) {
    // Saved before the scene loads, because the control picks its first panel as it starts.
    MyUtils::updateSaveInt("KeyLivesLeft", 0);
    open();
    EXPECT_EQ(control()->flow.state, LevelState::WaitingForLives);
    EXPECT_TRUE(shown("myDialog"));
    for (const char* panel : {"_Pregame", "_PlayArea", "_NoMoreLevel", "_Loading"}) EXPECT_FALSE(shown(panel)) << panel;
    // The no-lives dialog is an object in the scene, separate from the Dialogs service, which must
    // have nothing open on top of it.
    EXPECT_EQ(utility::Dialogs::current(), nullptr);
}

TEST_F(DFControlTest, AMalformedRowIsLoggedAndAnswersWithTheLevelErrorDialog) {
    MyUtils::updateSaveInt(MyUtils::prKeyDifferences, 2);
    open();
    // The first spot's size has one number, 40, where two are needed. The row is replaced at index
    // 2 because the saved progress of 2 makes that the level to load.
    control()->stageMaps[2] = "DFC2_LVL_-79_17_com_40_spots_87_87_com_60_55_spots_84_-37_com_40_30";
    control()->LoadANewLevel();
    frames(2);
    ASSERT_NE(utility::Dialogs::current(), nullptr);
    EXPECT_EQ(utility::Dialogs::current()->title, "Level error");
    EXPECT_EQ(utility::Dialogs::current()->buttons, (std::vector<std::string>{"Try again", "Quit"}));
    EXPECT_TRUE(logHas("level row 2 rejected"));
    EXPECT_EQ(control()->flow.state, LevelState::Hidden);
    EXPECT_FALSE(shown("_PlayArea"));
    // "Quit" leaves for home.
    utility::Dialogs::press(1);
    frames(2);
    EXPECT_EQ(Scenes::activeName(), "Home");
}

TEST_F(DFControlTest, HelpWhileThePhotosLoadShowsNothingAndChargesNothing) {
    open();
    // No frame runs between this call and the checks, so the control is still loading when help is
    // clicked.
    control()->LoadANewLevel();
    ASSERT_EQ(control()->flow.state, LevelState::Loading);
    control()->ClickHelp();
    EXPECT_EQ(utility::Dialogs::current(), nullptr);
    // Confirms the purchase without going through the dialog, so this method has to check the
    // state by itself too.
    control()->ConfirmBuySolution(0);
    EXPECT_EQ(MyUtils::getSaveInt("CashSave", 100), 100);
    EXPECT_EQ(control()->foundCount, 0);
}

TEST_F(DFControlTest, LivesBackReloadOnlyAGameThatWaitedForThem) {
    open();
    DFControl* first = control();
    // The Ref turns false when its object is destroyed, which tells a reload from a scene that
    // carried on; `first` must not be used after that.
    Ref<DFControl> alive(first);
    first->flow.state = LevelState::Playing;
    first->MakeResumeFromNoLife();
    frames(2);
    EXPECT_TRUE(alive);  // a life regained on the clock: same scene
    first->flow.state = LevelState::WaitingForLives;
    first->MakeResumeFromNoLife();
    frames(2);
    EXPECT_FALSE(alive);  // reloaded
    EXPECT_EQ(control()->flow.state, LevelState::Pregame);
}

TEST_F(DFControlTest, AuthoringSyncsTheTargetsAndNotesTheRow) {
    open(true);
    DFControl* c = control();
    ASSERT_TRUE(c->editorMode);
    EXPECT_TRUE(shown("_EditorPanel"));
    EXPECT_TRUE(shown("_PlayArea"));
    EXPECT_FALSE(shown("_Pregame"));
    // The typed level's row places the second photo's targets.
    c->eipNumber->text = "5";
    c->LoadEditStage();
    EXPECT_EQ(c->flow.currentStage, 5);
    auto row5 = df::parseLevelRow(c->stageMaps[5], 5);
    ASSERT_TRUE(row5.row);
    EXPECT_EQ(ui::rectOf(c->pSpot1[1].get())->anchoredPosition, row5.row->spots[1].position);
    // Moved and resized by the author, copied to the first photo, noted.
    ui::rectOf(c->pSpot1[0].get())->setPosition({-120, 40}).setSize({50, 45});
    ui::rectOf(c->pSpot1[1].get())->setPosition({10.5f, -80}).setSize({60, 30});
    ui::rectOf(c->pSpot1[2].get())->setPosition({140, 100}).setSize({35, 25});
    // The copy goes from the second photo's targets to the first's, so an author's changes belong
    // on pSpot1 and whatever pSpot0 held is overwritten.
    c->ClickEditorSync();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ui::rectOf(c->pSpot0[size_t(k)].get())->anchoredPosition,
                  ui::rectOf(c->pSpot1[size_t(k)].get())->anchoredPosition);
        EXPECT_EQ(ui::rectOf(c->pSpot0[size_t(k)].get())->size(), ui::rectOf(c->pSpot1[size_t(k)].get())->size());
    }
    c->ClickEditorNote();
    // The 5 is the level typed above. Whole numbers are written without a decimal point, while
    // 10.5 keeps its fraction.
    const std::string want = "DFC5_LVL_-120_40_com_50_45_spots_10.5_-80_com_60_30_spots_140_100_com_35_25";
    EXPECT_EQ(c->notedString, want);
    EXPECT_EQ(utility::clipboard(), want);
#ifndef NDEBUG
    // The log line is expected only in builds without NDEBUG; the field and the clipboard are
    // checked in both kinds.
    EXPECT_TRUE(logHas("notedString = " + want));
#endif
    // A tap on a target while authoring finds nothing.
    c->Spotted(0);
    EXPECT_EQ(c->foundCount, 0);
}

}  // namespace
}  // namespace ostrel::test
