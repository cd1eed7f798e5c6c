/*
 * Reacts to objects that enter one of the areas around the view, telling them apart by name. At
 * start each area copies the names to match from the control's character and spawnner;
 * onTriggerEnter then branches on the area's type. A turret is activated at the top, fires again
 * when its bullet reaches a side, and goes to RespawnMe at the bottom.
 */
#include "games/arcade/fly_high/fh_triggers.h"

#include <charconv>
#include <string_view>

#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_enemy.h"
#include "games/arcade/fly_high/fh_spawnner.h"

namespace ostrel {

const char* nameOf(CamTrigger t) {
    switch (t) {
        case CamTrigger::Top: return "Top";
        case CamTrigger::Bottom: return "Bottom";
        case CamTrigger::Side: return "Side";
    }
    return "?";
}

void FHTriggers::start() {
    FHControl* c = theControl.get();
    if (c && c->character) nameOfCha = c->character->name();
    if (c && c->spawnner) {
        nameOfEnemy = c->spawnner->eName;
        nameOfBullet = c->spawnner->eBullet;
    }
}

void FHTriggers::onTriggerEnter(GameObject& other) {
    FHControl* control = theControl.get();
    FHSpawnner* spawn = control ? control->spawnner.get() : nullptr;
    if (!spawn) return;
    std::string_view name = other.name();
    switch (myTriggerType) {
        case CamTrigger::Top:
            if (name.starts_with(nameOfEnemy))
                if (auto* e = other.get<FHEnemy>()) {
                    // Set first, because CallToShoot returns at once while imActivating is false.
                    e->imActivating = true;
                    e->CallToShoot();
                }
            break;
        case CamTrigger::Bottom:
            if (name == nameOfCha) {
                control->makeGameOver();
            } else if (name.starts_with(nameOfEnemy)) {
                if (auto* e = other.get<FHEnemy>()) e->imActivating = false;
                other.setActive(false);
                // Makes the turret active again at the next free height, its bullet back at the
                // muzzle.
                spawn->RespawnMe(&other);
            }
            break;
        case CamTrigger::Side:
            if (name.starts_with(nameOfBullet)) {
                // CallToShoot reloads the bullet only if it finds it inactive, so this has to come
                // first.
                other.setActive(false);
                // The number after the prefix names the turret: "BULLET" + (k + 10).
                int number = -1;
                std::string_view digits = name.substr(nameOfBullet.size());
                // A failed parse leaves number at -1, which the range test below rejects;
                // "BULLET39" gives k = 29, the last of 30 turrets.
                std::from_chars(digits.data(), digits.data() + digits.size(), number);
                size_t k = size_t(number - FHSpawnner::kFirstNumber);
                if (number >= FHSpawnner::kFirstNumber && k < spawn->ePool.size())
                    if (auto* e = spawn->ePool[k]->get<FHEnemy>()) e->CallToShoot();
            }
            break;
    }
}

}  // namespace ostrel
