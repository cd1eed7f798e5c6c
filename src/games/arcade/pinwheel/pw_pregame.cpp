#include "games/arcade/pinwheel/pw_pregame.h"

#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {
namespace {
constexpr float kPause = 0.3f;
constexpr Vec2 kLeft{-100, 15}, kRight{100, 15};
}  // namespace

// Each showing starts from the right with the wheel upright.
void PWPregame::onEnable() {
    tween::kill(theHand.get());
    tween::kill(theWheel.get());
    if (GameObject* h = theHand.get()) ui::rectOf(h)->setPosition(kRight);
    if (GameObject* w = theWheel.get()) w->transform().localRotation = 0;
    startSequence(moveTheHand(true));
}

// Alternates for as long as the panel shows (hiding it stops the sequence).
Task PWPregame::moveTheHand(bool toLeft) {
    for (;;) {
        co_await wait(kPause);
        if (GameObject* h = theHand.get()) {
            ui::RectTransform* r = ui::rectOf(h);
            tween::to(
                h, showTime, [r] { return r->anchoredPosition; }, [r](Vec2 v) { r->setPosition(v); },
                toLeft ? kLeft : kRight)
                .ease(tween::Ease::InOutQuad);
        }
        if (GameObject* w = theWheel.get()) tween::rotateLocal(w, showTime, toLeft ? -90.f : 0.f).ease(tween::Ease::InOutQuad);
        co_await wait(showTime);
        toLeft = !toLeft;
    }
}

}  // namespace ostrel
