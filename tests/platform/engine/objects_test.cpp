/*
 * Checks how game objects and components live together: the order of lifecycle calls, parenting,
 * cloning, references, messages and random draws. Tests build small trees in the shared world, act
 * on them directly and step frames only where a call waits for one. Components are woken inside
 * add, so a handler registered in awake hears a message sent right after it. Cloning copies plain
 * members, then points references within the tree at the copies.
 */
#include "engine_fixture.h"
#include "required_messages.h"

namespace ostrel::test {
namespace {

using ObjectTest = EngineTest;

struct Lifecycle : Component {
    const char* typeName() const override { return "Lifecycle"; }
    // While this is null, note records nothing.
    std::vector<std::string>* trace = nullptr;
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void note(const char* s) {
        if (trace) trace->push_back(s);
    }
};

TEST_F(ObjectTest, LifecycleCallsComeInTheUsualOrder) {
    std::vector<std::string> trace;
    struct Traced : Lifecycle {
        // The trace is set in the constructor because awake and onEnable already run inside add;
        // set afterwards, both would be missing from it.
        explicit Traced(std::vector<std::string>* t) { trace = t; }
    };
    auto* o = GameObject::create("O");
    o->add<Traced>(&trace);
    frames(2);
    // Hiding gives the one "disable"; destroying the object while hidden must add "destroy"
    // without a second "disable". Two frames ran before, hence update and late twice but start
    // once.
    o->setActive(false);
    destroy(o);
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"awake", "enable", "start", "update", "late", "update",
                                               "late", "disable", "destroy"}));
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsParents) {
    auto* root = GameObject::create("Root");
    auto* child = GameObject::create("Child", root);
    root->setActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // find skips objects hidden through a parent, though the child's own flag is still set.
    EXPECT_EQ(World::get().find("Child"), nullptr);
    EXPECT_EQ(World::get().findIncludingInactive("Child"), child);
}

TEST_F(ObjectTest, ReparentingKeepsWorldPlacementEvenWithFlatZScale) {
    auto* a = GameObject::create("A");
    a->transform().localPosition = {10, 0, 0};
    a->transform().localRotation = 90;
    a->transform().localScale = {2, 2, 0};  // flat objects often carry z = 0
    auto* b = GameObject::create("B");
    b->transform().localPosition = {3, 4, 0};
    b->transform().localRotation = 30;
    // Keeping the world placement means new local values: the rotation becomes 30 - 90 = -60 and
    // the x scale 1 / 2 = 0.5.
    b->setParent(a, true);
    Vec3 w = b->worldPosition();
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    EXPECT_NEAR(b->worldRotation(), 30, 1e-4);
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);
    // Dividing by the parent's z scale of 0 must not leave a NaN behind, which would spread into
    // later matrices.
    EXPECT_FALSE(std::isnan(b->transform().localScale.z));
    b->setParent(nullptr, true);
    EXPECT_NEAR(b->worldPosition().x, 3, 1e-4);
    EXPECT_EQ(b->parent(), nullptr);
}

// Making an object a child of itself or of one of its descendants would
// make a loop of parents: it is refused with an error and nothing moves.
TEST_F(ObjectTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    auto* a = GameObject::create("A");
    auto* b = GameObject::create("B", a);
    auto* c = GameObject::create("C", b);
    c->transform().localPosition = {1, 2, 0};
    int errors = log::errorCount();
    // Tries the object itself, its child and its grandchild: three refusals, and the call below
    // makes the fourth error.
    for (GameObject* into : {a, b, c}) a->setParent(into, true);
    b->setParent(c, false);
    EXPECT_EQ(log::errorCount(), errors + 4);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(a->children().size(), 1u);
    EXPECT_EQ(c->worldPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(World::get().find("C"), c);
}

struct Pointer : Behaviour<Pointer, "Pointer"> {
    Ref<GameObject> target;
    Ref<Pointer> peer;
    int value = 0;
    // Names just the references. value is left out, as the clone copies it like any plain member,
    // and a target outside the cloned tree stays unchanged.
    void remap(CloneMap& m) override {
        m.remap(target);
        m.remap(peer);
    }
};

TEST_F(ObjectTest, CloneCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    auto* outside = GameObject::create("Outside");
    auto* tpl = GameObject::create("Tpl");
    auto* inner = GameObject::create("Inner", tpl);
    auto* p = tpl->add<Pointer>();
    auto* q = inner->add<Pointer>();
    p->target = inner;
    p->peer = q;
    q->target = outside;
    p->value = 7;

    GameObject* copy = tpl->clone();
    auto* cp = copy->get<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->value, 7);
    EXPECT_EQ(cp->target.get(), copy->find("Inner"));
    EXPECT_EQ(cp->peer.get(), copy->find("Inner")->get<Pointer>());
    EXPECT_EQ(copy->find("Inner")->get<Pointer>()->target.get(), outside);  // outside stays outside
}

