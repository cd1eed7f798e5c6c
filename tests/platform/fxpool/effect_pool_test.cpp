// The effect pool: instances made on need, placed, returned by lifetime or
// by themselves, and reused without growth.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/fxpool/effect_pool.h"

namespace ostrel::test {
namespace {

using fxpool::EffectPool;

// An effect that counts its showings and, when asked, ends itself after a
// number of frames, as an animation that finishes would.
struct Burst : Behaviour<Burst, "Burst"> {
    int* shown = nullptr;
    int framesToLive = 0;  // 0: never ends by itself
    int age = 0;
    void onEnable() override {
        age = 0;
        if (shown) ++*shown;
    }
    void update() override {
        if (framesToLive > 0 && ++age >= framesToLive) fxpool::release(gameObject().child(0));
    }
};

class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().reset();
        EffectPool::reset();
        Time::setTimeScale(1);
        log::setSink([this](log::Level l, const std::string& m) {
            if (l == log::Level::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        EffectPool::reset();
        World::get().reset();
        Scenes::clearRegistry();
        log::setSink(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    // A hidden scene object used as the effect's prototype.
    GameObject* prototype(int framesToLive = 0) {
        auto* p = GameObject::create("Spark");
        p->transform().localScale = {0.5f, 0.5f, 0};
        auto* b = p->add<Burst>();
        b->shown = &shown;
        b->framesToLive = framesToLive;
        GameObject::create("Glow", p);
        p->setActive(false);
        return p;
    }
    int shown = 0;
    std::vector<std::string> errors;
};

TEST_F(EffectPoolTest, PlayPlacesAndShowsAnInstanceThatReturnsAfterItsLifetime) {
    auto* proto = prototype();
    EffectPool::add(proto, 0.5f);
    auto* fx = EffectPool::play(proto, {3, -2, -2});
    ASSERT_NE(fx, nullptr);
    EXPECT_NE(fx, proto);
    EXPECT_TRUE(fx->activeInHierarchy());
    EXPECT_EQ(fx->worldPosition(), (Vec3{3, -2, -2}));
    EXPECT_EQ(fx->transform().localScale, (Vec3{0.5f, 0.5f, 0}));  // the effect's own scale
    EXPECT_EQ(fx->name(), "Spark");
    EXPECT_EQ(shown, 1);  // woke once, already in place
    EXPECT_FALSE(proto->activeSelf());

    frames(59);
    EXPECT_TRUE(fx->activeInHierarchy());
    frames(2);
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_EQ(EffectPool::inUse(proto), 0u);
}

TEST_F(EffectPoolTest, RecycledInstancesAreReusedWithoutGrowth) {
    auto* proto = prototype();
    EffectPool::add(proto, 0.1f);
    auto* a = EffectPool::play(proto, {0, 0, 0});
    auto* b = EffectPool::play(proto, {1, 0, 0});  // a is still out
    EXPECT_NE(a, b);
    EXPECT_EQ(EffectPool::instances(proto), 2u);
    frames(20);
    EXPECT_EQ(EffectPool::inUse(proto), 0u);
    for (int round = 0; round < 50; ++round) {
        auto* x = EffectPool::play(proto, {float(round), 1, 0});
        auto* y = EffectPool::play(proto, {float(round), 2, 0});
        EXPECT_TRUE((x == a && y == b) || (x == b && y == a));
        EXPECT_EQ(x->worldPosition(), (Vec3{float(round), 1, 0}));
        frames(13);
    }
    EXPECT_EQ(EffectPool::instances(proto), 2u);
    EXPECT_EQ(shown, 102);  // every play wakes the instance again
}

TEST_F(EffectPoolTest, AnInstanceReleasesItselfOrIsReleasedByTheGame) {
    auto* proto = prototype(10);  // ends itself after 10 frames; no lifetime
    EffectPool::add(proto, 0);
    auto* fx = EffectPool::play(proto, {0, 0, 0});
    frames(9);
    EXPECT_TRUE(fx->activeInHierarchy());
    frames(1);
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_EQ(EffectPool::play(proto, {5, 5, 0}), fx);

    // Release by the game, and of everything at once.
    EXPECT_TRUE(fxpool::release(fx));
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_FALSE(fxpool::release(proto));
    EffectPool::play(proto, {0, 0, 0});
    EffectPool::play(proto, {0, 0, 0});
    EXPECT_EQ(EffectPool::inUse(proto), 2u);
    EffectPool::releaseAll();
    EXPECT_EQ(EffectPool::inUse(proto), 0u);
    EXPECT_EQ(EffectPool::instances(proto), 2u);
}

TEST_F(EffectPoolTest, TemplatesParentsAndSceneLoads) {
    Resources::registerTemplate("FX/pop", [] {
        auto* o = GameObject::create("Pop");
        o->transform().localRotation = 30;
        return o;
    });
    auto* layout = GameObject::create("_PlayLayout");
    layout->transform().localPosition = {0, 10, 0};
    layout->transform().localScale = {2, 2, 0};

    EXPECT_EQ(EffectPool::play("FX/pop", {0, 0, 0}), nullptr);  // not declared
    EXPECT_EQ(errors.size(), 1u);
    EffectPool::add("FX/pop", 1);
    EffectPool::add("FX/pop", 1);  // declaring twice keeps one pool
    auto* pop = EffectPool::play("FX/pop", {4, 12, 0}, layout);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->parent(), layout);
    EXPECT_EQ(pop->worldPosition(), (Vec3{4, 12, 0}));
    EXPECT_FLOAT_EQ(pop->worldRotation(), 30);
    // Hiding the panel hides the effect with it; it still comes back on time.
    layout->setActive(false);
    frames(121);
    layout->setActive(true);
    EXPECT_FALSE(pop->activeInHierarchy());
    EXPECT_EQ(EffectPool::play("FX/pop", {0, 0, 0}), pop);
    EXPECT_EQ(pop->parent()->name(), "_EffectPool");

    // A destroyed parent takes its instance along: the pool makes another.
    destroy(layout);
    frames(1);
    EffectPool::releaseAll();
    EffectPool::play("FX/pop", {0, 0, 0}, nullptr);
    EXPECT_EQ(EffectPool::instances("FX/pop"), 1u);

    // A new scene starts without pools.
    Scenes::add({"Next", [] {}});
    Scenes::loadNow("Next");
    EXPECT_EQ(EffectPool::instances("FX/pop"), 0u);
    EXPECT_EQ(EffectPool::play("FX/pop", {0, 0, 0}), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(World::get().findIncludingInactive("_EffectPool"), nullptr);
    EXPECT_EQ(World::get().findAll("Pop", false).size(), 1u);  // the template's own pattern
}

}  // namespace
}  // namespace ostrel::test
