/*
 * Restarts the swell and fade each time the object is enabled, so one pooled ring can be played
 * again and again.
 */
#include "games/music/feel_the_beat/ftb_burst.h"

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace ostrel {

void FTBBurst::onEnable() {
    GameObject* o = &gameObject();
    auto* r = o->get<render::SpriteRenderer>();
    if (!r) return;
    // Tweens left from the last showing would fight the new ones.
    tween::kill(o);
    o->transform().localScale = {fromScale, fromScale, 1};
    r->color.a = 1;
    tween::scale(o, seconds, toScale).ease(tween::Ease::OutCubic);
    // The fade may outlast the renderer, so its callbacks check a Ref.
    Ref<render::SpriteRenderer> ref(r);
    tween::fade(o, seconds, [ref] { return ref ? ref->color : Color{}; }, [ref](Color c) { if (ref) ref->color = c; },
                0.f);
}

}  // namespace ostrel
