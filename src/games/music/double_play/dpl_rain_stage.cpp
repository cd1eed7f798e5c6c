/*
 * Lowers a prepared column of drops by moving their parent, while taps slide the character between
 * lanes. LetStart resets both, update advances them, and a drop's trigger calls HitByDrop. canMove
 * blocks new taps during a slide, and isRunning stops everything.
 */
#include "games/music/double_play/dpl_rain_stage.h"

#include <algorithm>

#include "games/arcade/frame/object_pool.h"
#include "games/music/double_play/dpl_place.h"
#include "platform/engine/clock.h"

namespace ostrel::DoublePlay {

void DPLSRain::MakeDrops() {
    if (!drops.empty() || !tPrefab || !rainGroup) return;
    drops = arcade::clonePool(tPrefab.get(), rainGroup.get(), kDrops, [](int) { return std::string("Rain"); });
    for (auto& drop : drops)
        if (auto* t = drop->get<DPLSRTrigger>()) t->stage = this;
}

void DPLSRain::LetStart() {
    isRunning = false;
    sliding_ = false;
    placeAt(dPosi.get(), {0, 0});
    placeAt(rainGroup.get(), {0, 0});
    float height = kFirstHeight;
    for (auto& d : drops) {
        // Heights run from 200 to 3050 and drops are not reused. At 120 units per second one
        // follows another every 1.25 s, and the last comes down to 0 after about 25 s.
        placeAt(d.get(), {kLane * float(Random::range(-1, 2)), height});
        height += kHeightStep;
    }
    isRunning = true;
    canMove = true;
}

float DPLSRain::characterX() const { return dPosi ? placeOf(dPosi.get()).x : 0; }

void DPLSRain::ClickMove(bool toRight) {
    if (!isRunning || !canMove) return;
    float x = characterX();
    float to = x;
    if (toRight && x < 50) to = x + kLane;
    if (!toRight && x > -50) to = x - kLane;
    // At an outer lane the target stays equal to x; leaving here keeps canMove set, as no slide
    // would end to restore it.
    if (to == x) return;
    canMove = false;
    sliding_ = true;
    slideFrom_ = x;
    slideTo_ = to;
    slideStart_ = Time::time();
}

void DPLSRain::HitByDrop() {
    if (!isRunning) return;
    sliding_ = false;
    isRunning = false;
    if (myManager) myManager->WhenFail();
}

void DPLSRain::StopPlay() {
    isRunning = false;
    sliding_ = false;
}

void DPLSRain::update() {
    if (!isRunning) return;
    if (rainGroup) {
        Vec2 g = placeOf(rainGroup.get());
        placeAt(rainGroup.get(), {g.x, g.y - movingSpeed * Time::deltaTime()});
    }
    if (sliding_ && dPosi) {
        // A duration of 0 jumps straight to the lane and avoids the division. Otherwise 0.15 s
        // into a 0.3 s slide from 0 to 100 gives 50.
        float t = duraMove > 0 ? float((Time::time() - slideStart_) / duraMove) : 1;
        t = std::clamp(t, 0.f, 1.f);
        placeAt(dPosi.get(), {slideFrom_ + (slideTo_ - slideFrom_) * t, 0});
        if (t >= 1) {
            sliding_ = false;
            canMove = true;
        }
    }
}

void DPLSRTrigger::onTriggerEnter(GameObject& other) {
    if (!imADrop || other.name() != "Character") return;
    if (DPLSRain* s = stage.get()) s->HitByDrop();
}

}  // namespace ostrel::DoublePlay

