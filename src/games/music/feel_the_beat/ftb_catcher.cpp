/*
 * Turns note positions into enter and exit events and acts on them according to imTheShip. sense
 * compares the notes with the area and calls onTriggerEnter or onTriggerExit when a note's state
 * in inside_ changes, so a note that stays put raises nothing. The ship's path ends in a score and
 * a word drawn from a fixed set; the other path reports to pControl.
 */
#include "games/music/feel_the_beat/ftb_catcher.h"

#include <cmath>

#include "games/music/feel_the_beat/ftb_note.h"
#include "games/music/feel_the_beat/ftb_play.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

int FTBCatcher::qualityOf(float distance) {
    if (distance < 15) return 0;
    if (distance < 25) return 1;
    return 2;
}

void FTBCatcher::onEnable() {
    for (auto& t : txtQuality)
        if (t) t->gameObject().setActive(false);
    // A note left in the set from before a disable would count as already inside and raise no
    // enter event.
    inside_.clear();
}

void FTBCatcher::sense(const std::vector<FTBNote*>& notes) {
    const Vec3 me = gameObject().worldPosition();
    for (FTBNote* n : notes) {
        GameObject& o = n->gameObject();
        if (!o.activeInHierarchy()) {
            // A switched-off note is forgotten without an exit event, so its next entry after
            // reuse counts as new.
            inside_.erase(&o);
            continue;
        }
        Vec3 p = o.worldPosition();
        // With the default sizes a note is inside while it is less than 40 + 24 = 64 units away in
        // x and less than 24 + 24 = 48 in y.
        bool in = std::abs(p.x - me.x) < areaHalfSize.x + noteRadius && std::abs(p.y - me.y) < areaHalfSize.y + noteRadius;
        bool was = inside_.count(&o) > 0;
        if (in && !was) {
            inside_.insert(&o);
            onTriggerEnter(o);
        } else if (!in && was) {
            inside_.erase(&o);
            onTriggerExit(o);
        }
    }
}

void FTBCatcher::onTriggerEnter(GameObject& other) {
    if (!pControl || other.name() != pControl->noteName) return;
    auto* note = other.get<FTBNote>();
    if (!note || note->imCatched) return;
    if (!imTheShip) {
        pControl->AMissCatch();
        return;
    }
    // 1. Caught.
    note->imCatched = true;
    note->ShowWhenCatch();
    // 2. The style's burst where the note was.
    const int style = note->myCurrentStyle;
    if (style < int(cFX.size()) && cFX[style])
        fxpool::EffectPool::play(cFX[style].get(), other.worldPosition(), gameObject().parent());
    // 3-4. How close to the centre, the word and the points.
    float distance = std::abs(gameObject().worldPosition().x - other.worldPosition().x);
    // Only the sideways gap counts: a note 18 units to the side gives 1, whatever its height.
    int quality = qualityOf(distance);
    startSequence(RunShowQuality(quality, style));
    pControl->ASuccesCatch(quality);
}

void FTBCatcher::onTriggerExit(GameObject& other) {
    if (imTheShip || !pControl || other.name() != pControl->noteName) return;
    auto* note = other.get<FTBNote>();
    if (note && note->imCatched) pControl->ReUseAnOrb(note);
}

Task FTBCatcher::RunShowQuality(int quality, int style) {
    ui::Text* word = nullptr;
    for (auto& t : txtQuality)
        if (t && !t->gameObject().activeSelf()) {
            word = t.get();
            break;
        }
    // The points do not depend on a free word, since onTriggerEnter reports the catch itself.
    if (!word) co_return;  // every word is in use
    GameObject* obj = &word->gameObject();
    const float shipX = gameObject().worldPosition().x;
    word->text = qText[quality];
    Color c = qCOLOR[style % qCOLOR.size()];
    word->color = c;
    obj->setActive(true);
    tween::kill(obj);
    ui::rectOf(obj)->setPosition({shipX, 0});
    obj->transform().localPosition.x = shipX;
    obj->transform().localPosition.y = 0;
    // The word drifts toward the other side: a ship at x = -150 uses +100, one at 150 uses -100.
    tween::moveLocal(obj, tToShow, {shipX <= 0 ? dToGetAway : -dToGetAway, 0, 0});
    Ref<ui::Text> w(word);
    tween::fade(obj, tToShow, [w] { return w ? w->color : Color{}; }, [w](Color col) { if (w) w->color = col; }, 0.6f);
    co_await wait(tToShow);
    // Being inactive is what marks the word as free for the search above.
    obj->setActive(false);
}

}  // namespace ostrel
