// Fixed-step cost and heap allocations per frame once play runs: a ball
// moved by its transform through a chain of trigger planets (each entry and
// exit calls the game), and a pile of dynamic boxes on the ground.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "../support/count_allocations.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"


namespace {

using namespace ostrel;
using namespace ostrel::physics;

struct Landing : Component {
    const char* typeName() const override { return "Landing"; }
    int* landed;
    explicit Landing(int* l) : landed(l) {}
    void onTriggerEnter(GameObject& other) override {
        if (other.name() == "TheBall") ++*landed;
    }
};

// Climbs by its transform every fixed step, then starts from the bottom again.
struct Climber : Component {
    const char* typeName() const override { return "Climber"; }
    void fixedUpdate() override {
        auto& p = transform().localPosition;
        p.y += 0.15f;
        if (p.y > 60) p.y = -4;
    }
};

void fresh() {
    World::get().reset();
    physics::reset();
}

void BM_BallThroughPlanets(benchmark::State& state) {
    fresh();
    int landed = 0;
    for (int i = 0; i < 25; ++i) {
        auto* planet = GameObject::create("Planet");
        planet->transform().localPosition = {(i % 3 - 1) * 0.3f, -2 + i * 2.4f, 0};
        planet->transform().localScale = {0.25f, 0.25f, 0};
        planet->add<CircleCollider2D>()->setTrigger(true);
        planet->add<Landing>(&landed);
    }
    auto* ball = GameObject::create("TheBall");
    ball->transform().localPosition = {0, -4, -5};
    ball->add<CircleCollider2D>()->setRadius(0.15f);
    ball->add<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    ball->add<Climber>();
    for (int i = 0; i < 1200; ++i) World::get().step(1.0 / 120);  // warm up
    long before = ostrel::bench::heapAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        World::get().step(1.0 / 120);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(ostrel::bench::heapAllocations() - before) / double(frames);
    state.counters["landings"] = landed;
    fresh();
}
BENCHMARK(BM_BallThroughPlanets);

void BM_PileOfBoxes(benchmark::State& state) {
    fresh();
    auto* ground = GameObject::create("Ground");
    ground->add<BoxCollider2D>()->setSize({40, 1});
    for (int i = 0; i < state.range(0); ++i) {
        auto* box = GameObject::create("Box");
        box->transform().localPosition = {(i % 10) * 1.1f - 5, 1 + (i / 10) * 1.1f, 0};
        box->add<BoxCollider2D>();
        box->add<Rigidbody2D>();
    }
    for (int i = 0; i < 600; ++i) World::get().step(1.0 / 120);  // let it settle
    long before = ostrel::bench::heapAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        World::get().step(1.0 / 120);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(ostrel::bench::heapAllocations() - before) / double(frames);
    fresh();
}
BENCHMARK(BM_PileOfBoxes)->Arg(50)->Arg(200);

}  // namespace
