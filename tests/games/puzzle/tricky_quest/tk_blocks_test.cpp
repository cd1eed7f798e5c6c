// The condition blocks on their own, each on an object of a small canvas.
#include <gtest/gtest.h>

#include "app_world.h"

#include "games/puzzle/tricky_quest/tk_drag.h"
#include "games/puzzle/tricky_quest/tk_logic.h"
#include "games/puzzle/tricky_quest/tk_motion.h"
#include "games/puzzle/tricky_quest/tk_taps.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::test {
namespace {
using namespace TrickyQuestUtils;

// Counts how often an event is raised. The callback holds a pointer to this object, so the counter
// must stay in place for as long as the event can still be raised.
struct Counter {
    int n = 0;
    std::function<void()> fn() {
        return [this] { ++n; };
    }
};

// Gives each test a fresh world with one canvas. Blocks are added to plain image boxes and driven
// either by direct calls or by injected input, which takes effect when frames are stepped.
class TKBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(resetAppWorld());
        canvas = ui::makeCanvas("Canvas");
    }
    void TearDown() override { clearAppWorld(); }
    // The position is measured from the canvas centre with y up. Pointer input uses another
    // system, so the same point must go through screen() first.
    GameObject* box(const std::string& name, Vec2 at, Vec2 size = {100, 100}) {
        GameObject* o = ui::makeImage(canvas, name, Color{1, 1, 1, 1}, size);
        ui::rectOf(o)->setPosition(at);
        return o;
    }
    // Canvas point (y down) of an anchored position in the centred canvas.
    static Vec2 screen(Vec2 anchored) {
        // The centre is half the size, and y changes sign: {-200, 150} becomes {s.x / 2 - 200, s.y
        // / 2 - 150}.
        Vec2 s = render::Display::canvasSize();
        return {s.x / 2 + anchored.x, s.y / 2 - anchored.y};
    }
    GameObject* canvas = nullptr;
};

TEST_F(TKBlocksTest, TapCountOfTenLiesAtTheFifthTapAndWantsTenRealOnes) {
    GameObject* talk = ui::makeText(canvas, "Talk", "");
    auto* count = box("Cup", {0, 0})->add<TKTapCount>();
    count->targetAmount = 10;
    count->theTalk = talk->get<ui::Text>();
    // The block only raises evTrick at the trick tap; the false count comes from this handler.
    count->evTrick.add([count] { count->MakeWrongCount(); });
    Counter done, wrong;
    count->evComplete.add(done.fn());
    count->evWrong.add(wrong.fn());
    // Draws the trick tap from targetAmount and writes the opening text, so the target and theTalk
    // must be set before it.
    count->ResetAtStart();
    EXPECT_EQ(count->wrongIndex, 5);  // the only value of 5 .. 5
    EXPECT_EQ(talk->get<ui::Text>()->text, "Tap 10 times");
    for (int i = 0; i < 5; ++i) count->ATap();
    // Five real taps show 6, because the fifth also added the false one. From here the display
    // runs one ahead.
    EXPECT_EQ(talk->get<ui::Text>()->text, "6");
    for (int i = 0; i < 4; ++i) count->ATap();
    EXPECT_EQ(talk->get<ui::Text>()->text, "10");  // nine real taps
    // The real count of 9 decides, not the 10 on display, so this is wrong.
    count->ClickDone();
    EXPECT_EQ(wrong.n, 1);
    EXPECT_EQ(done.n, 0);
    EXPECT_EQ(count->currentTap, 0);  // started again
    for (int i = 0; i < 10; ++i) count->ATap();
    count->ClickDone();
    EXPECT_EQ(done.n, 1);
}

TEST_F(TKBlocksTest, TapCountTrickTapFollowsTheTarget) {
    auto* count = box("Cup", {0, 0})->add<TKTapCount>();
    // 8: the ends meet at 4; 20: drawn from 10 .. 15; 3: below the range, its lower end.
    for (auto [target, lo, hi] : {std::tuple{8, 4, 4}, {20, 10, 15}, {3, 1, 1}}) {
        count->targetAmount = target;
        // The trick tap is drawn at random, so each target is drawn twenty times to give a value
        // outside the range a chance to appear.
        for (int i = 0; i < 20; ++i) {
            count->ResetAtStart();
            EXPECT_GE(count->wrongIndex, lo);
            EXPECT_LE(count->wrongIndex, hi);
        }
    }
}

