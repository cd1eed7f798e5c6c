// Bodies: motion under gravity, forces, impulses, the transform link both
// ways, run-time type switches, scale and scene resets.
#include "physics_fixture.h"

namespace ostrel::test {
namespace {

using physics::BodyType;
using physics::BoxCollider2D;
using physics::CircleCollider2D;
using physics::Rigidbody2D;

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndMovesItsObject) {
    auto* ball = at("Ball", {0, 10});
    ball->add<CircleCollider2D>();
    auto* rb = ball->add<Rigidbody2D>();
    fixedSteps(50);  // one second
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler lands a little below the exact 10 - g/2.
    EXPECT_NEAR(ball->worldPosition().y, 10 - 9.81f / 2, 0.15f);
    EXPECT_FLOAT_EQ(ball->worldPosition().x, 0);

    physics::setGravity({0, 0});
    EXPECT_EQ(physics::gravity(), (Vec2{0, 0}));
    float y = ball->worldPosition().y;
    rb->setVelocity({0, 0});
    fixedSteps(10);
    EXPECT_FLOAT_EQ(ball->worldPosition().y, y);
}

TEST_F(PhysicsTest, GravityScaleDragAndMass) {
    auto* light = at("Light", {0, 0});
    light->add<BoxCollider2D>();
    auto* floaty = light->add<Rigidbody2D>();
    floaty->setGravityScale(0);
    auto* heavy = at("Heavy", {5, 0});
    heavy->add<BoxCollider2D>()->setSize({2, 2});
    auto* rb = heavy->add<Rigidbody2D>();
    rb->setMass(3);
    rb->setGravityScale(0);
    rb->setLinearDrag(1);
    rb->setVelocity({4, 0});
    fixedSteps(25);
    EXPECT_EQ(light->worldPosition().y, 0);
    EXPECT_LT(rb->velocity().x, 4 * 0.7f);  // drag slows it
    EXPECT_GT(rb->velocity().x, 0);

    // Mass is the body's own, whatever the area: an impulse of 6 N s gives 2 m/s.
    rb->setLinearDrag(0);
    rb->setVelocity({0, 0});
    rb->addImpulse({0, 6});
    EXPECT_NEAR(rb->velocity().y, 2, 1e-4f);
}

TEST_F(PhysicsTest, ForceAddedOnceActsForOneStep) {
    physics::setGravity({0, 0});
    auto* o = at("Pushed", {0, 0});
    o->add<BoxCollider2D>();
    auto* rb = o->add<Rigidbody2D>();
    rb->setMass(2);
    fixedSteps(1);
    rb->addForce({10, 0});  // a = 5 m/s², for 0.02 s
    fixedSteps(1);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
    fixedSteps(5);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);

    // A force added before the body exists waits for its first step.
    auto* late = at("Late", {5, 0});
    late->add<BoxCollider2D>();
    auto* rb2 = late->add<Rigidbody2D>();
    rb2->addForce({0, 1});
    fixedSteps(3);
    EXPECT_NEAR(rb2->velocity().y, 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, TransformAndBodyStayInStepBothWays) {
    physics::setGravity({0, 0});
    auto* parent = at("Parent", {10, 0});
    parent->transform().localScale = {2, 2, 1};
    auto* k = GameObject::create("Kin", parent);
    k->add<BoxCollider2D>();
    auto* rb = k->add<Rigidbody2D>();
    rb->setBodyType(BodyType::Kinematic);
    fixedSteps(1);

    // Moved by its transform (through the parent): the body follows.
    parent->transform().localPosition = {20, 3, 0};
    fixedSteps(1);
    EXPECT_NEAR(rb->position().x, 20, 1e-5f);
    EXPECT_NEAR(rb->position().y, 3, 1e-5f);

    // Moved by its velocity: the object follows, in its parent's frame.
    rb->setVelocity({1, 0});
    rb->setAngularVelocity(90);
    fixedSteps(50);
    EXPECT_NEAR(k->worldPosition().x, 21, 1e-3f);
    EXPECT_NEAR(k->transform().localPosition.x, 0.5f, 1e-3f);
    EXPECT_NEAR(k->worldRotation(), 90, 1e-2f);

    // movePosition arrives exactly after one step and leaves no velocity.
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    rb->movePosition({25, 5});
    fixedSteps(1);
    EXPECT_FLOAT_EQ(rb->position().x, 25);
    EXPECT_FLOAT_EQ(rb->position().y, 5);
    EXPECT_NEAR(k->worldPosition().x, 25, 1e-4f);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));

    // A dynamic body moved by transform keeps its velocity from there.
    auto* d = at("Dyn", {0, 0});
    d->add<CircleCollider2D>();
    auto* drb = d->add<Rigidbody2D>();
    drb->setVelocity({1, 0});
    fixedSteps(1);
    d->setWorldPosition({-5, 0, 0});
    fixedSteps(1);
    EXPECT_NEAR(d->worldPosition().x, -5 + 0.02f, 1e-4f);
    EXPECT_NEAR(drb->velocity().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, BodyTypeSwitchedAtRunTime) {
    auto* o = at("Block", {0, 0});
    o->add<BoxCollider2D>();
    auto* rb = o->add<Rigidbody2D>();
    rb->setBodyType(BodyType::Static);
    rb->setMass(5);
    fixedSteps(10);
    EXPECT_EQ(o->worldPosition().y, 0);

    rb->setBodyType(BodyType::Dynamic);
    fixedSteps(10);
    EXPECT_LT(o->worldPosition().y, -0.1f);
    rb->addImpulse({0, 5});  // the set mass survives the switch: +1 m/s
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.2f + 1, 1e-3f);

    rb->setBodyType(BodyType::Kinematic);
    rb->setVelocity({0, 0});
    float y = o->worldPosition().y;
    fixedSteps(10);
    EXPECT_EQ(o->worldPosition().y, y);

    rb->setBodyType(BodyType::Dynamic);
    rb->setSimulated(false);
    fixedSteps(10);
    EXPECT_EQ(o->worldPosition().y, y);
    rb->setSimulated(true);
    fixedSteps(10);
    EXPECT_LT(o->worldPosition().y, y);
}

