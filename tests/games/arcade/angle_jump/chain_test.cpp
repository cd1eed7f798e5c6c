// The chain of planets: the tiers and the order of the random draws.
#include "ag_fixture.h"

namespace ostrel::test {
namespace {

// Checks the planet chain that LetSetUp builds against a second copy of its rules kept in this
// table. tierAt gives the ranges for a planet by its index in the chain. The first test seeds the
// generator, builds a chain, seeds it again and repeats the draws one by one, so a draw added,
// dropped or moved shows up as a mismatch. The second builds many chains and checks only bounds
// and rough frequencies.
struct TierRanges {
    float gap0, gap1, scale0, scale1, spin0, spin1;
    int deadlyOneIn;  // 0 = never
};
// The bounds are inclusive: planet 3 is the last of the first tier, and planet 4 is the first that
// can be deadly, with gaps from 1.8 to 3.0.
TierRanges tierAt(int spCount) {
    if (spCount <= 3) return {1.8f, 2.6f, 0.2f, 0.3f, 110, 150, 0};
    if (spCount <= 7) return {1.8f, 3.0f, 0.16f, 0.25f, 130, 210, 5};
    if (spCount <= 14) return {2.0f, 3.5f, 0.15f, 0.2f, 160, 250, 4};
    return {2.2f, 4.2f, 0.13f, 0.2f, 190, 360, 3};
}

using ChainTest = AngleJumpTest;

// The same seed drawn in the documented order gives the very same chain.
TEST_F(ChainTest, SetUpDrawsInTheDocumentedOrder) {
    AG_Spawnner* sp = spawn();
    const int colors = int(sp->plColor.size()), members = int(sp->memberImage.size());
    ASSERT_GT(colors, 1);
    ASSERT_GT(members, 1);
    for (uint64_t seed : {1u, 2u, 99u}) {
        Random::seed(seed);
        sp->LetSetUp();
        // Seeding again rewinds the generator, so the draws below repeat the ones LetSetUp has
        // just made.
        Random::seed(seed);

        // Declarators are evaluated left to right, which fixes the order as colour, member, angle.
        // Function arguments would give no such guarantee.
        int c = Random::range(0, colors), m = Random::range(0, members), a = Random::range(0, 360);
        EXPECT_EQ(planetObj(0)->transform().localPosition, (Vec3{0, -2, 0}));
        EXPECT_EQ(planetObj(0)->transform().localScale, (Vec3{0.25f, 0.25f, 0}));
        EXPECT_EQ(planetObj(0)->transform().localRotation, float(a));
        EXPECT_EQ(planet(0)->rAngle, 120);
        EXPECT_EQ(planetObj(0)->get<render::SpriteRenderer>()->color, sp->plColor[size_t(c)]);
        EXPECT_EQ(planet(0)->mem->sprite, sp->memberImage[size_t(m)]);

        float lastY = -2;
        for (int i = 1; i < 25; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " planet " + std::to_string(i));
            TierRanges t = tierAt(i);
            // With deadlyOneIn at 0 the short circuit makes no draw at all. An extra one for
            // planets 1 to 3 would shift everything after it.
            bool deadly = t.deadlyOneIn > 0 && Random::range(0, t.deadlyOneIn) == 0;
            float spin = Random::range(t.spin0, t.spin1);
            if (Random::range(0, 2) == 1) spin = -spin;
            // Drawn for deadly planets too, although they show neither, to keep the sequence in
            // step.
            int ci = Random::range(0, colors), mi = Random::range(0, members);
            // A deadly planet uses up no draw for its angle.
            int angle = deadly ? 0 : Random::range(0, 360);
            float gap = Random::range(t.gap0, t.gap1);
            float x = Random::range(-1.8f, 1.8f);
            float s = Random::range(t.scale0, t.scale1);

            AG_Planet* p = planet(i);
            GameObject* o = planetObj(i);
            EXPECT_EQ(p->deadZone, deadly);
            EXPECT_FALSE(p->imActive);
            // Exact comparison works because lastY adds up the same floats in the same order: from
            // -2, a gap of 2.5 puts planet 1 at 0.5.
            EXPECT_EQ(o->transform().localPosition, (Vec3{x, lastY + gap, 0}));
            EXPECT_EQ(o->transform().localScale, (Vec3{s, s, 0}));
            if (deadly) {
                EXPECT_EQ(o->get<render::SpriteRenderer>()->color, (Color{0, 0, 0, 1}));
                EXPECT_TRUE(p->skull->activeSelf());
                EXPECT_FALSE(p->arrow->gameObject().activeSelf());
                EXPECT_FALSE(p->mem->gameObject().activeSelf());
            } else {
                EXPECT_EQ(p->rAngle, spin);
                EXPECT_EQ(o->transform().localRotation, float(angle));
                EXPECT_EQ(o->get<render::SpriteRenderer>()->color, sp->plColor[size_t(ci)]);
                EXPECT_EQ(p->arrow->color, sp->plColor[size_t(ci)]);
                EXPECT_EQ(p->mem->sprite, sp->memberImage[size_t(mi)]);
                EXPECT_FALSE(p->skull->activeSelf());
            }
            lastY += gap;
        }
        EXPECT_EQ(sp->lastY, lastY);
        EXPECT_EQ(sp->spCount, 25);
        EXPECT_FALSE(sp->firstSetup);
    }
}

// Over many set-ups: the first four planets are never deadly, planet 0
// always spins at +120, every planet stays inside its tier, and deadly
// planets do turn up from the second tier on.
TEST_F(ChainTest, TiersHoldOverManySetUps) {
    AG_Spawnner* sp = spawn();
    int deadlyLater = 0, negative = 0;
    for (int run = 0; run < 300; ++run) {
        sp->LetSetUp();
        EXPECT_EQ(planet(0)->rAngle, 120);
        float below = -2;
        for (int i = 0; i < 25; ++i) {
            AG_Planet* p = planet(i);
            GameObject* o = planetObj(i);
            TierRanges t = tierAt(i);
            if (i < 4) {
                EXPECT_FALSE(p->deadZone) << "planet " << i;
            }
            if (i >= 4 && p->deadZone) ++deadlyLater;
            // Planet 0 has a fixed place and scale and nothing beneath it to measure a gap from.
            if (i == 0) continue;
            float y = o->transform().localPosition.y;
            // Subtracting two summed heights brings back the gap with a rounding error, hence the
            // tolerance. The scale is compared as stored and needs none.
            EXPECT_GE(y - below, t.gap0 - 1e-4f);
            EXPECT_LE(y - below, t.gap1 + 1e-4f);
            below = y;
            float s = o->transform().localScale.x;
            EXPECT_GE(s, t.scale0);
            EXPECT_LE(s, t.scale1);
            EXPECT_LE(std::abs(o->transform().localPosition.x), 1.8f);
            if (!p->deadZone) {
                EXPECT_GE(std::abs(p->rAngle), t.spin0);
                EXPECT_LE(std::abs(p->rAngle), t.spin1);
                if (p->rAngle < 0) ++negative;
            }
        }
    }
    // Four planets at 1 in 5, seven at 1 in 4 and ten at 1 in 3 give 0.8 + 1.75 + 3.33, about 5.9
    // a chain or 1760 in 300 runs, so chance alone will not fail this.
    EXPECT_GT(deadlyLater, 300);  // about 6 a chain
    EXPECT_GT(negative, 1000);    // both senses of turning
    EXPECT_EQ(World::get().findAll("Planet", false).size(), 25u);
}

}  // namespace
}  // namespace ostrel::test
