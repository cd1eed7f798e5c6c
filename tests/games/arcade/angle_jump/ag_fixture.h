// Angle Jump in a clean world per test: offscreen drawing, the UI's input
// routing, the generated art and sounds, the translation tables, an
// in-memory store and local game services, and the scene "GM17" loaded as
// the launcher loads it.
#pragma once
#include <gtest/gtest.h>

#include "app_world.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/angle_jump/ag_scene.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/l10n/l10n.h"
#include "platform/prefs/store.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/utility/game_services.h"

namespace ostrel::test {

class AngleJumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        Random::seed(seed());
        Scenes::add({"GM17", buildAngleJumpScene});
        tempSave::playingGame = 17;
        Scenes::loadNow("GM17");
        frames(1);
    }
    void TearDown() override { clearAppWorld(); }
    virtual uint64_t seed() const { return 7; }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Runs frames until the condition holds; false after `limit` frames.
    template <class F>
    bool runUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames();
        }
        return done();
    }
    // A press in one frame and the release in the next, as the harness taps.
    void tap(Vec2 p = {360, 200}) {
        input::inject::pointerDown(0, p);
        frames();
        input::inject::pointerUp(0, p);
        frames();
    }
    void pressDown(Vec2 p = {360, 200}) {
        input::inject::pointerDown(0, p);
        frames();
    }
    void release(Vec2 p = {360, 200}) {
        input::inject::pointerUp(0, p);
        frames();
    }

    AG_Control* control() { return World::get().findIncludingInactive("AG_Control")->get<AG_Control>(); }
    AG_Spawnner* spawn() { return World::get().findIncludingInactive("_Spawnner")->get<AG_Spawnner>(); }
    GameObject* ballObj() { return World::get().findIncludingInactive("TheBall"); }
    AG_Ball* ball() { return ballObj()->get<AG_Ball>(); }
    GameObject* planetObj(int i) { return spawn()->allPlanet[size_t(i)].get(); }
    AG_Planet* planet(int i) { return planetObj(i)->get<AG_Planet>(); }
    Vec3 cameraPos() { return World::get().find("Main Camera")->worldPosition(); }

    // The first jump: straight up from (0, -4) onto planet 0, then settled.
    void firstLanding() {
        tap();
        ASSERT_TRUE(runUntil([&] { return ball()->canJump; }));
    }
    // Turns the planet under the ball so that its launch direction points at
    // `target`, and holds it there (no spin), as a perfect player's tap would
    // catch it.
    void aimAt(Vec3 target) {
        GameObject* on = ballObj()->parent();
        auto* pl = on ? on->get<AG_Planet>() : nullptr;
        ASSERT_NE(pl, nullptr);
        Vec3 from = ballObj()->worldPosition();
        float deg = std::atan2(target.y - from.y, target.x - from.x) / kDegToRad - 90;
        pl->rAngle = 0;
        on->transform().localRotation = deg;
    }
    // The nearest planet above the ball that is not deadly.
    GameObject* nextSafePlanet() {
        GameObject* best = nullptr;
        float by = ballObj()->worldPosition().y;
        for (auto& r : spawn()->allPlanet) {
            GameObject* p = r.get();
            if (p == ballObj()->parent() || p->get<AG_Planet>()->deadZone) continue;
            float y = p->worldPosition().y;
            if (y > by + 0.5f && (!best || y < best->worldPosition().y)) best = p;
        }
        return best;
    }
    // One aimed jump from the current planet to the next safe one, settled.
    void hopUp() {
        GameObject* target = nextSafePlanet();
        ASSERT_NE(target, nullptr);
        aimAt(target->worldPosition());
        tap();
        ASSERT_TRUE(runUntil([&] { return ball()->canJump || control()->session.state == AGState::Over; }));
        ASSERT_EQ(ballObj()->parent(), target);
    }
};

}  // namespace ostrel::test