TEST_F(PhysicsTest, CollidersFollowLossyScaleWithZeroZ) {
    auto* parent = at("Parent", {0, 0});
    parent->transform().localScale = {2, 2, 0};
    auto* p = at("Planet", {3, 0}, parent);
    p->transform().localScale = {0.25f, 0.25f, 0};
    p->add<CircleCollider2D>()->setRadius(1);  // 1 * 0.25 * 2 = 0.5 m
    p->add<BoxCollider2D>()->setOffset({0, 4});  // a 0.5 m box, 2 m above
    fixedSteps(1);
    Vec2 c = p->worldPosition().xy();
    EXPECT_NEAR(c.x, 3, 1e-5f);
    EXPECT_NE(physics::overlapPoint({c.x + 0.45f, c.y}), nullptr);
    EXPECT_EQ(physics::overlapPoint({c.x + 0.55f, c.y}), nullptr);
    EXPECT_NE(physics::overlapPoint({c.x + 0.2f, c.y + 2.2f}), nullptr);
    EXPECT_EQ(physics::overlapPoint({c.x + 0.3f, c.y + 2}), nullptr);

    // Scaling at run time resizes the shape; scale 0 removes it.
    p->transform().localScale = {0.5f, 0.5f, 0};
    EXPECT_NE(physics::overlapPoint({c.x + 0.9f, c.y}), nullptr);
    p->transform().localScale = {0, 0, 0};
    EXPECT_EQ(physics::overlapPoint(c), nullptr);

    // Re-parenting that keeps world placement under a z scale of 0 leaves
    // the collider where it was.
    p->transform().localScale = {0.25f, 0.25f, 0};
    p->setParent(nullptr, true);
    EXPECT_NE(physics::overlapPoint({c.x + 0.45f, c.y}), nullptr);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestCollider) {
    auto* wall = at("Wall", {5, 0});
    wall->add<BoxCollider2D>()->setSize({1, 10});
    auto* zone = at("Zone", {2, 0});
    zone->add<CircleCollider2D>()->setTrigger(true);
    auto hit = physics::raycast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, zone);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    hit = physics::raycast({0, 0}, {1, 0}, 20, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, wall);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(physics::raycast({0, 0}, {0, 1}, 20));
}

TEST_F(PhysicsTest, SceneLoadStartsAFreshWorld) {
    Scenes::add({"A", [] {}});
    Scenes::add({"B", [] {
                     auto* o = GameObject::create("Faller");
                     o->add<CircleCollider2D>();
                     o->add<Rigidbody2D>();
                 }});
    Scenes::loadNow("A");
    physics::setGravity({0, 5});
    Scenes::loadNow("B");
    EXPECT_EQ(physics::gravity(), (Vec2{0, -9.81f}));
    frames(30);
    EXPECT_LT(World::get().find("Faller")->worldPosition().y, 0);

    // An object kept across scenes gets its body again in the next world.
    auto* kept = at("Kept", {0, 0});
    kept->add<CircleCollider2D>();
    kept->add<Rigidbody2D>()->setGravityScale(0);
    World::get().keepAcrossScenes(kept);
    frames(3);
    Scenes::loadNow("A");
    EXPECT_NE(physics::overlapPoint({0.1f, 0}), nullptr);
    EXPECT_EQ(World::get().find("Faller"), nullptr);
}

TEST_F(PhysicsTest, ClonedObjectsGetTheirOwnBodies) {
    auto* proto = at("Proto", {0, 0});
    proto->add<BoxCollider2D>()->setSize({2, 2});
    auto* rb = proto->add<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setMass(4);
    fixedSteps(1);
    auto* copy = proto->clone();
    copy->setWorldPosition({10, 0, 0});
    auto* crb = copy->get<Rigidbody2D>();
    ASSERT_NE(crb, nullptr);
    EXPECT_EQ(crb->mass(), 4);
    EXPECT_EQ(copy->get<BoxCollider2D>()->size(), (Vec2{2, 2}));
    crb->addImpulse({8, 0});
    fixedSteps(5);
    EXPECT_NEAR(copy->worldPosition().x, 10 + 2 * 0.1f, 1e-4f);
    EXPECT_EQ(proto->worldPosition().x, 0);
    EXPECT_NE(physics::overlapPoint({10.5f, 0}), nullptr);
}

}  // namespace
}  // namespace ostrel::test
