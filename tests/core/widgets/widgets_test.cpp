// The shared gameplay widgets: countdown, score combo, level label,
// trigger, common buttons, the small utilities.
#include "../core_fixture.h"
#include "core/widgets/lite_color.h"
#include "core/widgets/lite_move.h"
#include "core/widgets/lite_slider.h"
#include "core/widgets/lvl_display.h"
#include "core/widgets/my_trigger.h"
#include "core/widgets/my_ui_common.h"
#include "core/widgets/score_combo.h"
#include "core/widgets/spins.h"
#include "core/widgets/timer_control.h"
#include "core/widgets/widget_builders.h"
#include "platform/ui/slider.h"
#include "platform/utility/browser.h"

namespace ostrel::test {
namespace {

// Builds a timer whose time-up message goes to a recording listener, so tests can count how often
// it was sent. Frames last 1/120 s: 120 of them take one second off the countdown, and the frame
// counts in the tests are worked out from that.
class TimerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        game = GameObject::create("Game")->add<Listener>(std::vector<std::string>{"onTimeUp"});
        tc = buildTimer(canvas, &game->gameObject())->get<TimerControl>();
        frame();
    }
    std::string count() const { return tc->txtCount->text; }
    int timeUps() const { return game->count("onTimeUp"); }
    Listener* game = nullptr;
    TimerControl* tc = nullptr;
};

TEST_F(TimerTest, CountShowsWholeSecondsPlusOneAndTimeUpComesOnce) {
    // Compared with its value at the end, this shows that no message of the timer went to a
    // receiver unable to take it. Only the difference counts, not the starting value.
    const int missingBefore = missingReceiverCount();
    tc->StartCountDown(10);
    // The start is the exception to the plus-one rule: with exactly 10 s left the rule would give
    // 11, but the label has to show the limit. One frame later 9.99 s gives 9 + 1 = 10.
    EXPECT_EQ(count(), "10");
    EXPECT_EQ(tc->radialTimer->fillAmount, 1.f);
    EXPECT_EQ(tc->theScale->size().x, tc->fullScale);
    frame();  // 9.99 s left
    EXPECT_EQ(count(), "10");
    // With the frame before it this makes 600 frames, 5 s of the 10, so bar and dial must both
    // stand at half.
    frame(119 + 480);  // 5 s left
    EXPECT_NEAR(tc->theScale->size().x, tc->fullScale / 2, 0.5f);
    EXPECT_NEAR(tc->radialTimer->fillAmount, 0.5f, 0.002f);
    // 1198 of the 1200 frames have now run. Less than a second is left, so the label reads 0 + 1
    // and time-up is still to come.
    frame(598);  // 1/60 s left
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(timeUps(), 0);
    // One frame more than the two that are left, so rounding in the summed time cannot keep the
    // end from being reached.
    frame(3);
    EXPECT_EQ(timeUps(), 1);
    EXPECT_FALSE(tc->counting);
    frame(240);
    tc->penaltyTime(5);  // a finished countdown takes no penalty
    EXPECT_EQ(timeUps(), 1);
    EXPECT_EQ(missingReceiverCount(), missingBefore);
}

TEST_F(TimerTest, StartedInsideAFrameItStillShowsTheLimit) {
    // A controller that starts the countdown during its own update.
    struct Starter : Behaviour<Starter, "Starter"> {
        TimerControl* t = nullptr;
        bool done = false;
        void update() override {
            // Without the flag the countdown would start afresh on every update.
            if (!done) t->StartCountDown(10);
            done = true;
        }
    };
    // If the timer updates after the starter in the same frame, no time has passed yet and whole
    // seconds plus one would read 11. The label must be 10 in either order.
    GameObject::create("Starter")->add<Starter>()->t = tc;
    frame();
    EXPECT_EQ(count(), "10");
}

