#include "core/widgets/timer_control.h"

#include "platform/engine/clock.h"

namespace ostrel {

const std::string TimerControl::kTimeUpMessage = "onTimeUp";

void TimerControl::awake() {
    publish("counting", counting);
    publish("totalTime", totalTime);
    publish("remaining", [this] { return std::to_string(counting ? remaining() : 0.0); });
}

void TimerControl::start() {
    if (ui::RectTransform* bar = theScale.get()) fullScale = bar->size().x;
}

double TimerControl::remaining() const { return endTime - Time::time(); }

void TimerControl::StartCountDown(float limit) {
    totalTime = limit;
    endTime = Time::time() + limit;
    if (ui::RectTransform* bar = theScale.get()) bar->setWidth(fullScale);
    if (ui::Text* t = txtCount.get()) t->text = std::to_string(int(limit));
    if (ui::Image* r = radialTimer.get()) r->fillAmount = 1;
    counting = true;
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

void TimerControl::onPause() {
    counting = false;
    pauseTime = Time::time();
}

void TimerControl::onResume() {
    endTime += Time::time() - pauseTime;
    startFrame_ = -1;
    redraw();
    counting = true;
}

// Only a running countdown takes a penalty, so time-up is sent once. A
// penalty of the remaining time given in float seconds also ends it.
void TimerControl::penaltyTime(float amout) {
    if (!counting) return;
    if (amout >= remaining() - kPenaltySlack) {
        timeUp();
        return;
    }
    endTime -= amout;
}

void TimerControl::timeUp() {
    counting = false;
    sendMessage(theControl.get(), kTimeUpMessage, {}, Receiver::Required);
}

void TimerControl::remap(CloneMap& m) {
    m.remap(theControl);
    m.remap(theScale);
    m.remap(radialTimer);
    m.remap(txtCount);
}

}  // namespace ostrel
