/*
 * Hands a segment back to the spawner once it has been passed. After a segment gets a new scale,
 * posMyChain must run so that its bead is refitted.
 */
#include "games/arcade/the_ring/ring_line.h"

#include "games/arcade/frame/panels.h"
#include "games/arcade/frame/track_pool.h"
#include "games/arcade/the_ring/ring_spawn.h"

namespace ostrel {

void RingLine::update() {
    if (!readyForReuse || !spControl || !myChain) return;
    if (arcade::leftBehind(*myChain, chainArt.get(), spControl->view(), {1, 0})) spControl->reuseMe(&gameObject());
}

// The bead sits on the far end and stays round whatever the segment's scale.
void RingLine::posMyChain() {
    Vec3 s = gameObject().transform().localScale;
    if (GameObject* chain = myChain.get()) {
        chain->transform().localPosition = {1, 0, -0.1f};
        chain->transform().localRotation = 0;
        // The bead inherits the segment's scale, so the length is divided out: at length 3 and
        // thickness 0.2 this is 0.067, and 3 * 0.067 = 0.2, equal to the height's scale. A zero
        // length falls back to 1 instead of dividing by zero.
        chain->transform().localScale = {s.x != 0 ? s.y / s.x : 1, 1, 1};
    }
    if (GameObject* w = wpoint.get()) {
        w->transform().localPosition = {0, 0, -3};
        w->transform().localRotation = 0;
        w->transform().localScale = {1, 1, 1};
    }
}

std::string RingLine::placeText(bool farEnd) const {
    GameObject* end = myChain.get();
    return arcade::fieldText(farEnd && end ? end->worldPosition() : gameObject().worldPosition());
}

std::string RingLine::angleText() const { return arcade::fieldNumber(gameObject().transform().localRotation); }

}  // namespace ostrel
