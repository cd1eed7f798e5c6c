/*
 * Pads report the ball's first landing to DownControl, which scores it; the bar hands scrolled-out
 * pads to PosiThisBlock, which clears counted for the next landing.
 */
#include "games/arcade/keep_falling/down_block.h"

#include "games/arcade/keep_falling/down_control.h"

namespace ostrel {
namespace {
const std::string kBall = "Character";
const std::string kPad = "Block";
}  // namespace

void DownBlockTrigger::ChangeMyColors(Color theCOL) {
    for (auto& r : myCLObjects)
        if (r) r->color = theCOL;
}

// The draw runs from 0 to 99, so 15 percent passes on 0 to 14; a failed draw hides a bump left
// from the last placement.
void DownBlockTrigger::ShouldIHavePlus(int32_t percent) {
    if (!myPlus) return;
    myPlus->setActive(percent > 0 && Random::range(0, 100) < percent);
}

// Each pad scores at most once per placement, whatever touched it first.
void DownBlockTrigger::onCollisionEnter(GameObject& other) {
    if (counted) return;
    counted = true;
    if (other.name() == kBall && dControl) dControl->OneMoreBlockMeet();
}

void DownBlockBar::onTriggerEnter(GameObject& other) {
    if (other.name() == kPad && dControl) dControl->PosiThisBlock(&other);
}

}  // namespace ostrel
