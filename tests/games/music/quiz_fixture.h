#pragma once
// A song quiz's scene built in a clean app world (offscreen drawing, the
// mixer driven by the clock, an in-memory store, the packaged clips), with
// the moves a player makes on the answer panel.
#include <gtest/gtest.h>

#include <string>

#include "app_world.h"
#include "core/endgame/end_game.h"
#include "core/save/temp_save.h"
#include "games/music/frame/ans_options.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace ostrel::test {

class QuizScene : public ::testing::Test {
protected:
    void load(int game, void (*build)(), uint64_t seed = 11) {
        ASSERT_TRUE(resetAppWorld());
        tempSave::loadContent();
        Random::seed(seed);
        tempSave::playingGame = game;
        build();
        frames(2);
    }
    void TearDown() override { clearAppWorld(); }
    void seconds(double s) { frames(int(s * 120 + 0.5)); }
    static GameObject* object(const std::string& name) { return World::get().findIncludingInactive(name); }
    template <class T>
    static T* component(const std::string& name) {
        GameObject* o = object(name);
        return o ? o->get<T>() : nullptr;
    }
    static bool shown(const std::string& name) {
        GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    // Taps the right option, or one that is not.
    static void answer(AnsOptions* panel, bool right) {
        int n = panel->AmountOfOptions();
        panel->UserAnswer(right ? panel->correctPick : (panel->correctPick + 1) % n);
    }
    static void back() {
        input::inject::back();
        frames();
    }
    static std::string shownScore(const std::string& panel) {
        auto* over = component<EndGame>(panel);
        return over && over->cScore ? over->cScore->text : std::string();
    }
};

}  // namespace ostrel::test