TEST_F(ObjectTest, RefsReadNullOnceTheObjectIsDestroyed) {
    auto* o = GameObject::create("O");
    Ref<GameObject> r = o;
    Ref<Pointer> rc = o->add<Pointer>();
    destroy(o);
    EXPECT_FALSE(r);  // at once, not only at the end of the frame
    EXPECT_FALSE(rc);
    frames(1);
    EXPECT_FALSE(r);
}

TEST_F(ObjectTest, RequiredMessageWithoutReceiverIsReportedOthersAreDropped) {
    auto* o = GameObject::create("O");
    struct R : Component {
        const char* typeName() const override { return "R"; }
        int got = 0;
        void awake() override {
            onMessage("clickResume", [this](const MessageArg&) { ++got; });
        }
    };
    auto* r = o->add<R>();
    EXPECT_TRUE(sendMessage(o, "clickResume", {}, Receiver::Required));
    EXPECT_EQ(r->got, 1);
    EXPECT_EQ(log::errorCount(), 0);
    // Without Receiver::Required a missing receiver gives false but logs no error, so the count
    // stays 0.
    EXPECT_FALSE(sendMessage(o, "WatchRewardSuccess"));
    EXPECT_EQ(log::errorCount(), 0);
    {
        AllowMissingReceivers reported;  // the case under test
        EXPECT_FALSE(sendMessage(o, "onTimeUp", {}, Receiver::Required));
    }
    EXPECT_EQ(log::errorCount(), 1);
    destroy(o);
    EXPECT_FALSE(sendMessage(o, "clickResume"));  // a destroyed object hears nothing
    // r is a plain pointer, so this read relies on the destroyed component still being in memory;
    // no frame has run since destroy.
    EXPECT_EQ(r->got, 1);
}

TEST_F(ObjectTest, MessagesCarryValues) {
    struct Viewer : Component {
        const char* typeName() const override { return "Viewer"; }
        std::string seen;
        void awake() override {
            onMessage("ViewFullPhoto",
                      [this](const MessageArg& a) { seen = std::any_cast<std::string>(a); });
        }
    };
    auto* o = GameObject::create("O");
    auto* v = o->add<Viewer>();
    // The argument must be a std::string, as any_cast matches the exact type: a bare literal would
    // be held as const char* and the cast would throw.
    sendMessage(o, "ViewFullPhoto", std::string("photo"));
    EXPECT_EQ(v->seen, "photo");
}

TEST_F(ObjectTest, RandomDrawsKeepTheirBounds) {
    Random::seed(1);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer form leaves out its upper bound, giving 0, 1 or 2, while the float form may
        // return both ends.
        int v = Random::range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = Random::range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
        sawLow |= v == 0;
    }
    EXPECT_TRUE(sawLow);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
}

}  // namespace
}  // namespace ostrel::test

namespace ostrel::test {
namespace {

struct Shape : Behaviour<Shape, "Shape"> {
    // The default differs from the 640 set below, so a freshly made Shape can be told from a
    // copied one.
    int width = 100;
};
// Like UI graphics: makes the sibling it needs when it wakes without one.
struct NeedsShape : Behaviour<NeedsShape, "NeedsShape"> {
    void awake() override {
        if (!gameObject().get<Shape>()) gameObject().add<Shape>();
    }
};

// If each copy woke as it was attached, NeedsShape would find no sibling and make one; the copied
// Shape would then be a second, and get could return the one of width 100.
TEST_F(ObjectTest, CloneWakesCopiesOnlyOnceAllAreAttached) {
    auto* o = GameObject::create("Card");
    o->add<NeedsShape>();  // wakes first and makes its Shape
    o->get<Shape>()->width = 640;
    GameObject* copy = o->clone();
    int shapes = 0;
    for (auto& c : copy->components()) shapes += dynamic_cast<Shape*>(c.get()) != nullptr;
    EXPECT_EQ(shapes, 1);
    EXPECT_EQ(copy->get<Shape>()->width, 640);
}

}  // namespace
}  // namespace ostrel::test
