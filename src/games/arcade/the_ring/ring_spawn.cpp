/*
 * Lays the wire by starting each segment after the first at the far end of the one before it, in a
 * loop over the whole pool at set-up, then singly as reuseMe moves a passed segment to the head.
 * Order matters, since a segment's place depends on its predecessor's scale and angle.
 */
#include "games/arcade/the_ring/ring_spawn.h"

#include "games/arcade/the_ring/ring_control.h"
#include "games/arcade/the_ring/ring_line.h"

namespace ostrel {
namespace {
constexpr float kThickness = 0.2f;
const Vec3 kStartAt{-5, 0, 0};  // the flat start: from x = -5 to x = 5
constexpr float kStartLength = 10;
constexpr float kBand = 2;      // heights beyond which the wire bends back
}  // namespace

RingTier ringTier(int32_t lineCount) {
    if (lineCount <= 2) return {30, 3};
    if (lineCount <= 6) return {35, 3};
    if (lineCount <= 9) return {40, 2};
    return {45, 3};
}

// A draw of 20 degrees at height 2.5 becomes -20, while -20 there stays. A start just below 2 may
// still climb by up to 3 * sin 45 = 2.12, so joints stay under about 4.12.
float ringBend(float drawn, float startHeight) {
    float a = drawn;
    if (a < 0 && startHeight <= -kBand) a = -a;
    if (a > 0 && startHeight >= kBand) a = -a;
    return a;
}

void RingSpawn::letSetUp(bool first) {
    if (first && track.makeOnce(prf.get(), container.get(), amount, "Line"))
        for (auto& line : track.lines)
            if (auto* l = line->get<RingLine>()) l->spControl = this;
    track.restart();
    for (int i = 0; i < track.size(); ++i) {
        GameObject* segment = track.at(i);
        auto* line = segment->get<RingLine>();
        if (line) line->readyForReuse = false;  // recycled only once this game's slide began
        if (i == 0) {
            segment->setWorldPosition(kStartAt);
            segment->transform().localScale = {kStartLength, kThickness, 0};
            segment->transform().localRotation = 0;
            if (line) line->posMyChain();
        } else {
            moreLine(segment, i - 1);
        }
    }
    // Called after the wire is laid, so the ring is set down on a flat start that is already in
    // place.
    if (rControl) rControl->readyToPlay();
}

void RingSpawn::firstTap() {
    for (auto& line : track.lines)
        if (auto* l = line->get<RingLine>()) l->readyForReuse = true;
}

// `lta` starts where the segment at `last` ends.
void RingSpawn::moreLine(GameObject* lta, int32_t last) {
    GameObject* before = track.at(last);
    auto* prev = before ? before->get<RingLine>() : nullptr;
    if (!lta || !prev || !prev->myChain) return;
    Vec3 from = prev->myChain->worldPosition();
    lta->setWorldPosition({from.x, from.y, 0});
    RingTier tier = ringTier(track.lineCount);
    lta->transform().localScale = {tier.length, kThickness, 0};
    lta->transform().localRotation = ringBend(Random::range(-tier.maxAngle, tier.maxAngle), from.y);
    if (auto* line = lta->get<RingLine>()) line->posMyChain();
    // Raised after the tier was chosen, so ringTier sees the number placed before: counts 7 to 9
    // give the short 2-unit pieces.
    ++track.lineCount;
}

void RingSpawn::reuseMe(GameObject* tgo) {
    track.moveToHead(tgo, [this](GameObject* p, int last) { moreLine(p, last); });
}

GameObject* RingSpawn::view() const { return rControl ? rControl->theCam() : nullptr; }

}  // namespace ostrel
