// The cost of one engine frame with many idle objects, and with components
// that do a little work every frame.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {
using namespace ostrel;

// Times World::step over a scene filled with copies of one component type. The template populate
// clears the global world and builds the scene before timing starts, so the two benchmarks differ
// only in what the component does in update and in how many objects they ask for.
struct Idle : Component {
    const char* typeName() const override { return "Idle"; }
};
struct Spinner : Component {
    const char* typeName() const override { return "Spinner"; }
    void update() override { transform().localRotation += 90.f * Time::deltaTime(); }
};

template <class C>
void populate(int count) {
    World::get().reset();
    GameObject* root = GameObject::create("Root");
    for (int i = 0; i < count; ++i) {
        // Every tenth object gets no parent and the rest hang under Root: with 1000 objects, 100
        // are created parentless and 900 are children.
        GameObject* o = GameObject::create("Object", i % 10 == 0 ? nullptr : root);
        o->add<C>();
    }
}

void BM_FrameWithIdleObjects(benchmark::State& state) {
    populate<Idle>(static_cast<int>(state.range(0)));
    for (auto _ : state) World::get().step(1.0 / 120);
    // Counts objects rather than frames, so the runs with 1000 and 10000 can be compared per
    // object.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    World::get().reset();
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000)->Arg(10000);

void BM_FrameWithSpinningObjects(benchmark::State& state) {
    populate<Spinner>(static_cast<int>(state.range(0)));
    for (auto _ : state) World::get().step(1.0 / 120);
    World::get().reset();
}
BENCHMARK(BM_FrameWithSpinningObjects)->Arg(1000);

}  // namespace
