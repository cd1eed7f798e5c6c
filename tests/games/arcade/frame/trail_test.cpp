// A trail keeps the places its object passed for its time, draws them as a
// ribbon that narrows toward the tail, and forgets them when turned off.
#include <gtest/gtest.h>

#include "app_world.h"
#include "games/arcade/frame/trail.h"
#include "platform/engine/engine.h"

namespace ostrel::test {
namespace {

class TrailTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(resetAppWorld()); }
    void TearDown() override { clearAppWorld(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) World::get().step(1.0 / 120);
    }
    int shownQuads(const arcade::Trail& t) {
        int n = 0;
        for (auto& q : t.quads) n += q->visible;
        return n;
    }
};

TEST_F(TrailTest, PlacesLastTheirTimeAndTheRibbonNarrowsTowardTheTail) {
    GameObject* field = GameObject::create("Field");
    GameObject* mover = GameObject::create("Mover", field);
    arcade::Trail* t = arcade::addTrail(mover, field, {.seconds = 0.25f, .width = 0.5f});
    step();
    for (int i = 0; i < 60; ++i) {  // half a second up at 6 units a second
        mover->transform().localPosition.y += 0.05f;
        step();
    }
    // Only the last quarter second is kept: about 1.5 units, in steps of at least minStep.
    EXPECT_GT(t->places(), 10);
    EXPECT_LE(t->places(), int(1.5f / t->minStep) + 2);
    ASSERT_GT(shownQuads(*t), 10);
    float previous = 1e9f;
    for (int i = 0; i < shownQuads(*t); ++i) {
        float w = t->quads[size_t(i)]->size.y;
        EXPECT_LE(w, previous);
        EXPECT_LE(w, 0.5f);
        previous = w;
        // The ribbon lies below the mover, on its path.
        Vec3 p = t->quads[size_t(i)]->gameObject().worldPosition();
        EXPECT_LT(p.y, mover->worldPosition().y);
        EXPECT_NEAR(p.x, 0, 1e-4f);
    }
    // Standing still, the trail shrinks into the mover.
    step(40);
    EXPECT_LE(t->places(), 1);
    EXPECT_EQ(shownQuads(*t), 0);
}

TEST_F(TrailTest, TurnedOffItForgetsAtOnceSoAJumpLeavesNoStreak) {
    GameObject* field = GameObject::create("Field");
    GameObject* mover = GameObject::create("Mover", field);
    arcade::Trail* t = arcade::addTrail(mover, field, {.seconds = 1});
    for (int i = 0; i < 20; ++i) {
        mover->transform().localPosition.x += 0.1f;
        step();
    }
    ASSERT_GT(t->places(), 5);
    t->setEmitting(false);
    EXPECT_EQ(t->places(), 0);
    mover->transform().localPosition = {-5, -5, 0};
    step(3);
    EXPECT_EQ(shownQuads(*t), 0);
    t->setEmitting(true);
    step();
    mover->transform().localPosition.y += 0.5f;
    step();
    // One short piece from the new start, nothing back to the old place.
    ASSERT_EQ(shownQuads(*t), 1);
    EXPECT_NEAR(t->quads[0]->gameObject().worldPosition().x, -5, 1e-4f);
}

}  // namespace
}  // namespace ostrel::test