TEST_F(TKBlocksTest, TapOrderCountsOnlyTheNextOne) {
    GameObject* a = box("A", {-100, 0});
    GameObject* b = box("B", {100, 0});
    auto* order = box("Board", {0, 200})->add<TKTapOrder>();
    order->correctOrder = {a, b};
    Counter done, wrong;
    order->evComplete.add(done.fn());
    order->evaWrong.add(wrong.fn());
    order->ResetIt();
    // B is second in the order, so tapping it first raises the wrong event and leaves the count at
    // 0.
    order->anObjectTapped(b);
    EXPECT_EQ(wrong.n, 1);
    EXPECT_EQ(order->tapCount, 0);
    order->anObjectTapped(a);
    EXPECT_FALSE(a->activeSelf());  // tapped ones go unless they are to stay
    order->anObjectTapped(b);
    // The last object in the order completes the block by itself, with no separate check.
    EXPECT_EQ(done.n, 1);
    order->ResetIt();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(order->tapCount, 0);
}

TEST_F(TKBlocksTest, RotationChecksEachAttitudeWithInclusiveBounds) {
    auto* rot = box("Phone", {0, 0})->add<TKRotation>();
    Counter up, ccw, down, normal;
    rot->triggerUpsideDown.add(up.fn());
    rot->trigger90CCW.add(ccw.fn());
    rot->triggerFaceDown.add(down.fn());
    rot->triggerNormal.add(normal.fn());
    struct Case {
        int mode;
        Vec3 g;
        // Expected raises per frame, 0 or 1, which the checks multiply by the three frames
        // stepped.
        int up, ccw, down, normal;
    };
    // The first two rows sit exactly on the ends of the upside-down band, y of 1.2 and 0.8, and
    // both must count.
    const Case cases[] = {
        {0, {0, 1.2f, 0}, 1, 0, 0, 0},   {0, {0, 0.8f, 0}, 1, 0, 0, 0}, {0, {0, -1, 0}, 0, 0, 0, 1},
        {2, {0, 0, 1}, 0, 0, 1, 0},      {2, {0, 0, -1}, 0, 0, 0, 1},   {1, {-1, 0.2f, 0}, 0, 1, 0, 0},
        {1, {0, 0, -1}, 0, 0, 0, 1},     // lying flat: normal, every frame
        {1, {0, -1, 0}, 0, 0, 0, 0},     // upright: y out of the band, nothing at all
    };
    for (const Case& c : cases) {
        up.n = ccw.n = down.n = normal.n = 0;
        rot->INeedToCheck = c.mode;
        input::inject::setAcceleration(c.g);
        // The block raises its event on every frame the attitude holds, not just when it changes,
        // so three frames give three raises.
        frames(3);
        EXPECT_EQ(up.n, 3 * c.up) << c.mode;
        EXPECT_EQ(ccw.n, 3 * c.ccw) << c.mode;
        EXPECT_EQ(down.n, 3 * c.down) << c.mode;
        EXPECT_EQ(normal.n, 3 * c.normal) << c.mode;
    }
    rot->ChangeNeedCheck(false);
    normal.n = 0;
    frames(2);
    EXPECT_EQ(normal.n, 0);
}

TEST_F(TKBlocksTest, ShakeFiresOnceAndReEnablesAfterItsDelay) {
    auto* shake = box("Tree", {0, 0})->add<TKShake>();
    shake->delayToReEnable = 0.5f;
    Counter seen;
    shake->evShakeDetect.add(seen.fn());
    frames(2);
    input::inject::setAcceleration({0, -1.5f, 0});  // a tilt, not a shake
    frames(5);
    EXPECT_EQ(seen.n, 0);
    input::inject::shake();
    frames(12);
    // Twelve frames after the shake there is still a single raise, as shakeDetected blocks further
    // ones until the delay ends.
    EXPECT_EQ(seen.n, 1);
    EXPECT_TRUE(shake->shakeDetected);
    // The delay of 0.5 seconds is 60 frames, so these bring the block past its re-enable.
    frames(61);
    EXPECT_FALSE(shake->shakeDetected);
}

