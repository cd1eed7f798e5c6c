#include "games/arcade/frame/replay.h"

#include "games/arcade/frame/end_panel.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/tween/tween.h"

namespace ostrel::arcade {
namespace {
void killTweensBelow(GameObject* o) {
    tween::kill(o);
    for (auto& ch : o->children()) killTweensBelow(ch.get());
}
}  // namespace

void clearForReplay(GameObject* playLayout, GameObject* endPanel) {
    fxpool::EffectPool::releaseAll();
    if (playLayout) killTweensBelow(playLayout);
    if (!endPanel) return;
    // The panel only ever shows stars and the badge; a replayed game starts
    // its panel clean so a lower score does not show the last game's stars.
    if (auto* eg = endPanel->get<EndGame>()) {
        for (auto& s : eg->stars)
            if (s) s->setActive(false);
        if (eg->dlCompletion) eg->dlCompletion->setActive(false);
    }
    endPanel->setActive(false);
}

}  // namespace ostrel::arcade
