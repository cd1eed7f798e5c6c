// The wire of The Ring: thirty segments made once and laid end to end, a
// flat ten-unit start and then straight pieces at random angles that bend
// back toward the band between heights -2 and 2. A segment the view has
// left behind becomes the wire's new head.
#pragma once
#include <cstdint>

#include "games/arcade/frame/track_pool.h"
#include "platform/engine/engine.h"

namespace ostrel {

class RingControl;

// How a random segment is drawn, by the number placed before it.
struct RingTier {
    float maxAngle;  // degrees either way
    float length;    // units
};
RingTier ringTier(int32_t lineCount);
// The angle a draw becomes at a start height: never down from -2 or lower,
// never up from 2 or higher.
float ringBend(float drawn, float startHeight);

class RingSpawn : public Behaviour<RingSpawn, "RingSpawn"> {
public:
    Ref<RingControl> rControl;  // scene-set
    Ref<GameObject> prf;        // "_PRF", the segment template (scene-set)
    Ref<GameObject> container;  // "_Container", parent of the segments (scene-set)
    int32_t amount = 30;
    arcade::TrackPool track;    // the segments in wire order ("_Lines") and lineCount

    void letSetUp(bool first);
    void firstTap();
    void moreLine(GameObject* lta, int32_t last);
    void reuseMe(GameObject* tgo);

    GameObject* view() const;

    template <class F>
    void fields(F& f) {
        f.field("lineCount", track.lineCount);
        f.field("amount", amount);
        f.field("segmentsMade", track.made);
        f.refs(rControl, prf, container);
        track.fields(f);
    }
};

}  // namespace ostrel
