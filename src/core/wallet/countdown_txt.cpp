/*
 * Runs one wait at a time on the engine clock. CallCounting stores the end time, tick redraws the
 * label until that time is reached, then stops and informs the wallet.
 */
#include "core/wallet/countdown_txt.h"

#include <cmath>

#include "core/wallet/flower_manager.h"
#include "platform/engine/clock.h"

namespace ostrel {

void CountdownTxt::awake() {
    if (!myDisplay) myDisplay = gameObject().get<ui::Text>();
}

// Fractions are dropped: 65.9 seconds gives "1:5".
std::string CountdownTxt::format(double remaining) {
    long minutes = long(std::floor(remaining / 60));
    long seconds = long(std::floor(std::fmod(remaining, 60.0)));
    return std::to_string(minutes) + ":" + std::to_string(seconds);
}

void CountdownTxt::tick() {
    if (!imCounting) return;
    if (endTimeCount > Time::time()) {
        showRemaining();
        return;
    }
    // Cleared before the wallet is called, so a new wait started from within that call is not
    // cancelled afterwards.
    imCounting = false;
    if (FlowerManager* m = cManager.get()) {
        if (imFree)
            m->ShowFreeGift(true, 0);
        else
            m->ShowVideoOffer(true, 0);
    }
}

// The label shows the wait at once, also when the object is hidden and gets
// no frames until it is shown again.
void CountdownTxt::CallCounting(float tleft) {
    endTimeCount = Time::time() + tleft;
    imCounting = true;
    showRemaining();
}

// The label keeps its last text, and the wallet is not called.
void CountdownTxt::CallStopCount() { imCounting = false; }

void CountdownTxt::ChangeText(const std::string& theString) {
    if (ui::Text* t = myDisplay.get()) t->text = theString;
}

void CountdownTxt::showRemaining() { ChangeText(format(endTimeCount - Time::time())); }

}  // namespace ostrel
