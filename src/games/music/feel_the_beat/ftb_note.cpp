/*
 * Switches a note between its caught look and its fresh look. ChangeMyStyle brings back the orb
 * and decor that ShowWhenCatch hides and returns the wings, so one note can serve many timings.
 */
#include "games/music/feel_the_beat/ftb_note.h"

#include "platform/tween/tweens.h"

namespace ostrel {

void FTBNote::ShowWhenCatch() {
    if (myORB) myORB->gameObject().setActive(false);
    if (myDecor) myDecor->gameObject().setActive(false);
    if (rLeft) tween::moveLocal(rLeft.get(), tToShow, {-dToGetAway, 0, 0});
    if (rRight) tween::moveLocal(rRight.get(), tToShow, {dToGetAway, 0, 0});
    for (auto* line : {lineLeft.get(), lineRight.get()}) {
        if (!line) continue;
        // The callbacks hold a Ref and test it at every call, as the tween outlives this method.
        Ref<render::SpriteRenderer> r(line);
        tween::fade(&line->gameObject(), tToShow, [r] { return r ? r->color : Color{}; },
                    [r](Color c) { if (r) r->color = c; }, 0.f);
    }
}

void FTBNote::ChangeMyStyle(int style) {
    // The second modulo brings negative styles into range: 7 gives 2, and -1 gives (-1 + 5) % 5 =
    // 4.
    myCurrentStyle = (style % kStyles + kStyles) % kStyles;
    const Color c = clr[myCurrentStyle];
    if (myORB) {
        if (sprOrb[myCurrentStyle]) myORB->sprite = sprOrb[myCurrentStyle];
        myORB->color = c;
        myORB->gameObject().setActive(true);
    }
    if (myDecor) {
        myDecor->color = {c.r, c.g, c.b, 0.55f};
        myDecor->gameObject().setActive(true);
    }
    for (auto* line : {lineLeft.get(), lineRight.get()})
        if (line) line->color = {c.r, c.g, c.b, 0.85f};
    for (auto* half : {rLeft.get(), rRight.get()}) {
        if (!half) continue;
        // A wing still in flight would be moved away again after the reset.
        tween::kill(half);
        half->transform().localPosition = {0, 0, 0};
    }
    imCatched = false;
}

}  // namespace ostrel
