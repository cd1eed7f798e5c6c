// One segment of the wire: a unit-long piece along its own x axis, scaled
// to (length, thickness). Its far end `myChain` (a bead that hides the bend)
// is where the next segment starts; once play has begun, a segment whose
// far end the view has left behind goes to the head of the wire.
#pragma once
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class RingSpawn;

class RingLine : public Behaviour<RingLine, "RingLine"> {
public:
    Ref<RingSpawn> spControl;                 // set when the wire is made
    Ref<GameObject> myChain;                  // the far end (scene-set on the template)
    Ref<GameObject> wpoint;                   // a marker at the start
    Ref<render::SpriteRenderer> chainArt;     // the bead, for the out-of-view test
    bool readyForReuse = false;

    void update() override;
    void posMyChain();

    template <class F>
    void fields(F& f) {
        f.field("readyForReuse", readyForReuse);
        f.computed("start", [this] { return placeText(false); });
        f.computed("end", [this] { return placeText(true); });
        f.computed("angle", [this] { return angleText(); });
        f.refs(spControl, myChain, wpoint, chainArt);
    }

private:
    std::string placeText(bool farEnd) const;
    std::string angleText() const;
};

}  // namespace ostrel