TEST_F(TimerTest, PauseDoesNotCountThePausedTime) {
    tc->StartCountDown(10);
    // 252 frames are 2.1 s, which leaves 7.9 s and a label of 7 + 1 = 8.
    frame(252);  // 7.9 s left
    double before = tc->remaining();
    tc->onPause();
    frame(600);  // 5 s paused
    tc->onResume();
    EXPECT_NEAR(tc->remaining(), before, 1e-6);
    EXPECT_EQ(count(), "8");
    // 7.9 s are 948 frames, so after 946 the countdown is two short of its end, and the four below
    // carry it past. Had the pause been counted, time-up would have come long before.
    frame(946);
    EXPECT_EQ(timeUps(), 0);
    frame(4);
    EXPECT_EQ(timeUps(), 1);
}

// Pausing and resuming after time-up sends nothing more; a penalty given
// while paused counts once the countdown runs again.
TEST_F(TimerTest, PauseAfterTimeUpAndPenaltiesWhilePaused) {
    tc->StartCountDown(2);
    // The 2 s take 240 frames; the ten extra make sure that time-up is behind us before the pause.
    frame(240 + 10);
    ASSERT_EQ(timeUps(), 1);
    tc->onPause();
    tc->onResume();
    frame(10);
    EXPECT_EQ(timeUps(), 1);
    EXPECT_FALSE(tc->counting);

    tc->StartCountDown(10);
    frame(120);  // 9 s left
    tc->onPause();
    // 9 s less 3 leaves 6, and that figure must hold through the 600 paused frames as well as the
    // resume.
    tc->penaltyTime(3);
    frame(600);
    EXPECT_NEAR(tc->remaining(), 6, 1e-6);
    tc->onResume();
    EXPECT_NEAR(tc->remaining(), 6, 1e-6);
    tc->onPause();
    // Time-up is sent although the timer is paused, without waiting for the resume. The count of 2
    // includes the one from the first countdown, and the resume below must not add a third.
    tc->penaltyTime(6);  // the rest of the time: over at once
    EXPECT_EQ(timeUps(), 2);
    tc->onResume();
    frame(10);
    EXPECT_EQ(timeUps(), 2);
}

TEST_F(TimerTest, PenaltyOfTheRemainingTimeEndsAtOnce) {
    tc->StartCountDown(10);
    frame(120);
    tc->penaltyTime(3);
    EXPECT_NEAR(tc->remaining(), 6, 1e-6);
    EXPECT_EQ(timeUps(), 0);
    // The remaining time is a double narrowed to float here, so the penalty may differ from it by
    // a rounding error; the countdown still has to end within this call.
    tc->penaltyTime(float(tc->remaining()));
    EXPECT_EQ(timeUps(), 1);
    EXPECT_FALSE(tc->counting);
    frame(10);
    EXPECT_EQ(timeUps(), 1);
}

