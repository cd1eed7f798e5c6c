// The order of engine calls within a frame, whatever each component has, and
// the cached state (shown flags, world matrices) that the frame reads.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace ostrel::test {
namespace {

using Trace = std::vector<std::string>;

// Takes every per-frame call.
struct Busy : Component {
    Trace* trace = nullptr;
    std::string name;
    Busy(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
    const char* typeName() const override { return "Busy"; }
    void start() override { trace->push_back(name + ".start"); }
    void update() override { trace->push_back(name + ".update"); }
    void fixedUpdate() override { trace->push_back(name + ".fixed"); }
    void lateUpdate() override { trace->push_back(name + ".late"); }
};

// Only starts, and may start a sequence or a delayed call on another component.
struct Quiet : Component {
    Trace* trace = nullptr;
    std::string name;
    Quiet(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
    const char* typeName() const override { return "Quiet"; }
    void start() override { trace->push_back(name + ".start"); }
    Task oneStep(std::string what) {
        co_await nextFrame();
        trace->push_back(what);
    }
    Task whenChecked(std::string what) {
        co_await until([] { return true; });
        trace->push_back(what);
    }
};

// Frames of 1/120 s against fixed steps of 0.02 s: the first frame that runs
// a fixed step is the third.
TEST_F(EngineTest, CallsFollowRegistrationOrderWhateverEachComponentHas) {
    Trace trace;
    auto* a = GameObject::create("A");
    auto* hidden = GameObject::create("Hidden");
    hidden->setActive(false);
    auto* b = GameObject::create("B");
    a->add<Busy>(&trace, "a");
    auto* q = a->add<Quiet>(&trace, "q");
    hidden->add<Quiet>(&trace, "h");
    auto* late = b->add<Quiet>(&trace, "z");
    frames(1);
    EXPECT_EQ(trace, (Trace{"a.start", "a.update", "q.start", "z.start", "a.late"}));

    // Shown again, the hidden component starts in its place among the others;
    // a sequence and a delayed call on components with neither update run in
    // registration order.
    trace.clear();
    hidden->setActive(true);
    late->startSequence(late->oneStep("z.seq"));
    q->startSequence(q->oneStep("q.seq"));
    late->invoke([&] { trace.push_back("z.invoke"); }, 0);
    q->invoke([&] { trace.push_back("q.invoke"); }, 0);
    frames(1);
    EXPECT_EQ(trace, (Trace{"a.update", "h.start", "q.seq", "z.seq", "q.invoke", "z.invoke", "a.late"}));

    trace.clear();
    frames(1);
    EXPECT_EQ(trace, (Trace{"a.fixed", "a.update", "a.late"}));

    // Hidden and shown again: the busy component goes on where it stood (this
    // frame runs a fixed step, where a newcomer starts).
    trace.clear();
    a->setActive(false);
    frames(1);
    a->setActive(true);
    a->add<Busy>(&trace, "a2");
    frames(1);
    EXPECT_EQ(trace, (Trace{"a.fixed", "a2.start", "a2.fixed", "a.update", "a2.update", "a.late", "a2.late"}));
}

// A sequence that starts sequences on other components, earlier and later
// ones: they go on from the next frame, in registration order.
TEST_F(EngineTest, SequencesStartedDuringAPassGoOnInRegistrationOrder) {
    Trace trace;
    struct Kicker : Component {
        Trace* trace = nullptr;
        Quiet* earlier = nullptr;
        Quiet* later = nullptr;
        const char* typeName() const override { return "Kicker"; }
        Task kick() {
            co_await nextFrame();
            earlier->startSequence(earlier->whenChecked("earlier"));
            later->startSequence(later->whenChecked("later"));
            trace->push_back("kick");
        }
    };
    auto* o = GameObject::create("O");
    auto* e = o->add<Quiet>(&trace, "e");
    auto* k = o->add<Kicker>();
    auto* l = o->add<Quiet>(&trace, "l");
    k->trace = &trace;
    k->earlier = e;
    k->later = l;
    frames(1);
    trace.clear();
    k->startSequence(k->kick());
    frames(1);
    EXPECT_EQ(trace, (Trace{"kick"}));
    frames(1);
    EXPECT_EQ(trace, (Trace{"kick", "earlier", "later"}));
}

TEST_F(EngineTest, ShownStateFollowsEveryChangeOfParentsAndFlags) {
    auto* root = GameObject::create("Root");
    auto* mid = GameObject::create("Mid", root);
    auto* leaf = GameObject::create("Leaf", mid);
    auto* other = GameObject::create("Other");
    other->setActive(false);

    leaf->setParent(other);
    EXPECT_FALSE(leaf->activeInHierarchy());
    other->setActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    leaf->setParent(mid);

    root->setActive(false);
    EXPECT_FALSE(mid->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    GameObject* copy = mid->clone();  // a root copy of a shown-by-itself object
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(copy->child(0)->activeInHierarchy());

    root->setActive(true);
    mid->setActive(false);
    GameObject* late = GameObject::create("Late", mid);
    EXPECT_FALSE(late->activeInHierarchy());
    mid->setActive(true);
    EXPECT_TRUE(late->activeInHierarchy());

    destroy(mid);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(EngineTest, WorldMatricesFollowChangesAnywhereUpTheChain) {
    auto* top = GameObject::create("Top");
    auto* mid = GameObject::create("Mid", top);
    auto* leaf = GameObject::create("Leaf", mid);
    leaf->transform().localPosition = {1, 0, 0};
    auto at = [&] { return leaf->worldPosition(); };
    EXPECT_EQ(at(), (Vec3{1, 0, 0}));

    top->transform().localPosition = {0, 5, 0};
    EXPECT_EQ(at(), (Vec3{1, 5, 0}));
    mid->transform().localScale = {3, 3, 1};
    EXPECT_EQ(at(), (Vec3{3, 5, 0}));
    top->transform().localRotation = 90;
    EXPECT_NEAR(at().x, 0, 1e-5);
    EXPECT_NEAR(at().y, 8, 1e-5);

    auto* elsewhere = GameObject::create("Elsewhere");
    elsewhere->transform().localPosition = {-10, 0, 0};
    leaf->setParent(elsewhere, false);
    EXPECT_EQ(at(), (Vec3{-9, 0, 0}));
    elsewhere->transform().localPosition.x = 10;
    EXPECT_EQ(at(), (Vec3{11, 0, 0}));
}

}  // namespace
}  // namespace ostrel::test
