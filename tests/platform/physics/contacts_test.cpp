// Contact calls: every pair of body types, triggers and solids, and objects
// that leave (hidden, destroyed) while or between calls.
#include "physics_fixture.h"

namespace ostrel::test {
namespace {

using physics::BodyType;
using physics::BoxCollider2D;
using physics::CircleCollider2D;
using physics::EdgeCollider2D;
using physics::Rigidbody2D;

// None stands for a collider without a Rigidbody2D, as opposed to Static, which has one of static
// type.
enum class Kind { None, Static, Kinematic, Dynamic };
const char* kindName(Kind k) {
    switch (k) {
        case Kind::None: return "None";
        case Kind::Static: return "Static";
        case Kind::Kinematic: return "Kinematic";
        case Kind::Dynamic: return "Dynamic";
    }
    return "?";
}

void giveBody(GameObject* o, Kind k) {
    if (k == Kind::None) return;
    auto* rb = o->add<Rigidbody2D>();
    // Without gravity a dynamic body stays where the test puts it, so contacts come only from the
    // moves made by the test.
    rb->setGravityScale(0);
    rb->setBodyType(k == Kind::Static      ? BodyType::Static
                    : k == Kind::Kinematic ? BodyType::Kinematic
                                           : BodyType::Dynamic);
}

// Only the mover can be a trigger; the target is solid in each case. One trigger is enough to turn
// the calls on both sides from collision calls (CE, CX) into trigger calls (TE, TX).
struct PairCase {
    Kind mover, target;
    bool moverTrigger;
};

class EveryPair : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The mover is moved by its transform across the target and out again.
TEST_P(EveryPair, EnterThenExitOnBothSides) {
    physics::setGravity({0, 0});
    const PairCase& c = GetParam();
    std::vector<std::string> log;
    auto* target = at("Target", {0, 0});
    target->add<BoxCollider2D>();
    giveBody(target, c.target);
    // Both recorders write to one log, so a missing, doubled or misdirected call on either side
    // shows up in a single comparison.
    target->add<Recorder>()->log = &log;
    auto* mover = at("Mover", {-3, 0});
    mover->add<CircleCollider2D>()->setTrigger(c.moverTrigger);
    giveBody(mover, c.mover);
    mover->add<Recorder>()->log = &log;
    fixedSteps(2);
    // The mover's circle spans -3.5 to -2.5 and the target's box -0.5 to 0.5, so nothing may have
    // been reported yet.
    EXPECT_TRUE(log.empty());

    // At 0.2 the circle spans -0.3 to 0.7, well inside the box. The three steps that follow must
    // still give one enter per side, even where solid bodies push each other apart.
    mover->setWorldPosition({0.2f, 0, 0});
    fixedSteps(3);
    const char* enter = c.moverTrigger ? "TE" : "CE";
    const char* exit = c.moverTrigger ? "TX" : "CX";
    std::vector<std::string> entered{std::string("Target ") + enter + ":Mover",
                                     std::string("Mover ") + enter + ":Target"};
    // Which side is called first is left open, so both lists are sorted before they are compared.
    std::sort(log.begin(), log.end());
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(log, entered);

    // The log is emptied so that the next comparison holds the exits alone; a repeated enter would
    // make it fail.
    log.clear();
    mover->setWorldPosition({3, 0, 0});
    fixedSteps(3);
    std::vector<std::string> left{std::string("Target ") + exit + ":Mover",
                                  std::string("Mover ") + exit + ":Target"};
    std::sort(log.begin(), log.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(log, left);
}

// Four movers times four targets times two trigger settings give 32 cases, including pairs where
// neither side has a body or both are static.
std::vector<PairCase> allPairs() {
    std::vector<PairCase> out;
    for (Kind m : {Kind::None, Kind::Static, Kind::Kinematic, Kind::Dynamic})
        for (Kind t : {Kind::None, Kind::Static, Kind::Kinematic, Kind::Dynamic})
            for (bool trig : {true, false}) out.push_back({m, t, trig});
    return out;
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, EveryPair, ::testing::ValuesIn(allPairs()),
                         [](const ::testing::TestParamInfo<PairCase>& i) {
                             // Gives names such as "Kinematic_Static_Trigger". GoogleTest wants
                             // them unique and made of letters, digits and underscores.
                             return std::string(kindName(i.param.mover)) + "_" + kindName(i.param.target) +
                                    (i.param.moverTrigger ? "_Trigger" : "_Solid");
                         });

TEST_F(PhysicsTest, KinematicTriggerMovedByTransformMeetsStaticCollider) {
    auto* wall = at("Wall", {0, 0});
    wall->add<BoxCollider2D>()->setSize({1, 4});
    auto* rw = wall->add<Recorder>();
    auto* zone = at("Zone", {-3, 0});
    zone->add<BoxCollider2D>()->setTrigger(true);
    zone->add<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    auto* rz = zone->add<Recorder>();
    // Sweep across in small moves, one per frame.
    for (int i = 0; i <= 60; ++i) {
        // Runs from -3 to 3 in steps of 0.1. The half widths add up to 1, so the two overlap while
        // the zone is between -1 and 1, roughly moves 20 to 40. That whole stretch must count as
        // one contact.
        zone->setWorldPosition({-3 + i * 0.1f, 0, 0});
        frames(1);
    }
    fixedSteps(2);
    EXPECT_EQ(rz->own, (std::vector<std::string>{"Zone TE:Wall", "Zone TX:Wall"}));
    EXPECT_EQ(rw->own, (std::vector<std::string>{"Wall TE:Zone", "Wall TX:Zone"}));
}

TEST_F(PhysicsTest, TriggerWithoutBodyMeetsKinematicBodyMovedByVelocity) {
    auto* area = at("Area", {0, 0});
    area->add<CircleCollider2D>()->setTrigger(true);
    auto* ra = area->add<Recorder>();
    auto* k = at("Kin", {-3, 0});
    k->add<BoxCollider2D>()->setSize({0.5f, 0.5f});
    auto* rb = k->add<Rigidbody2D>();
    rb->setBodyType(BodyType::Kinematic);
    // 50 steps of 0.02 s are one second, so the box is at the centre of the area after the first
    // run and at x = 3 after the second. With 0.5 for the circle and 0.25 for the box, they
    // overlap between -0.75 and 0.75.
    rb->setVelocity({3, 0});
    fixedSteps(50);
    EXPECT_EQ(ra->own, (std::vector<std::string>{"Area TE:Kin"}));
    fixedSteps(50);
    EXPECT_EQ(ra->own, (std::vector<std::string>{"Area TE:Kin", "Area TX:Kin"}));
}

TEST_F(PhysicsTest, DynamicBodyLandsOnStaticGroundWithOneCollisionEnter) {
    auto* ground = at("Ground", {0, 0});
    // The ball comes down at x = -2, on the level first segment, so its resting height is simply
    // its radius.
    ground->add<EdgeCollider2D>()->setPoints({{-5, 0}, {0, 0}, {5, 0.5f}});
    auto* rg = ground->add<Recorder>();
    auto* ball = at("Ball", {-2, 2});
    ball->add<CircleCollider2D>()->setRadius(0.25f);
    auto* rb = ball->add<Rigidbody2D>();
    rb->setContinuous(true);
    auto* rball = ball->add<Recorder>();
    // Three seconds: the fall of 1.75 m takes about 0.6 s, and the rest is time in which a
    // bouncing or jittering contact would log further calls.
    fixedSteps(150);
    EXPECT_EQ(rball->own, (std::vector<std::string>{"Ball CE:Ground"}));
    EXPECT_EQ(rg->own, (std::vector<std::string>{"Ground CE:Ball"}));
    EXPECT_NEAR(ball->worldPosition().y, 0.25f, 0.02f);  // resting on the edge

    // A fast body does not tunnel through a thin static box.
    auto* plate = at("Plate", {10, 0});
    plate->add<BoxCollider2D>()->setSize({4, 0.05f});
    auto* bullet = at("Bullet", {10, 3});
    bullet->add<CircleCollider2D>()->setRadius(0.05f);
    auto* brb = bullet->add<Rigidbody2D>();
    // At 300 m/s a step of 0.02 s covers 6 m, from y = 3 to y = -3, so checking end positions
    // alone would miss the plate of 0.05 m. The bullet does not ask for continuous mode, unlike
    // the ball above.
    brb->setVelocity({0, -300});
    auto* rbul = bullet->add<Recorder>();
    fixedSteps(5);
    ASSERT_FALSE(rbul->own.empty());
    // Only the first call is checked, since a bounce may add others.
    EXPECT_EQ(rbul->own.front(), "Bullet CE:Plate");
    EXPECT_GT(bullet->worldPosition().y, 0);
}

// Destroys its own object from its first contact call.
struct SelfDestroyer : Component {
    const char* typeName() const override { return "SelfDestroyer"; }
    // The counter belongs to the test, so it can still be read after the component is gone.
    int* calls = nullptr;
    void onTriggerEnter(GameObject&) override {
        ++*calls;
        destroy(&gameObject());
    }
    // Exits count too, so any call that arrives after the destruction raises the total above 1.
    void onTriggerExit(GameObject&) override { ++*calls; }
};

TEST_F(PhysicsTest, ObjectDestroyedInItsOwnCallbackGetsNothingFurther) {
    // Two areas meet the bomb in the same step; it destroys itself at the first.
    auto* a = at("A", {0, 0});
    a->add<BoxCollider2D>()->setTrigger(true);
    auto* ra = a->add<Recorder>();
    auto* b = at("B", {1.2f, 0});
    b->add<BoxCollider2D>()->setTrigger(true);
    auto* rb = b->add<Recorder>();
    auto* bomb = at("Bomb", {-5, 0});
    bomb->add<CircleCollider2D>()->setRadius(0.5f);
    bomb->add<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    int calls = 0;
    bomb->add<SelfDestroyer>()->calls = &calls;
    std::vector<std::string> after;
    // This recorder must stay empty: the destruction has to cut off the remaining components of
    // the same object, even within the contact call being delivered.
    bomb->add<Recorder>()->log = &after;  // runs after the destroyer
    fixedSteps(1);
    // Area A spans -0.5 to 0.5 and B 0.7 to 1.7. The bomb, now 0.1 to 1.1, overlaps both at once.
    bomb->setWorldPosition({0.6f, 0, 0});
    fixedSteps(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(after.empty());
    // Each area either met the bomb and saw it leave, or never met it.
    for (auto* r : {ra, rb}) {
        if (r->own.empty()) continue;
        // An area that was told of the enter must also be told of the exit, although the bomb was
        // destroyed rather than moved away.
        ASSERT_EQ(r->own.size(), 2u);
        EXPECT_NE(r->own[0].find("TE:Bomb"), std::string::npos);
        EXPECT_NE(r->own[1].find("TX:Bomb"), std::string::npos);
    }
    // The search covers inactive objects as well, so the bomb must be gone and not just hidden.
    EXPECT_EQ(World::get().findIncludingInactive("Bomb"), nullptr);
}

// Hides or destroys the other object when touched.
struct Smasher : Component {
    const char* typeName() const override { return "Smasher"; }
    bool destroyOther = false;
    void onTriggerEnter(GameObject& other) override {
        if (destroyOther)
            destroy(&other);
        else
            other.setActive(false);
    }
};

TEST_F(PhysicsTest, DestroyingOrHidingThePartnerFromACallbackIsSafe) {
    for (bool destroyIt : {false, true}) {
        // Each pass needs an empty world, or the trap and victims of the first would still be
        // there to meet those of the second.
        World::get().reset();
        physics::reset();
        auto* trap = at("Trap", {0, 0});
        auto* box = trap->add<BoxCollider2D>();
        box->setSize({1, 4});
        box->setTrigger(true);
        trap->add<Smasher>()->destroyOther = destroyIt;
        auto* rt = trap->add<Recorder>();
        std::vector<GameObject*> victims;
        std::vector<Recorder*> recs;
        for (int i = 0; i < 3; ++i) {
            // The victims sit at y = -1, 0 and 1 with radius 0.2, so they do not touch each other,
            // and the trap, reaching from -2 to 2, covers all three.
            auto* v = at("Victim", {-5, i - 1.f});
            v->add<CircleCollider2D>()->setRadius(0.2f);
            v->add<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
            recs.push_back(v->add<Recorder>());
            victims.push_back(v);
        }
        physics::setGravity({0, 0});
        // This step gives the victims their bodies away from the trap, so that all three contacts
        // then begin together in the next step, while the callbacks are removing partners.
        fixedSteps(1);
        for (int i = 0; i < 3; ++i) victims[i]->setWorldPosition({0, i - 1.f, 0});
        fixedSteps(1);
        // The trap met each victim and saw it leave; the victims heard
        // nothing after they were hidden or destroyed.
        EXPECT_EQ(std::count(rt->own.begin(), rt->own.end(), "Trap TE:Victim"), 3);
        EXPECT_EQ(std::count(rt->own.begin(), rt->own.end(), "Trap TX:Victim"), 3);
        // The recorders are read only in the hiding pass. In the other pass they went with their
        // victims, and the pointers must not be followed.
        if (!destroyIt) {
            for (auto* r : recs) {
                // A victim may hear its enter if its side is called before the trap hides it, but
                // it must not hear an exit.
                EXPECT_TRUE(r->own.empty() || r->own == std::vector<std::string>{"Victim TE:Trap"});
            }
        }
        // Running on after the removals gives any contact or body still tied to a removed object a
        // chance to show itself.
        frames(3);
        fixedSteps(2);
    }
}

TEST_F(PhysicsTest, HidingAndReshowingRestoresTheCollider) {
    auto* zone = at("Zone", {0, 0});
    zone->add<BoxCollider2D>()->setTrigger(true);
    auto* rz = zone->add<Recorder>();
    auto* rock = at("Rock", {0, 0});
    rock->add<CircleCollider2D>();
    auto* rr = rock->add<Recorder>();
    fixedSteps(1);
    // Neither object has a Rigidbody2D, yet the contact is reported.
    EXPECT_EQ(rz->own, (std::vector<std::string>{"Zone TE:Rock"}));

    // Hidden: the live side hears the exit, the hidden one nothing.
    rock->setActive(false);
    fixedSteps(1);
    EXPECT_EQ(rz->own, (std::vector<std::string>{"Zone TE:Rock", "Zone TX:Rock"}));
    EXPECT_EQ(rr->own, (std::vector<std::string>{"Rock TE:Zone"}));
    EXPECT_EQ(physics::overlapPoint({0, 0}), zone->get<BoxCollider2D>());

    // Shown again, elsewhere: it is a collider there, and meets the zone on return.
    rock->setWorldPosition({5, 0, 0});
    rock->setActive(true);
    // There is no step between showing the rock and this query, so the query itself has to see the
    // collider at its new place.
    EXPECT_EQ(physics::overlapPoint({5, 0}), rock->get<CircleCollider2D>());
    fixedSteps(1);
    // Still the two earlier entries: at x = 5 the rock is out of the zone's reach, and being shown
    // again is no contact.
    EXPECT_EQ(rz->own.size(), 2u);
    rock->setWorldPosition({0, 0, 0});
    fixedSteps(1);
    EXPECT_EQ(rz->own.back(), "Zone TE:Rock");
    EXPECT_EQ(rr->own.back(), "Rock TE:Zone");

    // A hidden parent takes its children's colliders along.
    auto* holder = at("Holder", {0.45f, -0.45f});
    auto* child = GameObject::create("Child", holder);
    // The child overlaps the zone's corner at (0.5, -0.5) but not the rock: their centres are
    // about 0.64 apart and the radii add up to 0.6. The zone's last entry is therefore about the
    // child alone.
    child->add<CircleCollider2D>()->setRadius(0.1f);
    fixedSteps(1);
    holder->setActive(false);
    fixedSteps(1);
    EXPECT_EQ(rz->own.back(), "Zone TX:Child");
    holder->setActive(true);
    fixedSteps(1);
    EXPECT_EQ(rz->own.back(), "Zone TE:Child");

    // A disabled component hears nothing; a disabled collider leaves.
    rr->setEnabled(false);
    // The recorder is disabled before the collider, so when the rock leaves, the zone logs an exit
    // while the rock's own last entry remains its old enter.
    rock->get<CircleCollider2D>()->setEnabled(false);
    fixedSteps(1);
    EXPECT_EQ(rz->own.back(), "Zone TX:Rock");
    EXPECT_EQ(rr->own.back(), "Rock TE:Zone");
}

TEST_F(PhysicsTest, StayingInsideOrSwitchingBodyTypeGivesNoExtraCalls) {
    auto* zone = at("Zone", {0, 0});
    // The zone reaches 2 m from the centre, so the ball stays well inside through each switch of
    // type and the change of scale.
    zone->add<BoxCollider2D>()->setSize({4, 4});
    zone->get<BoxCollider2D>()->setTrigger(true);
    auto* rz = zone->add<Recorder>();
    auto* ball = at("Ball", {0, 0});
    ball->add<CircleCollider2D>();
    auto* rb = ball->add<Rigidbody2D>();
    rb->setGravityScale(0);
    fixedSteps(3);
    rb->setBodyType(BodyType::Kinematic);
    fixedSteps(3);
    rb->setBodyType(BodyType::Static);
    fixedSteps(3);
    rb->setBodyType(BodyType::Dynamic);
    ball->transform().localScale = {0.5f, 0.5f, 0};
    fixedSteps(3);
    // One enter for all the switches: a change of type or size must not end the contact and start
    // it again.
    EXPECT_EQ(rz->own, (std::vector<std::string>{"Zone TE:Ball"}));
    // 20 steps at 20 m/s carry the ball 8 m up. At half scale its radius is 0.25, so it is clear
    // of the zone above y = 2.25, and the exit shows that the contact was still being tracked.
    rb->setVelocity({0, 20});
    fixedSteps(20);
    EXPECT_EQ(rz->own, (std::vector<std::string>{"Zone TE:Ball", "Zone TX:Ball"}));
}

}  // namespace
}  // namespace ostrel::test
