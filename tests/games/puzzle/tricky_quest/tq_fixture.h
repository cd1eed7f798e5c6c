// The scene "GM31" in a clean world per test, without a server.
#pragma once
#include <gtest/gtest.h>

#include "app_world.h"

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/tricky_quest/tq_scene.h"
#include "games/puzzle/tricky_quest/tricky_control.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/utility/dialogs.h"

namespace ostrel::test {

// Opens the scene in a reset world at a chosen saved progress and steps frames by hand, so each
// test decides how much game time passes. open() has to come first: untilPlaying(), lives() and
// coins() go straight through control(), which is null until the scene has built its
// TrickyControl.
class TrickyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        Scenes::add({"Home", [] {}});
    }
    void TearDown() override { clearAppWorld(); }

    void open(int progress = 0, bool testPanel = false) {
        // Saved before the scene loads, because the scene starts from the stored number: open(3)
        // begins at stage 3.
        MyUtils::updateSaveInt(MyUtils::prKeyTricky, progress);
        Scenes::add({"GM31", [testPanel] { buildTrickyQuestSceneWith(testPanel); }});
        tempSave::playingGame = 31;
        Scenes::loadNow("GM31");
        step(1);
    }
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    TrickyControl* control() {
        GameObject* o = World::get().findIncludingInactive("TrickyControl");
        return o ? o->get<TrickyControl>() : nullptr;
    }
    // Runs frames until the level on screen takes moves (the intro is about 2 s).
    bool untilPlaying(int maxFrames = 600) {
        // 600 frames of 1/120 s are 5 s of game time. The state is read again after the loop, so a
        // level that starts on the last frame still counts.
        for (int i = 0; i < maxFrames && !control()->flow.playing(); ++i) step();
        return control()->flow.playing();
    }
    int progress() { return MyUtils::getSaveInt(MyUtils::prKeyTricky, 0); }
    int lives() { return control()->flow.lives->GetTheLives(); }
    int coins() { return control()->flow.wallet->myCurrentCash; }
    bool shown(const std::string& name) { return World::get().find(name) != nullptr; }
};

}  // namespace ostrel::test
