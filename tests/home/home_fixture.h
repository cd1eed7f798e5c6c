// A clean world per test with what the home screen needs: an in-memory
// store, the translation tables, the generated art, offscreen drawing with
// the UI's input routing, local game services, and a scene registry with
// "Home" and whichever game scenes a test registers (each a small score
// game that ends on the end-of-game panel).
#pragma once
#include <gtest/gtest.h>

#include "app_world.h"

#include <filesystem>
#include <string>

#include "core/save/temp_save.h"
#include "home/dev_score_game.h"
#include "home/home_control.h"
#include "home/home_scene.h"
#include "home/service_templates.h"
#include "platform/audio/clip.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "core/save/my_utils.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/harness_access.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"

namespace ostrel::test {

class HomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        tempSave::createdGeneral = false;
        tempSave::playingGame = 0;
        home::registerServiceTemplates();
        Scenes::add({"Home", home::buildHomeScene});
    }
    void TearDown() override { clearAppWorld(); }

    // A playable scene for game n: the developer score game.
    void addGame(int n) { Scenes::add({"GM" + std::to_string(n), home::buildDevScoreGame}); }

    void frames(int n = 1) { test::frames(n); }
    void loadHome() {
        Scenes::loadNow("Home");
        frames(2);
    }
    // Language and consent given, as on a returning install; unless asked
    // otherwise it has seen today's missions, so their dialog stays shut.
    void settled(bool unlocked, bool missionsSeenToday = true) {
        prefs::current().setInt("MyLanguage", 0);
        prefs::current().setInt("PolicyAccept", 1000);
        if (missionsSeenToday) prefs::current().setString("LastDayMissionsCreated", MyUtils::CheckDate());
        if (unlocked) tempSave::UnlockAllTheGames();
    }
    HomeControl* hc() {
        GameObject* o = World::get().find("HomeControl");
        return o ? o->get<HomeControl>() : nullptr;
    }
    GameObject* shown(const std::string& name) { return World::get().find(name); }
    // Taps the centre of a shown object, as the harness's press does.
    void press(const std::string& name) {
        GameObject* o = World::get().find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        ui::scrollIntoView(o);
        frames();
        auto c = ui::screenCenterOf(o);
        ASSERT_TRUE(c) << name;
        GameObject* hit = ui::hitTest(*c);
        bool inside = false;
        for (GameObject* h = hit; h; h = h->parent()) inside |= h == o;
        ASSERT_TRUE(inside) << "a tap on " << name << " hits " << (hit ? hit->name() : "nothing");
        input::inject::pointerDown(0, *c);
        frames();
        input::inject::pointerUp(0, *c);
        frames();
    }
    void backKey() {
        input::inject::back();
        frames();
    }
    std::string field(const std::string& obj, const std::string& f) {
        GameObject* o = World::get().findIncludingInactive(obj);
        if (!o) return "<none>";
        std::string out;
        for (auto& c : o->components())
            if (c->readField(f, out)) return out;
        return "<none>";
    }
    std::string text(const std::string& name) {
        auto t = ui::shownText(World::get().findIncludingInactive(name));
        return t ? *t : "<none>";
    }
    std::string dialogTitle() {
        auto* d = utility::Dialogs::current();
        return d ? d->title : "";
    }
    // Saves the frame under the build tree for a look.
    void shot(const std::string& name) {
        namespace fs = std::filesystem;
        fs::path dir = fs::path(OSTREL_BINARY_DIR) / "shots/home";
        fs::create_directories(dir);
        frames();
        render::saveScreenshot((dir / (name + ".png")).string());
    }
};

}  // namespace ostrel::test
