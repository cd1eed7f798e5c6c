/*
 * Steps the world by frames and seconds and checks when coroutine sequences started on a component
 * resume. Script and the small local components record how far they got, in a trace, a flag or a
 * counter, and each test compares that record after a known amount of time. A sequence runs at
 * once to its first wait, so the first entry is there before a frame passes. The tests then cover
 * waits by scaled and unscaled time, by frame and by condition, and what hiding or destroying the
 * object does to pending work.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace ostrel::test {
namespace {

struct Script : Component {
    const char* typeName() const override { return "Script"; }
    std::vector<std::string> trace;
    // Each letter marks a wait that has ended: 0.5 s before "b", one frame before "c", then
    // child()'s 0.25 s before "d". Because steps() awaits child(), "e" cannot come before "d".
    Task steps() {
        trace.push_back("a");
        co_await wait(0.5f);
        trace.push_back("b");
        co_await nextFrame();
        trace.push_back("c");
        co_await child();
        trace.push_back("e");
    }
    Task child() {
        co_await wait(0.25f);
        trace.push_back("d");
    }
    Task endOfFrameStep() {
        co_await endOfFrame();
        trace.push_back("eof");
    }
};

using SequenceTest = EngineTest;

TEST_F(SequenceTest, StepsResumeInOrderWithNestedSequences) {
    auto* s = GameObject::create("S")->add<Script>();
    s->startSequence(s->steps());
    EXPECT_EQ(s->trace, (std::vector<std::string>{"a"}));  // runs at once to its first wait
    seconds(0.49);
    EXPECT_EQ(s->trace.size(), 1u);
    // The frame after 0.49 s has to carry the clock to 0.5 s, so this check depends on the
    // fixture's step length.
    frames(1);
    EXPECT_EQ(s->trace, (std::vector<std::string>{"a", "b"}));
    frames(1);
    EXPECT_EQ(s->trace.back(), "c");
    // 0.3 s covers the 0.25 s wait in child(), after which "d" and "e" follow with no further wait
    // and the sequence is finished.
    seconds(0.3);
    EXPECT_EQ(s->trace, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(s->runningSequences(), 0u);
}

TEST_F(SequenceTest, ScaledWaitsStandStillAtTimeScaleZero) {
    auto* s = GameObject::create("S")->add<Script>();
    s->startSequence(s->steps());
    // The wait is already pending when the scale changes, so it must follow the current scale and
    // not an end time fixed at the start.
    Time::setTimeScale(0);
    seconds(5);
    EXPECT_EQ(s->trace.size(), 1u);
    Time::setTimeScale(1);
    seconds(0.5);
    // A count of exactly 2 means "b" came in the last of these frames, since "c" needs just one
    // more. None of the 5 stopped seconds were counted.
    EXPECT_EQ(s->trace.size(), 2u);
}

TEST_F(SequenceTest, UnscaledWaitsRunAtTimeScaleZero) {
    struct U : Component {
        const char* typeName() const override { return "U"; }
        bool done = false;
        Task run() {
            co_await waitUnscaled(1.f);
            done = true;
        }
    };
    auto* u = GameObject::create("U")->add<U>();
    Time::setTimeScale(0);
    u->startSequence(u->run());
    seconds(1.01);
    EXPECT_TRUE(u->done);
}

TEST_F(SequenceTest, SequencesDieWhenTheirObjectIsHiddenOrDestroyed) {
    auto* hiddenObj = GameObject::create("H");
    auto* h = hiddenObj->add<Script>();
    h->startSequence(h->steps());
    // Hiding drops the sequence instead of pausing it, so showing the object again in the same
    // frame does not bring it back.
    hiddenObj->setActive(false);
    hiddenObj->setActive(true);
    seconds(2);
    EXPECT_EQ(h->trace.size(), 1u);

    auto* dead = GameObject::create("D");
    auto* d = dead->add<Script>();
    d->startSequence(d->steps());
    destroy(dead);
    frames(1);  // the object is gone at the end of the frame; nothing resumes into it
    // The search includes inactive objects, so null means the object was removed and not merely
    // hidden.
    EXPECT_EQ(World::get().findIncludingInactive("D"), nullptr);
}

TEST_F(SequenceTest, DelayedCallsSurviveHidingButNotDestruction) {
    auto* o = GameObject::create("O");
    auto* s = o->add<Script>();
    int calls = 0;
    s->invoke([&] { ++calls; }, 0.5f);
    o->setActive(false);
    seconds(0.6);
    EXPECT_EQ(calls, 1);
    // The object is still hidden here. The call is cancelled by the destruction below, not by the
    // hiding, which the first call outlived.
    s->invoke([&] { ++calls; }, 0.5f);
    destroy(o);
    seconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    struct L : Script {
        void lateUpdate() override { trace.push_back("late"); }
    };
    auto* s = GameObject::create("S")->add<L>();
    // One frame passes and the trace is cleared so that the next frame adds exactly one "late".
    frames(1);
    s->trace.clear();
    s->startSequence(s->endOfFrameStep());
    frames(1);
    EXPECT_EQ(s->trace, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(SequenceTest, ASequenceThatHidesItsOwnObjectStopsSafely) {
    struct Self : Component {
        const char* typeName() const override { return "Self"; }
        int after = 0;
        Task run() {
            co_await nextFrame();
            gameObject().setActive(false);
            ++after;  // still runs to the next wait, then is dropped
            co_await nextFrame();
            ++after;
        }
    };
    auto* s = GameObject::create("S")->add<Self>();
    s->startSequence(s->run());
    // The first frame resumes the sequence and raises the counter to 1. The other two would raise
    // it to 2 if the second wait were still alive.
    frames(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(s->runningSequences(), 0u);
}

TEST_F(SequenceTest, WaitForAnAsynchronousOperation) {
    struct Op {
        bool finished = false;
        bool isDone() const { return finished; }
    };
    struct W : Component {
        const char* typeName() const override { return "W"; }
        bool got = false;
        // The pointer is taken by value, so the coroutine's own copy keeps the operation alive
        // across the wait.
        Task run(std::shared_ptr<Op> op) {
            co_await waitFor(op);
            got = true;
        }
    };
    auto op = std::make_shared<Op>();
    auto* w = GameObject::create("W")->add<W>();
    w->startSequence(w->run(op));
    frames(5);
    EXPECT_FALSE(w->got);
    op->finished = true;
    frames(1);
    EXPECT_TRUE(w->got);
}

}  // namespace
}  // namespace ostrel::test
