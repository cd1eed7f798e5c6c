#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace ostrel::test {

// A clean world and simulation per test, stepped at 120 frames per second.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        physics::reset();
        Time::setTimeScale(1);
    }
    void TearDown() override {
        World::get().reset();
        physics::reset();
        Scenes::clearRegistry();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // Enough frames for exactly n fixed steps of 0.02 s to have run.
    void fixedSteps(int n) {
        double until = Time::time() + n * 0.02 - 1e-6;
        while (Time::time() < until) World::get().step(1.0 / 120);
    }
    static GameObject* at(const std::string& name, Vec2 p, GameObject* parent = nullptr) {
        auto* o = GameObject::create(name, parent);
        o->setWorldPosition({p.x, p.y, 0});
        return o;
    }
};

// Writes every contact call it gets as "TE:other", "TX:other", "CE:", "CX:".
struct Recorder : Component {
    const char* typeName() const override { return "Recorder"; }
    std::vector<std::string>* log = nullptr;
    std::vector<std::string> own;
    std::vector<std::string>& out() { return log ? *log : own; }
    void note(const char* k, GameObject& other) {
        out().push_back(gameObject().name() + " " + k + ":" + other.name());
    }
    void onTriggerEnter(GameObject& o) override { note("TE", o); }
    void onTriggerExit(GameObject& o) override { note("TX", o); }
    void onCollisionEnter(GameObject& o) override { note("CE", o); }
    void onCollisionExit(GameObject& o) override { note("CX", o); }
};

}  // namespace ostrel::test
