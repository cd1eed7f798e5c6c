// A clean app world with one arcade game's scene loaded as the launcher
// loads it, and the few moves the game tests make: frames, taps through the
// input path, and finding objects and components by their names.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_world.h"
#include "core/save/temp_save.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace ostrel::test {

class ArcadeGameTest : public ::testing::Test {
protected:
    void TearDown() override { clearAppWorld(); }

    // `beforeLoad` runs in the clean world before the scene loads (prefs to set).
    void loadGame(int number, void (*build)(), uint64_t seed = 7, const std::function<void()>& beforeLoad = {}) {
        ASSERT_TRUE(resetAppWorld());
        if (beforeLoad) beforeLoad();
        Random::seed(seed);
        const std::string scene = "GM" + std::to_string(number);
        Scenes::add({scene, build});
        tempSave::playingGame = number;
        Scenes::loadNow(scene);
        step();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    template <class F>
    bool runUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // A press in one frame and the release in the next.
    void tap(Vec2 p = {360, 640}) {
        input::inject::pointerDown(0, p);
        step();
        input::inject::pointerUp(0, p);
        step();
    }
    GameObject* obj(const std::string& name) { return World::get().findIncludingInactive(name); }
    template <class T>
    T* comp(const std::string& name) {
        GameObject* o = obj(name);
        return o ? o->get<T>() : nullptr;
    }
    bool shown(const std::string& name) { return World::get().find(name) != nullptr; }
};

}  // namespace ostrel::test
