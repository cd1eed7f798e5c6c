#include "core/widgets/timer_control.h"

#include "platform/engine/clock.h"

namespace ostrel {

const std::string TimerControl::kTimeUpMessage = "onTimeUp";

void TimerControl::start() {
    if (ui::RectTransform* bar = theScale.get()) fullScale = bar->size().x;
}

// While paused the clock of the countdown stands at the pause.
double TimerControl::remaining() const { return endTime - (paused_ ? pauseTime : Time::time()); }

void TimerControl::StartCountDown(float limit) {
    totalTime = limit;
    endTime = Time::time() + limit;
    if (ui::RectTransform* bar = theScale.get()) bar->setWidth(fullScale);
    if (ui::Text* t = txtCount.get()) t->text = std::to_string(int(limit));
    if (ui::Image* r = radialTimer.get()) r->fillAmount = 1;
    counting = true;
    paused_ = false;
    startFrame_ = Time::frameCount();
}

void TimerControl::update() {
    if (!counting) return;
    if (endTime <= Time::time()) {
        timeUp();
        return;
    }
    // In the frame the countdown started no time has passed yet: the count
    // keeps the limit it was started with rather than limit + 1.
    if (Time::frameCount() == startFrame_) return;
    redraw();
}

void TimerControl::redraw() {
    if (totalTime <= 0) return;
    double left = remaining();
    if (ui::RectTransform* bar = theScale.get()) bar->setWidth(float(left * fullScale / totalTime));
    if (ui::Text* t = txtCount.get()) t->text = std::to_string(int(left) + 1);
    if (ui::Image* r = radialTimer.get()) r->fillAmount = float(left / totalTime);
}

// Pause and resume act only on a countdown that runs (or is paused): one
// that has sent time-up stays over, so time-up is sent once.
void TimerControl::onPause() {
    if (!counting) return;
    counting = false;
    paused_ = true;
    pauseTime = Time::time();
}

void TimerControl::onResume() {
    if (!paused_) return;
    endTime += Time::time() - pauseTime;
    paused_ = false;
    startFrame_ = -1;
    redraw();
    counting = true;
}

// A running or paused countdown takes a penalty; a finished one does not,
// so time-up is sent once. A penalty of the remaining time given in float
// seconds also ends it.
void TimerControl::penaltyTime(float amout) {
    if (!counting && !paused_) return;
    if (amout >= remaining() - kPenaltySlack) {
        timeUp();
        return;
    }
    endTime -= amout;
}

void TimerControl::timeUp() {
    counting = false;
    paused_ = false;
    sendMessage(theControl.get(), kTimeUpMessage, {}, Receiver::Required);
}

}  // namespace ostrel