TEST_F(TKBlocksTest, TurningShakeDetectionOffDropsAPendingReEnable) {
    auto* shake = box("Tree", {0, 0})->add<TKShake>();
    shake->delayToReEnable = 0.5f;
    frames(2);
    input::inject::shake();
    frames(3);
    ASSERT_TRUE(shake->shakeDetected);
    // Passing true sets shakeDetected, which is what turns detection off; the delay is zeroed
    // along with it.
    shake->CallActiveShadetec(true);
    EXPECT_EQ(shake->delayToReEnable, 0);
    // A full second, twice the original delay, so a re-enable still pending would have shown by
    // now.
    frames(120);
    EXPECT_TRUE(shake->shakeDetected);  // stays off
    // Passing false clears the flag, so shakes count again.
    shake->CallActiveShadetec(false);
    EXPECT_FALSE(shake->shakeDetected);
}

TEST_F(TKBlocksTest, DragDroppedOutsideEveryZoneSlidesHome) {
    GameObject* piece = box("Piece", {-200, 0});
    auto* drag = piece->add<TKDrag>();
    drag->pstToGetBack = {-200, 0};
    GameObject* zone = box("Zone", {200, 0}, {150, 150});
    auto* trigger = zone->add<TKTrigger>();
    trigger->correctOnes = {piece};
    // correctOnes says which objects belong in the zone, while watch names those whose position
    // the trigger follows.
    trigger->watch({piece});
    Counter notReach;
    drag->eventNotReach.add(notReach.fn());
    input::inject::pointerDown(0, screen({-200, 0}));
    frames(1);
    EXPECT_TRUE(drag->imTouching);
    // At {0, 150} the piece covers x -50 to 50 and y 100 to 200. The zone covers x 125 to 275 and
    // y -75 to 75, so they do not touch.
    input::inject::pointerMove(0, screen({0, 150}));
    frames(1);
    EXPECT_NEAR(ui::rectOf(piece)->anchoredPosition.x, 0, 0.01);
    input::inject::pointerUp(0, screen({0, 150}));
    frames(1);
    EXPECT_EQ(notReach.n, 1);
    frames(25);  // 0.2 s and a little
    EXPECT_NEAR(ui::rectOf(piece)->anchoredPosition.x, -200, 0.01);
    EXPECT_NEAR(ui::rectOf(piece)->anchoredPosition.y, 0, 0.01);
}

TEST_F(TKBlocksTest, DragIntoItsZoneReachesAndSettles) {
    GameObject* piece = box("Piece", {-200, 0});
    auto* drag = piece->add<TKDrag>();
    drag->toANewPosi = true;
    // Slightly off the drop point at x 200, so that the final slide to 210 can be told apart from
    // simply staying put.
    drag->theNewPosi = {210, 10};
    drag->hMoveOnly = true;
    GameObject* zone = box("Zone", {200, 0}, {150, 150});
    auto* trigger = zone->add<TKTrigger>();
    trigger->correctOnes = {piece};
    trigger->watch({piece});
    Counter entered, reach;
    trigger->evEnterCorrect.add(entered.fn());
    drag->eventReach.add(reach.fn());
    input::inject::pointerDown(0, screen({-200, 0}));
    frames(1);
    // The pointer ends 300 above the zone, yet the piece stays at y 0 and so still overlaps it.
    input::inject::pointerMove(0, screen({200, 300}));  // height ignored
    frames(1);
    EXPECT_NEAR(ui::rectOf(piece)->anchoredPosition.y, 0, 0.01);
    // Entry is reported during the drag, before the finger lifts, and reachedPlace then tells the
    // release that the piece has arrived.
    EXPECT_EQ(entered.n, 1);
    EXPECT_TRUE(drag->reachedPlace);
    input::inject::pointerUp(0, screen({200, 300}));
    frames(70);
    EXPECT_EQ(reach.n, 1);
    // A piece that has settled can no longer be picked up.
    EXPECT_FALSE(drag->dragAble);
    EXPECT_NEAR(ui::rectOf(piece)->anchoredPosition.x, 210, 0.01);
}

