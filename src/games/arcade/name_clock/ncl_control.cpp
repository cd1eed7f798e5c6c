/*
 * Runs the clock game: each frame turns the hand and the dial against each other, and a tap
 * compares the member under the hand with the member asked for. The avatars' trigger messages keep
 * currentPointingID up to date, while rdArray links slots to roster indices. A right tap runs
 * ASuccesTap, which may pause tapping to add a member before it changes speed, direction and
 * order. A wrong tap and the end of the time both go through makeGameOver.
 */
#include "games/arcade/name_clock/ncl_control.h"

#include "core/save/randomize_global.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/name_clock/ncl_mem.h"
#include "platform/tween/shake.h"

namespace ostrel {

namespace {
// From a start of three, these scores bring the dial to four, five and six members, as far as the
// roster allows.
bool joinsAt(int score) { return score == 1 || score == 3 || score == 6; }
}  // namespace

void NCLControl::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void NCLControl::start() {
    AllContainerHiden();
    InitStuffs();
    arcade::showPanel(session.pregame.get());
    session.state = NCLState::Ready;
}

void NCLControl::AllContainerHiden() { session.hidePanels(); }

void NCLControl::InitStuffs() {
    if (!mPlayer) mPlayer = gameObject().get<audio::AudioSource>();
    rdArray = RandomizeGlobal::CreatAnSimpleIntArray(int(memItems.size()));
}

void NCLControl::MakeANewGame() {
    session.replay(*this);
    // A join cut short in the last game would otherwise go on and rearrange the new dial.
    stopSequence(tapSequence_);
    AllContainerHiden();
    session.score = 0;
    if (ui::Text* t = scoreText.get()) t->text = "0";
    rClockSpeed = oriClockSpeed;
    rMemSpeed = oriMemSpeed;
    RandomizeGlobal::ShuffleInt(rdArray);
    // Slot i takes rdArray[i]; OrderAMember relies on this to ask only for members on the dial.
    for (size_t i = 0; i < memItems.size(); ++i)
        if (NCLMem* m = memItems[i].get()) m->SetMeUp(rdArray[i]);
    currentAmount = amountStart;
    ArrangeMemsCircle();
    // The last game may have ended while the dial was shrunk for a join.
    if (GameObject* dial = memGroup.get()) dial->transform().localScale = {1, 1, 1};
    arcade::showPanel(session.playLayout.get());
    session.state = NCLState::Playing;
    OrderAMember();
    // Comes after the slots are arranged and the play field is shown, because only avatars active
    // in the hierarchy count as pointed at.
    TurnItemToCheck(true);
    canTap = true;
    wePlaying = true;
    if (TimerControl* t = theTimer.get()) {
        if (t->txtCount) t->txtCount->text = std::to_string(int(totalTime));
        if (t->radialTimer) t->radialTimer->fillAmount = 1;
        if (t->theScale) t->theScale->setWidth(t->fullScale);
        t->StartCountDown(totalTime);
    }
}

// Slots below the number on the dial are shown, evenly spaced; the others
// are hidden. A slot that stays shown is left shown, so its contacts go on.
void NCLControl::ArrangeMemsCircle() {
    if (currentAmount <= 0) return;
    // Three members stand at 0, 120 and 240 degrees; a fourth makes the step 90.
    const float step = 360.f / float(currentAmount);
    for (size_t i = 0; i < memCircles.size(); ++i) {
        GameObject* pivot = memCircles[i].get();
        if (!pivot) continue;
        bool on = int(i) < currentAmount;
        pivot->setActive(on);
        if (on) pivot->transform().localRotation = step * float(i);
    }
}

void NCLControl::OrderAMember() {
    if (rdArray.empty()) return;
    int on = std::min(currentAmount, int(rdArray.size()));
    // Draws among the first entries only, the ones shown: with rdArray 4, 0, 2, 1 and three on the
    // dial, member 1 is never asked for.
    currentMemOrder = rdArray[size_t(Random::range(0, on))];
    if (ui::Text* t = orderText.get())
        if (size_t(currentMemOrder) < namesOfMember.size()) t->text = namesOfMember[size_t(currentMemOrder)];
}

// When reporting resumes the pointing is read from where the hand is now:
// contacts that came and went while the dial was rearranged were not told.
void NCLControl::TurnItemToCheck(bool toCheck) {
    for (auto& r : memItems)
        if (NCLMem* m = r.get()) m->needChecking = toCheck;
    if (!toCheck) return;
    currentPointingID = kPointingNone;
    for (auto& r : memItems)
        if (NCLMem* m = r.get())
            if (m->handOver && m->gameObject().activeInHierarchy()) currentPointingID = m->myMemID;
}

void NCLControl::update() {
    if (!wePlaying) return;
    GameObject* hand = clockCircle.get();
    GameObject* dial = memGroup.get();
    if (hand && dial) {
        float& h = hand->transform().localRotation;
        float& d = dial->transform().localRotation;
        // Opposite signs add up: at the starting speeds the hand gains 1.1 + 0.5 = 1.6 degrees a
        // frame on the dial, a full lap in 225 frames.
        h += clWise ? -rClockSpeed : rClockSpeed;
        d += clWise ? rMemSpeed : -rMemSpeed;
        // The faces stay upright while the dial carries them round.
        for (size_t i = 0; i < memItems.size(); ++i)
            if (NCLMem* m = memItems[i].get())
                if (GameObject* pivot = memCircles[i].get())
                    m->transform().localRotation = -(d + pivot->transform().localRotation);
    }
    if (arcade::tapBegan()) TapOnScreen();
}

void NCLControl::TapOnScreen() {
    if (!canTap) return;
    // Both are roster indices. Between avatars the pointing is kPointingNone, 100, which matches
    // no member of a smaller roster, so tapping at a gap loses.
    if (currentPointingID == currentMemOrder) {
        play(0);
        tapSequence_ = startSequence(ASuccesTap());
    } else {
        play(1);
        makeGameOver();
    }
}

Task NCLControl::ASuccesTap() {
    session.score += 1;
    if (ui::Text* t = scoreText.get()) t->text = std::to_string(session.score);
    if (GameObject* o = orderText ? &orderText->gameObject() : nullptr) tween::shakeScale(o, 0.4f, 1, 10, 90, true);
    if (joinsAt(session.score)) {
        // Contacts made while the dial shrinks and grows must not change the pointing, and no tap
        // may be judged by the stale one.
        TurnItemToCheck(false);
        canTap = false;
        GameObject* dial = memGroup.get();
        if (dial && currentAmount < int(memItems.size())) {
            currentAmount += 1;
            // The dial shrinks away, takes its new places, and grows back.
            tween::scale(dial, fxTime, 0.f);
            co_await wait(fxTime);
            // The countdown goes on during the waits; without these checks a finished game would
            // get canTap back.
            if (session.over()) co_return;
            // Done at scale zero, so the avatars are not seen jumping to their new places.
            ArrangeMemsCircle();
            tween::scale(dial, fxTime, 1.f);
            co_await wait(fxTime);
            if (session.over()) co_return;
        }
        canTap = true;
        TurnItemToCheck(true);
    }
    GainSpeed();
    ReverseRotate();
    // Drawn after a join, so the newcomer can be asked for at once.
    OrderAMember();
}

void NCLControl::GainSpeed() {
    // The test comes before the step, so a speed may end slightly above its maximum. The hand
    // takes about 18 right taps to get from 1.1 to 2.
    if (rClockSpeed < maxClockSpeed) rClockSpeed += kSpeedStep;
    if (rMemSpeed < maxMemSpeed) rMemSpeed += kSpeedStep;
}

void NCLControl::ReverseRotate() {
    // The score has already been raised: 1 keeps the direction, 2 flips it, 3 keeps it, 4 flips it
    // back.
    if (session.score % 2 == 0) clWise = !clWise;
}

void NCLControl::onTimeUp() { makeGameOver(); }

void NCLControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).withFeedback([this] {
        if (TimerControl* t = theTimer.get()) t->onPause();
        wePlaying = false;
        canTap = false;
        // The time can run out in the middle of a join, with the dial still scaling.
        if (GameObject* dial = memGroup.get()) tween::kill(dial, true);
        if (ui::Text* t = orderText.get()) tween::kill(&t->gameObject(), true);
    }));
}

void NCLControl::play(int clip) {
    if (mPlayer && soundFXs[size_t(clip)]) mPlayer->playOneShot(soundFXs[size_t(clip)]);
}

}  // namespace ostrel