TEST_F(CoreTest, ScoreComboStreakTable) {
    struct Case {
        int base;
        std::string answers;        // R right, W wrong
        std::vector<int> gains;     // points of each answer
        std::vector<std::string> combo;  // streak label after each answer ("" = empty)
    };
    // In the first row the wrong answer earns 0 and breaks the streak, so the next right one is
    // back at 3 with an empty label. The 14-answer row shows that the gain stays at 18 after the
    // thirteenth. With base 5 the third answer brings 7 instead of 4. Rows without labels check
    // the points only.
    const Case cases[] = {
        {3, "RRRWR", {3, 3, 4, 0, 3}, {"", "", "combo 3", "", ""}},
        {3, "RRRRRRRRRRRRR", {3, 3, 4, 4, 5, 5, 5, 8, 8, 12, 12, 12, 18}, {}},
        {3, "RRRRRRRRRRRRRR", {3, 3, 4, 4, 5, 5, 5, 8, 8, 12, 12, 12, 18, 18}, {}},
        {5, "RRRRR", {5, 5, 7, 7, 9}, {"", "", "combo 3", "combo 4", "combo 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // Each case starts from an empty world, so the canvas has to be made again before anything
        // is built on it.
        World::get().reset();
        canvas = ui::makeCanvas("Canvas");
        auto* sc = buildScoreCombo(canvas)->get<ScoreCombo>();
        sc->pointBase = c.base;
        int total = 0;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            // theScore is a running total, so the points of one answer are the difference across
            // the call.
            int before = sc->theScore;
            sc->onAnswer(c.answers[i] == 'R');
            EXPECT_EQ(sc->theScore - before, c.gains[i]) << "answer " << i + 1;
            if (!c.combo.empty()) {
                EXPECT_EQ(sc->txtCombo->text, c.combo[i]) << "answer " << i + 1;
            }
            total += c.gains[i];
        }
        EXPECT_EQ(sc->theScore, total);
        EXPECT_EQ(sc->txtScore->text, "score: " + std::to_string(total));
        sc->CallReset();
        EXPECT_EQ(sc->theScore, 0);
        EXPECT_EQ(sc->correctInARow, 0);
        EXPECT_EQ(sc->txtScore->text, "score: 0");
        EXPECT_EQ(sc->txtCombo->text, "");
    }
    // The 13-answer streak of the table above totals 99.
    EXPECT_EQ(3 + 3 + 4 + 4 + 5 + 5 + 5 + 8 + 8 + 12 + 12 + 12 + 18, 99);
}

TEST_F(CoreTest, LevelLabelShowsTheNextStageOnEveryShow) {
    GameObject* label = buildLevelDisplay(canvas, "DifferencesProgress", "47");
    EXPECT_EQ(label->get<ui::Text>()->text, "1 / 47");
    MyUtils::updateSaveInt("DifferencesProgress", 4);
    // No frame runs between the save and the check, so showing the label has to refresh it by
    // itself. The label is one ahead of the saved number: 4 reads as stage 5.
    label->setActive(false);
    label->setActive(true);
    EXPECT_EQ(label->get<ui::Text>()->text, "5 / 47");
}

TEST_F(CoreTest, TriggerTellsRightFromWrong) {
    GameObject* area = GameObject::create("Area");
    GameObject* right = GameObject::create("Right");
    GameObject* wrong = GameObject::create("Wrong");
    auto* t = area->add<MyTrigger>();
    t->correctOnes = {right};
    // Records the events in order: E for enter, X for exit, then + for an object in correctOnes
    // and - for any other.
    std::string log;
    t->evEnterCorrect.add([&] { log += "E+"; });
    t->evEnterWrong.add([&] { log += "E-"; });
    t->evExitCorrect.add([&] { log += "X+"; });
    t->evExitWrong.add([&] { log += "X-"; });
    // The handlers are called directly, so the test needs neither colliders nor physics steps.
    t->onTriggerEnter(*wrong);
    t->onTriggerEnter(*right);
    EXPECT_TRUE(right->activeSelf());  // hideReached is off
    t->onTriggerExit(*right);
    t->onTriggerExit(*wrong);
    // Hiding applies to correct objects only. The log ends in E+, so hiding the object must not
    // report an exit as well.
    t->hideReached = true;
    t->onTriggerEnter(*wrong);
    t->onTriggerEnter(*right);
    EXPECT_EQ(log, "E-E+X+X-E-E+");
    EXPECT_TRUE(wrong->activeSelf());
    EXPECT_FALSE(right->activeSelf());
}

TEST_F(CoreTest, CommonButtonsReachScenesLinksAndTheResumeReceiver) {
    std::vector<std::pair<std::string, bool>> opened;
    // Stands in for the real browser and notes for each address whether the in-app one was asked
    // for. This handler and the quit handler keep references to locals of this test.
    utility::setBrowserLauncher([&](const std::string& url, bool inApp) { opened.push_back({url, inApp}); });
    int quits = 0;
    MyUICommon::setQuitHandler([&] { ++quits; });
    std::string built;
    Scenes::add({"Home", [&] { built += "Home "; }});
    Scenes::add({"Vibe", [&] { built += "Vibe "; }});
    // Builds "Vibe" for the first time, which accounts for the first entry in the log; replay()
    // adds the second and toHome() the third.
    Scenes::loadNow("Vibe");
    auto* common = GameObject::create("Common")->add<MyUICommon>();
    auto* game = GameObject::create("Game")->add<Listener>(std::vector<std::string>{"clickResume"});
    common->sendResumeTheMess(&game->gameObject());
    EXPECT_EQ(game->count("clickResume"), 1);
    common->toURL("https://example.org/a");
    common->URLByInappBrowser("https://example.org/b");
    common->toFacebook();
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{
                          {"https://example.org/a", false}, {"https://example.org/b", true}, {MyUtils::kFanPageUrl, false}}));
    common->quitApp();
    EXPECT_EQ(quits, 1);
    common->replay();
    frame();
    // The scene change comes between, so a new object is made instead of using the old pointer
    // again.
    common = GameObject::create("Common")->add<MyUICommon>();
    common->toHome();
    frame();
    EXPECT_EQ(built, "Vibe Vibe Home ");
    // A button built for an action is named after it.
    canvas = ui::makeCanvas("Canvas");
    // The name holds the action and its argument, so two buttons that lead to different scenes can
    // be told apart by name.
    EXPECT_EQ(buildCommonButton(canvas, CommonAction::toAScene, "Go", "Vibe")->name(), "toAScene(Vibe)");
    // Both handlers outlive the test unless cleared, and would then refer to locals that no longer
    // exist.
    MyUICommon::setQuitHandler(nullptr);
    utility::setBrowserLauncher(nullptr);
}