TEST_F(TKBlocksTest, MultiDragStopsBothWhenOneFingerLifts) {
    GameObject* a = box("A", {-200, 0});
    GameObject* b = box("B", {200, 0});
    auto* da = a->add<TKDrag>();
    auto* db = b->add<TKDrag>();
    // With the return switched off, a released piece stays where it is, so the last check measures
    // the stop and not a slide home.
    da->backToLast = db->backToLast = false;
    auto* multi = box("Pair", {0, 300})->add<TKMultiDrag>();
    multi->myItems = {da, db};
    multi->ResetIt();
    // One finger alone moves nothing.
    input::inject::pointerDown(0, screen({-200, 0}));
    frames(1);
    input::inject::pointerMove(0, screen({-150, 0}));
    frames(1);
    // The finger is at -150 but the piece has not followed, since the other piece is not held yet.
    EXPECT_NEAR(ui::rectOf(a)->anchoredPosition.x, -200, 0.01);
    // Both held: both move.
    input::inject::pointerDown(1, screen({200, 0}));
    frames(1);
    input::inject::pointerMove(0, screen({-100, 0}));
    input::inject::pointerMove(1, screen({100, 0}));
    frames(1);
    // The piece ends under the finger at -100, making up the 50 units it missed while only one was
    // held.
    EXPECT_NEAR(ui::rectOf(a)->anchoredPosition.x, -100, 0.01);
    EXPECT_NEAR(ui::rectOf(b)->anchoredPosition.x, 100, 0.01);
    // One lifts: the other stops.
    input::inject::pointerUp(0, screen({-100, 0}));
    frames(2);
    input::inject::pointerMove(1, screen({0, 0}));
    frames(1);
    // The second finger is still down and has moved to 0, but its piece stays at 100.
    EXPECT_NEAR(ui::rectOf(b)->anchoredPosition.x, 100, 0.01);
}

TEST_F(TKBlocksTest, TypedAnswerIgnoresCaseButNotSpaces) {
    GameObject* field = ui::makeTextInput(canvas, "Field", "", nullptr);
    auto* in = box("Submit", {0, -200})->add<TKInput>();
    in->theIP = field->get<ui::TextInput>();
    in->theRes = "Nova";
    Counter right, wrong;
    in->evComplete.add(right.fn());
    in->evWrong.add(wrong.fn());
    // The trailing space is not trimmed, so "nova " fails, and an empty field counts as a wrong
    // answer instead of being ignored.
    for (auto [typed, ok] : {std::pair{"NOVA", true}, {"nova", true}, {"nova ", false}, {"", false}}) {
        right.n = wrong.n = 0;
        field->get<ui::TextInput>()->text = typed;
        in->ClickSubmit();
        EXPECT_EQ(right.n, ok ? 1 : 0) << typed;
        EXPECT_EQ(wrong.n, ok ? 0 : 1) << typed;
    }
}

TEST_F(TKBlocksTest, MultiConditionMetAfterEnoughAndRaisesAgainEachTime) {
    auto* multi = box("All", {0, 0})->add<TKMultiCondition>();
    multi->amountOfCondi = 2;
    // With this set, MoreCondiMet raises success itself once the count reaches amountOfCondi,
    // without a call to CheckTheCondi.
    multi->callSuccessImmediately = true;
    Counter success, fail;
    multi->evSucces.add(success.fn());
    multi->evFail.add(fail.fn());
    multi->MoreCondiMet();
    multi->CheckTheCondi();
    // Only one of the two conditions is met, so an explicit check fails.
    EXPECT_EQ(fail.n, 1);
    multi->MoreCondiMet();
    multi->MoreCondiMet();
    // The second and third calls each raise it, because going past the amount does not silence the
    // event.
    EXPECT_EQ(success.n, 2);
    multi->ResetCount();
    multi->CheckTheCondi();
    EXPECT_EQ(fail.n, 2);
}

TEST_F(TKBlocksTest, ConditionTapAndHoldReportTheirEvents) {
    GameObject* o = box("Lamp", {0, 0});
    auto* tap = o->add<TKConditionTap>();
    auto* hold = o->add<TKTouching>();
    Counter ok, bad;
    tap->sucessTap.add(ok.fn());
    tap->failTap.add(bad.fn());
    // Joins the two blocks: holding the object makes the tap's condition true and letting go makes
    // it false.
    hold->evMouseDown.add([tap] { tap->ChangeCondi(true); });
    hold->evMouseUp.add([tap] { tap->ChangeCondi(false); });
    tap->TapMe();
    input::inject::pointerDown(0, screen({0, 0}));
    frames(1);
    EXPECT_TRUE(hold->imBeHolding);
    tap->TapMe();
    input::inject::pointerUp(0, screen({0, 0}));
    frames(2);
    EXPECT_FALSE(hold->imBeHolding);
    tap->TapMe();
    // Only the middle tap came while the object was held; those before the press and after the
    // release both failed.
    EXPECT_EQ(ok.n, 1);
    EXPECT_EQ(bad.n, 2);
}

}  // namespace
}  // namespace ostrel::test
