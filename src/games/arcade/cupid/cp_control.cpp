/*
 * Runs the game as a cycle: the arrow waits on the bow, a tap sends it up, and a reported hit or
 * miss decides what follows. After a hit there is a short pause, then the arrow returns to the bow
 * and the spawn is asked for the next target; a miss ends the game. The state stays Flying through
 * that pause, so hitPending_ is what stops a second report from counting.
 */
#include "games/arcade/cupid/cp_control.h"

#include "games/arcade/cupid/cp_spawn.h"
#include "games/arcade/cupid/cp_target.h"
#include "games/arcade/frame/effects.h"

namespace ostrel {

namespace {
constexpr float kHitPause = 0.3f;       // seconds from a hit to the next arrow
constexpr float kGameOverDelay = 0.4f;  // from the miss to the end-of-game panel
constexpr float kShake = 0.3f;
// makeArrow in cp_scene.cpp places the arrow at the same point; change both together.
const Vec3 kArrowAt{0, -4, 0};
}  // namespace

const char* nameOf(CPState s) {
    switch (s) {
        case CPState::Preparing: return "Preparing";
        case CPState::Flying: return "Flying";
        case CPState::Over: return "Over";
    }
    // Reached only by a value outside the three states, such as one cast from a number.
    return "?";
}

void CupidControl::start() {
    arcade::declareEffect(hitFX.get());
    CallSetUp();
}

void CupidControl::CallSetUp() {
    hitPending_ = false;
    arcade::hidePanels({session.endPanel.get()});
    arcade::showPanel(session.pregame.get());
    if (CupidSpawn* s = cSpawn.get()) s->CallReset();
    ArrowToPreaparing();
    if (CupidSpawn* s = cSpawn.get()) s->CallNextMember();
}

void CupidControl::ArrowToPreaparing() {
    arcade::showPanel(theBow.get());
    arcade::showPanel(bShotA.get());
    arcade::hidePanels({bShotB.get()});
    if (GameObject* a = theArrow.get()) {
        a->transform().localPosition = kArrowAt;
        a->setActive(true);
    }
    session.state = CPState::Preparing;
}

void CupidControl::play(size_t sound) {
    if (speaker && sound < soundFX.size()) speaker->playOneShot(soundFX[sound]);
}

// A tap on the bow shoots; the arrow then climbs every frame, from the
// frame of the tap on.
void CupidControl::update() {
    if (session.state == CPState::Preparing && arcade::tapBegan()) {
        play(0);
        arcade::hidePanels({session.pregame.get(), bShotA.get()});
        arcade::showPanel(bShotB.get());
        session.state = CPState::Flying;
    }
    if (session.state == CPState::Flying)
        if (GameObject* a = theArrow.get()) a->transform().localPosition.y += flySpeed * Time::deltaTime();
}

void CupidControl::HitATarget() {
    if (!arrowInFlight()) return;
    // Set before the sequence starts, so a further hit or a miss from the same flight is turned
    // away by arrowInFlight().
    hitPending_ = true;
    startSequence(CRTHit());
}

Task CupidControl::CRTHit() {
    play(1);
    if (GameObject* a = theArrow.get()) {
        arcade::playEffect(hitFX.get(), a->worldPosition());
        a->setActive(false);
    }
    // The hidden arrow keeps climbing meanwhile, about 0.3 * 15 = 4.5 units; ArrowToPreaparing
    // puts it back. Taps do nothing, as the state is not Preparing.
    co_await wait(kHitPause);
    if (session.over()) co_return;
    hitPending_ = false;
    ArrowToPreaparing();
    if (CupidSpawn* s = cSpawn.get()) {
        // Counted before the next target is requested, so CallNextMember runs with the new total.
        // The score therefore rises after the pause, not at the moment of the hit.
        s->spCount += 1;
        s->CallNextMember();
    }
}

void CupidControl::MissShot() {
    if (!arrowInFlight()) return;
    makeGameOver();
}

void CupidControl::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay)
                           .shaking(kShake)
                           .scoring([this] { return score(); })
                           .withFeedback([this] {
                               arcade::hidePanels({theBow.get(), theArrow.get()});
                               if (CupidSpawn* s = cSpawn.get())
                                   if (GameObject* t = s->character.get()) {
                                       if (auto* target = t->get<CupidTarget>()) target->stopRun();
                                       t->setActive(false);
                                   }
                           }));
}

void CupidControl::ClickReplay() {
    session.replay(*this);
    // A CRTHit still waiting would otherwise wake in the new game, add a hit to it and call up
    // another target.
    stopAllSequences();
    CallSetUp();
}

int CupidControl::score() const { return cSpawn ? int(cSpawn->spCount) : 0; }

}  // namespace ostrel
