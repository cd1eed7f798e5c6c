// The ball: launched by a tap along the way its planet faces, it flies in a
// straight line, one move per physics step, until it lands or leaves view.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace ostrel {

class AG_Control;

class AG_Ball : public Behaviour<AG_Ball, "AG_Ball"> {
public:
    Ref<AG_Control> aControl;      // scene-set
    Vec3 jvector{0, 9.5f, 0};      // launch velocity in the ball's own axes, units per second
    bool jumping = false;          // in flight
    bool canJump = false;          // a tap now launches the ball
    Ref<audio::AudioSource> sound;            // played at launch (scene-set)
    Ref<render::SpriteRenderer> renderer;     // what the camera must see (scene-set)
    void update() override;
    void fixedUpdate() override;

    template <class F>
    void fields(F& f) {
        f.field("jumping", jumping);
        f.field("canJump", canJump);
        f.refs(aControl, sound, renderer);
    }
};

}  // namespace ostrel
