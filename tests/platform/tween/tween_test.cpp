// Tweens on objects: exact end values, delays, callbacks, loops, complete
// and kill, objects that die mid-tween, and the time scale.
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace ostrel::tween::testing {
namespace {

// Something with a colour and a size, as an image or a UI rectangle has.
struct Panel : Component {
    const char* typeName() const override { return "Panel"; }
    Color color{1, 0.5f, 0.25f, 1};
    Vec2 size{100, 50};
    int writes = 0;
};

// The cases run in order on one object, each starting from what the last one left. "scale uniform
// keeps z" needs the z of 1 set by "scale", and "fade" needs the channels set by "color", so
// reordering breaks them. The parent is moved and turned so that world targets differ from local
// ones.
TEST_F(TweenTest, EveryKindLandsExactlyOnItsTargetAtTheEnd) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform().localPosition = {3, 1, 0};
    parent->transform().localRotation = 30;
    GameObject* o = GameObject::create("Thing", parent);
    o->transform().localScale = {2, 2, 0};
    auto* panel = o->add<Panel>();
    auto getColor = [panel] { return panel->color; };
    auto setColor = [panel](Color c) { panel->color = c; };
    float number = 0;

    struct Case {
        std::string name;
        std::function<Handle()> start;
        std::function<bool()> landed;
    };
    std::vector<Case> cases = {
        {"move", [&] { return move(o, 0.5f, {1.3f, -2.7f, 0}); },
         [&] {
             // World positions pass through the parent's 30 degree turn and pick up rounding,
             // hence a tolerance here and plain equality for local values.
             Vec3 p = o->worldPosition();
             return std::fabs(p.x - 1.3f) < 1e-5f && std::fabs(p.y + 2.7f) < 1e-5f;
         }},
        {"moveLocal", [&] { return moveLocal(o, 0.5f, {0.1f, 0.7f, 2}); },
         [&] { return o->transform().localPosition == Vec3{0.1f, 0.7f, 2}; }},
        {"moveLocalY", [&] { return moveLocalY(o, 0.5f, -4.25f); },
         [&] { return o->transform().localPosition.y == -4.25f; }},
        {"scale", [&] { return scale(o, 0.5f, Vec3{0.3f, 1.7f, 1}); },
         [&] { return o->transform().localScale == Vec3{0.3f, 1.7f, 1}; }},
        {"scale uniform keeps z", [&] { return scale(o, 0.5f, 0.7f); },
         [&] { return o->transform().localScale == Vec3{0.7f, 0.7f, 1}; }},
        {"rotateLocal", [&] { return rotateLocal(o, 0.5f, 370); }, [&] { return o->transform().localRotation == 370; }},
        {"rotate", [&] { return rotate(o, 0.5f, 45); }, [&] { return std::fabs(o->worldRotation() - 45) < 1e-4f; }},
        {"to", [&] { return to(o, 0.5f, [&] { return number; }, [&](float v) { number = v; }, 0.1f); },
         [&] { return number == 0.1f; }},
        {"value", [&] { return value(o, 0.5f, 5, -0.3f, [&](float v) { number = v; }); },
         [&] { return number == -0.3f; }},
        {"color", [&] { return color(o, 0.5f, getColor, setColor, Color{0.1f, 0.2f, 0.3f, 0.4f}); },
         [&] { return panel->color == Color{0.1f, 0.2f, 0.3f, 0.4f}; }},
        {"fade keeps the channels", [&] { return fade(o, 0.5f, getColor, setColor, 0.35f); },
         [&] { return panel->color == Color{0.1f, 0.2f, 0.3f, 0.35f}; }},
        {"resize",
         [&] {
             return resize(o, 0.5f, [panel] { return panel->size; }, [panel](Vec2 s) { panel->size = s; },
                           Vec2{33.3f, 0.1f});
         },
         [&] { return panel->size == Vec2{33.3f, 0.1f}; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // OutBack goes past the target and comes back, so a value still on its way is easily told
        // from one that has landed.
        Handle h = c.start().ease(Ease::OutBack);
        // Half a second is 60 frames: after 59 the tween must still be running and off its target,
        // and the 60th must finish it.
        frames(59);
        EXPECT_TRUE(h.active());
        EXPECT_FALSE(c.landed());
        frames(1);
        EXPECT_FALSE(h.active());
        EXPECT_TRUE(c.landed());
    }
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    GameObject* o = GameObject::create("Thing");
    int completed = 0;
    // The delay takes frames 1 to 30 and the move frames 31 to 90. With the start read at the end
    // of the delay, the midpoint at frame 60 is 4 + (10 - 4) / 2 = 7; read at creation it would be
    // 5.
    moveLocalX(o, 0.5f, 10).delay(0.25f).ease(Ease::Linear).onComplete([&] { ++completed; });
    frames(15);
    o->transform().localPosition.x = 4;  // moved meanwhile: the tween starts from here
    frames(15);
    EXPECT_EQ(o->transform().localPosition.x, 4);
    frames(30);
    EXPECT_NEAR(o->transform().localPosition.x, 7, 1e-4);
    frames(29);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(o->transform().localPosition.x, 10);
    EXPECT_EQ(completed, 1);
    // Further frames must not run the callback again.
    frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CompleteAndKillActOnEveryTweenOfTheObjectOnly) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    int callbacks = 0;
    moveLocal(a, 1, {5, 5, 0}).onComplete([&] { ++callbacks; });
    scale(a, 1, 3.0f).onComplete([&] { ++callbacks; });
    moveLocal(b, 1, {9, 9, 0}).onComplete([&] { ++callbacks; });
    frames(30);

    // No frame is stepped before the checks: complete() itself writes the end values, runs the
    // callbacks and returns how many tweens it ended.
    EXPECT_EQ(complete(a), 2);
    EXPECT_EQ(a->transform().localPosition, (Vec3{5, 5, 0}));
    EXPECT_EQ(a->transform().localScale, (Vec3{3, 3, 1}));
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(isTweening(a));
    EXPECT_TRUE(isTweening(b));

    Vec3 at = b->transform().localPosition;
    // Unlike complete(), kill() leaves the value where it is and skips the callback, so the count
    // stays at 2.
    EXPECT_EQ(kill(b), 1);
    frames(60);
    EXPECT_EQ(b->transform().localPosition, at);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(runningCount(), 0);
    EXPECT_EQ(complete(a), 0);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectStopsWithoutItsCallback) {
    GameObject* o = GameObject::create("Thing");
    auto* panel = o->add<Panel>();
    bool called = false;
    int writesBefore = 0;
    // The setter reaches into the object's component: it must never run once the object is gone.
    to(o, 1, [panel] { return panel->size.x; },
       [panel](float v) {
           panel->size.x = v;
           ++panel->writes;
       },
       0.0f)
        .onComplete([&] { called = true; });
    frames(10);
    writesBefore = panel->writes;
    // Proves the tween was writing before the object went; otherwise a tween that never started
    // would pass.
    EXPECT_GT(writesBefore, 0);
    destroy(o);
    // Well past the 120 frames the tween would have needed, so a late callback would show.
    frames(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(runningCount(), 0);
    // Moving no object gives an inactive handle instead of a crash.
    EXPECT_FALSE(move(nullptr, 1, {}).active());
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    GameObject* o = GameObject::create("Thing");
    float scaled = 0, unscaledValue = 0;
    value(o, 0.5f, 0, 1, [&](float v) { scaled = v; }).ease(Ease::Linear);
    value(o, 0.5f, 0, 1, [&](float v) { unscaledValue = v; }).ease(Ease::Linear).unscaled();
    frames(30);
    // Both tweens are halfway here. During the next 30 frames the unscaled one finishes while the
    // scaled one stands still.
    Time::setTimeScale(0);
    float held = scaled;
    frames(30);
    EXPECT_EQ(scaled, held);
    EXPECT_EQ(unscaledValue, 1);
    Time::setTimeScale(0.5f);
    // The scaled tween has 0.25 s left, which at half speed takes 0.5 s, or 60 frames.
    frames(60);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoThereAndBack) {
    GameObject* o = GameObject::create("Thing");
    float restart = 0, yoyo = 0, forever = 0;
    int done = 0;
    // One cycle is 60 frames, so three restarts end at frame 180 and the callback runs once, after
    // the last cycle and not after each.
    value(o, 0.5f, 0, 1, [&](float v) { restart = v; }).ease(Ease::Linear).loops(3).onComplete([&] { ++done; });
    value(o, 0.5f, 0, 1, [&](float v) { yoyo = v; }).ease(Ease::Linear).loops(2, LoopType::Yoyo);
    Handle inf = value(o, 0.5f, 0, 1, [&](float v) { forever = v; }).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
    frames(90);  // 1.5 cycles
    EXPECT_NEAR(restart, 0.5f, 1e-4);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4);
    frames(30);
    EXPECT_EQ(yoyo, 0);  // two cycles of a yoyo end where it began
    EXPECT_EQ(done, 0);
    frames(60);
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(done, 1);
    frames(1200);
    EXPECT_TRUE(inf.active());
    // An endless tween has no last cycle; completing it lands on the target value 1, whichever way
    // the yoyo was heading.
    inf.complete();
    EXPECT_EQ(forever, 1);
    EXPECT_FALSE(inf.active());
}

// A tween made in an update begins moving in the next frame.
struct Starter : Component {
    const char* typeName() const override { return "Starter"; }
    float v = 0;
    void start() override { value(&gameObject(), 0.25f, 0, 1, [this](float x) { v = x; }); }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNext) {
    auto* s = GameObject::create("Starter")->add<Starter>();
    // start() makes the tween during this first frame, which must not count towards it. Its 30
    // frames are therefore 2 to 31.
    frames(1);
    EXPECT_EQ(s->v, 0);
    frames(29);
    EXPECT_LT(s->v, 1);
    frames(1);
    EXPECT_EQ(s->v, 1);
}

TEST_F(TweenTest, CallbacksMayChainKillAndCompleteTweens) {
    GameObject* o = GameObject::create("Thing");
    int backHome = 0;
    // The callback changes the object's tweens while they are being updated, so the update must
    // cope with tweens added and removed under it.
    moveLocalX(o, 0.25f, 2).onComplete([&] {
        moveLocalX(o, 0.25f, 0).onComplete([&] { ++backHome; });
        kill(o);  // every tween of the object, the one just made too
    });
    frames(30);
    EXPECT_EQ(o->transform().localPosition.x, 2);
    frames(30);
    EXPECT_EQ(backHome, 0);  // the chained tween was killed with the rest

    // complete(o) runs while this tween is itself completing. It must not complete this one again,
    // or the callback would call itself without end.
    moveLocalX(o, 0.25f, 1).onComplete([&] { complete(o); });
    moveLocalY(o, 10, 5);
    frames(30);
    EXPECT_EQ(o->transform().localPosition.y, 5);  // completed by the first one's callback
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, TweensWithoutAnObjectEndAtTheNextSceneLoad) {
    // The scene registry is global, so it is cleared here and again at the end to keep "Next" out
    // of other tests.
    Scenes::clearRegistry();
    Scenes::add({"Next", [] {}});
    float v = 0;
    GameObject* kept = GameObject::create("Kept");
    World::get().keepAcrossScenes(kept);
    // With no object to own it, this tween lasts only as long as the scene. The one on the kept
    // object survives the load and reaches 3.
    value(nullptr, 1, 0, 1, [&](float x) { v = x; });
    moveLocalX(kept, 1, 3);
    frames(10);
    Scenes::loadNow("Next");
    frames(200);
    EXPECT_LT(v, 1);
    EXPECT_EQ(kept->transform().localPosition.x, 3);
    Scenes::clearRegistry();
}

TEST_F(TweenTest, AZeroDurationTweenEndsInItsFirstFrame) {
    GameObject* o = GameObject::create("Thing");
    bool done = false;
    // Elapsed time over duration would divide by zero here; one frame must still write the target
    // and run the callback.
    moveLocalX(o, 0, 8).onComplete([&] { done = true; });
    frames(1);
    EXPECT_EQ(o->transform().localPosition.x, 8);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace ostrel::tween::testing
