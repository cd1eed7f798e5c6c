/*
 * Tells the controller which member the hand is over, matching the hand by object name; handOver
 * is kept even while reporting is off.
 */
#include "games/arcade/name_clock/ncl_mem.h"

#include "games/arcade/name_clock/ncl_control.h"

namespace ostrel {

void NCLMem::SetMeUp(int32_t mID) {
    myMemID = mID;
    // An index outside the avatar list keeps the old picture, though the ID still changes.
    if (ui::Image* img = myAvatar.get())
        if (mID >= 0 && size_t(mID) < mAvatars.size()) img->sprite = mAvatars[size_t(mID)];
    triggerName = NCLControl::kNamesOfClockHand;
}

void NCLMem::onTriggerEnter(GameObject& other) {
    if (other.name() != triggerName) return;
    handOver = true;
    if (needChecking && theControl) theControl->currentPointingID = myMemID;
}

void NCLMem::onTriggerExit(GameObject& other) {
    if (other.name() != triggerName) return;
    handOver = false;
    if (needChecking && theControl) theControl->currentPointingID = NCLControl::kPointingNone;
}

}  // namespace ostrel