TEST_F(CoreTest, SpinsTurnByTheirAngleEveryFrame) {
    GameObject* a = GameObject::create("A", canvas);
    auto* lr = a->add<LiteRotate>();
    GameObject* b = GameObject::create("B", canvas);
    b->add<OBJRotate>();
    GameObject* c = GameObject::create("C", canvas);
    // This one turns the rectangle it is given, so theRect has to be set before the first frame.
    c->add<LiteUIRotate>()->theRect = ui::rectOf(c);
    frame(10);
    EXPECT_FLOAT_EQ(a->transform().localRotation, 0);  // _KeepMoving is off
    // 30 degrees in 10 frames is 3 per frame.
    EXPECT_FLOAT_EQ(b->transform().localRotation, 30);
    EXPECT_FLOAT_EQ(c->transform().localRotation, 30);
    lr->keepMoving = true;
    b->get<OBJRotate>()->keepRotating = false;
    frame(3);
    // Three frames give -30, so this one turns by 10 degrees a frame and the other way. The
    // switched-off one must stay at the 30 it had reached.
    EXPECT_FLOAT_EQ(a->transform().localRotation, -30);
    EXPECT_FLOAT_EQ(b->transform().localRotation, 30);
}

TEST_F(CoreTest, SliderActsOnlyOnItsExactValue) {
    GameObject* s = ui::makeSlider(canvas, "Slider", 0, 1, 0, nullptr);
    auto* slider = s->get<ui::Slider>();
    auto* ls = s->add<LiteSlider>();
    ls->theSlide = slider;
    ls->theValToAction = 0.5f;
    int fired = 0;
    ls->triggerEvent.add([&] { ++fired; });
    frame();
    slider->setValue(0.4f);
    slider->setValue(0.6f);  // passed over 0.5 without landing on it
    EXPECT_EQ(fired, 0);
    // An exact comparison can work here because the same float literal, 0.5f, is on both sides.
    slider->setValue(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(CoreTest, LiteColorAndLiteMove) {
    GameObject* o = ui::makeImage(canvas, "Img", Color{1, 1, 1, 1}, {10, 10});
    auto* lc = o->add<LiteColor>();
    lc->theImage = o->get<ui::Image>();
    lc->tgColor = {0.2f, 0.4f, 0.6f, 1};
    lc->CallChangeColor();
    // Checked without a frame in between: the colour changes within the call.
    EXPECT_EQ(o->get<ui::Image>()->color, lc->tgColor);

    auto* lm = o->add<LiteMove>();
    lm->theDestination = {100, -40};
    int ended = 0;
    lm->evAtEndMove.add([&] { ++ended; });
    // 0.5 s are 60 frames: after 30 the move is half done and must not report its end. The next 32
    // go two past it, and the event must still have come just once.
    lm->CallToMove(0.5f);
    frame(30);
    EXPECT_EQ(ended, 0);
    frame(32);
    EXPECT_EQ(ended, 1);
    // The destination is in anchored coordinates, not world ones, so the rectangle's
    // anchoredPosition is what has to match.
    EXPECT_NEAR(ui::rectOf(o)->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(ui::rectOf(o)->anchoredPosition.y, -40, 1e-3);
}

}  // namespace
}  // namespace ostrel::test
