#include "games/music/double_play/dpl_game.h"

#include "core/widgets/timer_control.h"
#include "games/music/double_play/dpl_control.h"

namespace ostrel::DoublePlay {

void DPLGame::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void DPLGame::CallStart() {
    running_ = true;
    if (playEvent) playEvent();
}

void DPLGame::WhenSuccess() { finish(true); }
void DPLGame::WhenFail() { finish(false); }

void DPLGame::onTimeUp() {
    if (timeUpIsFail)
        WhenFail();
    else
        WhenSuccess();
}

// Whatever comes first (a tap, a contact, the countdown) ends the stage;
// what comes after it in the same start is ignored.
void DPLGame::finish(bool itSuccess) {
    if (!running_) return;
    running_ = false;
    if (stopEvent) stopEvent();
    gameObject().setActive(false);
    if (mainControl) mainControl->AGameFinish(itSuccess, myCTNID);
}

void DPLGame::Halt() {
    if (running_) {
        running_ = false;
        if (stopEvent) stopEvent();
    }
    gameObject().setActive(false);
}

void DPLGame::ShowYourDecor(Color theCOL) {
    for (auto& i : decorImages)
        if (i) i->color = theCOL;
    for (auto& t : decorTexts)
        if (t) t->color = theCOL;
}

}  // namespace ostrel::DoublePlay
