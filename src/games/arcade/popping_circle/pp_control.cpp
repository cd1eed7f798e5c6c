/*
 * Runs the level loop: LoadTheLevel resets the counts and speeds and places a heart, ClickFighting
 * sets the stick going, and taps are then judged by what PPTrigger reports. A hit leads to another
 * heart or to the next level, a miss back to the same level, each after a short delay.
 * keepSpinning is the gate for movement and judging, so clearing it freezes the level until it is
 * loaded again and started.
 */
#include "games/arcade/popping_circle/pp_control.h"

#include "core/ads/ads_network.h"
#include "core/save/my_utils.h"
#include "games/arcade/frame/panels.h"
#include "games/arcade/popping_circle/pp_trigger.h"
#include "platform/l10n/l10n.h"
#include "platform/tween/shake.h"

namespace ostrel {

const std::string PPControl::kProgressKey = "PoppingCircleProgress";

namespace {
constexpr int kWidePops = 3;            // pops in a level before the gaps narrow
constexpr float kSpeedUpStick = 0.1f, kSpeedUpHeart = 0.05f;
constexpr float kMissShake = 28;        // canvas units
constexpr float kMissTurn = 10;         // degrees
constexpr int kAdsFromLevel = 3;        // completing a level above this offers an advert
constexpr int kAdsOnMissLevel = 6, kAdsOnMissPops = 5;
}  // namespace

void PPControl::start() {
    if (AdsNetwork* a = AdsNetwork::find()) ads_ = &a->gameObject();
    levelWord_ = l10n::translate("PP_Level");
    arcade::showPanel(playUI.get());
    // The store holds the last completed level, so a new player with 0 starts at level 1.
    currentLevelGoal = MyUtils::getSaveInt(kProgressKey, 0) + 1;
    LoadTheLevel();
}

void PPControl::LoadTheLevel() {
    arcade::showPanel(instruction.get());
    showRemaining(currentLevelGoal);
    if (ui::Text* t = levelTitle.get()) t->text = levelWord_ + " " + std::to_string(currentLevelGoal);
    successPop = 0;
    if (ui::Image* img = displayingPhoto.get(); img && !mbImages.empty())
        img->sprite = mbImages[size_t(Random::range(0, int(mbImages.size())))];
    rotatingToLeft = Random::range(0, 2);
    // successPop and rotatingToLeft must be set by now, as they decide the gap and the side. The
    // stick's angle is not reset, so a level begins where the stick stopped.
    NewPostionForTheHeart();
    preparingStart = true;
    keepSpinning = false;
    // Placing the heart has just switched this check on; it must be off again while the
    // instructions show, until ClickFighting.
    if (PPTrigger* t = theTrigger.get()) t->checkingExist = false;
    rSpeedStick = oriSpeedStick;
    rSpeedHeart = oriSpeedHeart;
}

// The next heart goes ahead of the stick in its sense of turning.
void PPControl::NewPostionForTheHeart() {
    float gap = successPop < kWidePops ? Random::range(60.f, 150.f) : Random::range(50.f, 130.f);
    // With the stick at 30 and a gap of 90, the heart goes to -60 when the angle is decreasing and
    // to 120 when it is increasing.
    theHeartAng = rotatingToLeft == 1 ? theStickAng - gap : theStickAng + gap;
    if (GameObject* p = cHeart.get()) p->transform().localRotation = theHeartAng;
    arcade::showPanel(theHeart.get());
    if (PPTrigger* t = theTrigger.get()) t->checkingExist = true;
}

void PPControl::ClickFighting() {
    preparingStart = false;
    keepSpinning = true;
    if (PPTrigger* t = theTrigger.get()) t->checkingExist = true;
    arcade::hidePanels({instruction.get()});
}

void PPControl::update() {
    if (!preparingStart && arcade::tapBegan()) CheckTheTap();
}

void PPControl::lateUpdate() {
    if (!keepSpinning) return;
    // Stick and heart move toward each other, so the gap closes by the sum of the speeds: 1.2 +
    // 0.4 = 1.6 degrees a frame at first, or about 56 frames for 90 degrees.
    if (rotatingToLeft == 1) {
        theStickAng -= rSpeedStick;
        theHeartAng += rSpeedHeart;
    } else {
        theStickAng += rSpeedStick;
        theHeartAng -= rSpeedHeart;
    }
    if (GameObject* s = cStick.get()) s->transform().localRotation = theStickAng;
    if (GameObject* h = cHeart.get()) h->transform().localRotation = theHeartAng;
}

void PPControl::CheckTheTap() {
    if (!keepSpinning) return;
    GameObject* heart = theHeart.get();
    // While the popped heart is away there is nothing to judge.
    if (!heart || !heart->activeInHierarchy()) return;
    PPTrigger* trigger = theTrigger.get();
    if (!trigger) return;
    trigger->checkingExist = false;
    if (!trigger->contacting) {
        MissTheTap();
        return;
    }
    heart->setActive(false);
    trigger->contacting = false;
    successPop += 1;
    showRemaining(currentLevelGoal - successPop);
    if (GameObject* icon = iconCollect.get()) tween::shakeScale(icon, 0.5f, 1, 10, 90, true);
    if (successPop < currentLevelGoal) {
        play(0);
        rotatingToLeft = 1 - rotatingToLeft;
        // Only the first pop of a level raises the speeds, from 1.2 to 1.3 and from 0.4 to 0.45,
        // and they hold until the next load.
        if (rSpeedStick < mxmRotateSpeed && successPop == 1) {
            rSpeedStick += kSpeedUpStick;
            rSpeedHeart += kSpeedUpHeart;
        }
        // The stick keeps turning, already reversed, during the delay. The heart is hidden, so
        // taps are ignored, and its new place is worked out from where the stick is by then.
        startSequence(after(kNextHeartDelay, &PPControl::NewPostionForTheHeart));
        return;
    }
    // Stopping first makes CheckTheTap drop taps made while the next level is pending.
    keepSpinning = false;
    play(2);
    // Saved before the goal is raised, so the stored number is the level just completed.
    MyUtils::updateSaveInt(kProgressKey, currentLevelGoal);
    currentLevelGoal += 1;
    startSequence(after(kNextLevelDelay, &PPControl::LoadTheLevel));
    if (currentLevelGoal > kAdsFromLevel) CallTheAds();
}

void PPControl::MissTheTap() {
    // A second miss before the reload does nothing, so the retry is queued once.
    if (!keepSpinning) return;
    if (PPTrigger* t = theTrigger.get()) t->checkingExist = false;
    keepSpinning = false;
    if (GameObject* ring = shakeTarget.get()) {
        tween::shakePosition(ring, 0.3f, kMissShake, 10, 90, true);
        tween::shakeRotation(ring, 0.4f, kMissTurn, 10, 90, true);
    }
    play(1);
    startSequence(after(kRetryDelay, &PPControl::LoadTheLevel));
    // This needs level 7 or higher and at least 6 pops in the failed attempt.
    if (currentLevelGoal > kAdsOnMissLevel && successPop > kAdsOnMissPops) CallTheAds();
}

void PPControl::CallTheAds() {
    // Counts the request even when the run has no advert service to pass it to.
    adsAsked += 1;
    if (GameObject* o = ads_.get())
        if (auto* ads = o->get<AdsNetwork>()) ads->callShowAd(0);
}

// A step of the game run a while later (a sequence frame comes from the
// engine's pool, so a delayed step costs no allocation).
Task PPControl::after(float seconds, void (PPControl::*step)()) {
    co_await wait(seconds);
    (this->*step)();
}

void PPControl::play(int clip) {
    if (sound && soundFX[size_t(clip)]) sound->playOneShot(soundFX[size_t(clip)]);
}

void PPControl::showRemaining(int n) {
    if (ui::Text* t = txtLevel.get()) t->text = std::to_string(n);
}

}  // namespace ostrel
