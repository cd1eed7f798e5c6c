#include "games/music/feel_the_beat/ftb_note.h"

#include "platform/tween/tweens.h"

namespace ostrel {

void FTBNote::ShowWhenCatch() {
    if (myORB) myORB->gameObject().setActive(false);
    if (myDecor) myDecor->gameObject().setActive(false);
    if (_RLeft) tween::moveLocal(_RLeft.get(), _TToShow, {-_DToGetAway, 0, 0});
    if (_RRight) tween::moveLocal(_RRight.get(), _TToShow, {_DToGetAway, 0, 0});
    for (auto* line : {_LineLeft.get(), _LineRight.get()}) {
        if (!line) continue;
        Ref<render::SpriteRenderer> r(line);
        tween::fade(&line->gameObject(), _TToShow, [r] { return r ? r->color : Color{}; },
                    [r](Color c) { if (r) r->color = c; }, 0.f);
    }
}

void FTBNote::ChangeMyStyle(int style) {
    myCurrentStyle = (style % kStyles + kStyles) % kStyles;
    const Color c = _CLR[myCurrentStyle];
    if (myORB) {
        if (_SPROrb[myCurrentStyle]) myORB->sprite = _SPROrb[myCurrentStyle];
        myORB->color = c;
        myORB->gameObject().setActive(true);
    }
    if (myDecor) {
        myDecor->color = {c.r, c.g, c.b, 0.55f};
        myDecor->gameObject().setActive(true);
    }
    for (auto* line : {_LineLeft.get(), _LineRight.get()})
        if (line) line->color = {c.r, c.g, c.b, 0.85f};
    for (auto* half : {_RLeft.get(), _RRight.get()}) {
        if (!half) continue;
        tween::kill(half);
        half->transform().localPosition = {0, 0, 0};
    }
    imCatched = false;
}

}  // namespace ostrel
