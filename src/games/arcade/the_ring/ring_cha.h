// A contact part of the ring (above and below the wire's way through it):
// only a segment of the wire entering its trigger area is a crash. The
// crash effect and sound play where the part is, and the game ends.
// Anything else that enters (an effect, a zone) passes.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace ostrel {

class RingControl;

// The tag every segment of the wire carries.
inline const std::string kRingWireTag = "Line";

class RingCha : public Behaviour<RingCha, "RingCha"> {
public:
    Ref<GameObject> efx;            // crash effect prototype (scene-set)
    Ref<RingControl> rControl;      // scene-set
    Ref<audio::AudioSource> sound;  // the crash sound (scene-set)

    void onTriggerEnter(GameObject& other) override;

    template <class F>
    void fields(F& f) {
        f.refs(efx, rControl, sound);
    }
};

}  // namespace ostrel
