#include "games/arcade/up_and_down/ud_control.h"

#include <cstdio>

#include "games/arcade/frame/panels.h"
#include "games/arcade/up_and_down/ud_spawn.h"
#include "platform/tween/tween.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.8f;  // from the hit to the end panel
constexpr float kShake = 0.5f;
constexpr float kWaitScale = 0.5f, kPlayScale = 0.25f, kShrinkSeconds = 0.3f;
const Vec3 kCharacterStart{0, -2, 0};
}  // namespace

const char* nameOf(UDState s) {
    switch (s) {
        case UDState::Loading: return "Loading";
        case UDState::Preparing: return "Preparing";
        case UDState::Playing: return "Playing";
        case UDState::Over: return "Over";
    }
    return "?";
}

void UDControl::start() {
    // The score text is rewritten in place on each coin: room for any score.
    if (scoreLabel) scoreLabel->text.reserve(scorePrefix.size() + 16);
    if (spawnner) spawnner->PrepareEnemies(true);
}

void UDControl::PreloadComplete() {
    arcade::hidePanels({session.endPanel.get(), scoreTxt.get()});
    if (GameObject* coin = theCoin.get()) coin->transform().localPosition = {0, coinY, 0};
    if (face && !mbPhoto.empty()) face->sprite = mbPhoto[size_t(Random::range(0, int(mbPhoto.size())))];
    if (GameObject* c = character.get()) {
        tween::kill(c);
        c->transform().localPosition = kCharacterStart;
        c->transform().localScale = {kWaitScale, kWaitScale, 1};
    }
    goingUp = true;
    showWay();
    session.completeSetUp();  // score 0, _Playlayout and _Instruct shown, Preparing
}

// The first tap starts the launches and the climb toward the first coin;
// each later tap turns the character round. It turns back by itself at the
// top and the bottom.
void UDControl::update() {
    if (session.takeFirstTap()) {
        if (GameObject* c = character.get()) tween::scale(c, kShrinkSeconds, kPlayScale);
        if (spawnner) spawnner->CallStart();
    } else if (session.playing() && arcade::tapBegan()) {
        goingUp = !goingUp;
        showWay();
    }
    if (!session.playing()) return;
    GameObject* c = character.get();
    if (!c) return;
    Vec3& p = c->transform().localPosition;
    p.x = 0;
    p.y += (goingUp ? moveSpeed : -moveSpeed) * Time::deltaTime();
    if (p.y >= topY || p.y <= bottomY) {
        p.y = p.y >= topY ? topY : bottomY;
        goingUp = p.y < 0;
        showWay();
    }
}

void UDControl::showWay() {
    if (GameObject* s = signUp.get()) s->setActive(goingUp);
    if (GameObject* s = signDown.get()) s->setActive(!goingUp);
}

void UDControl::play(size_t sound) {
    if (sound < soundFX.size() && soundFX[sound]) soundFX[sound]->play();
}

void UDControl::aCoinCollected() {
    if (!session.playing()) return;
    session.score += 1;
    if (scoreLabel) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", int(session.score));
        scoreLabel->text.assign(scorePrefix).append(digits);
    }
    arcade::showPanel(scoreTxt.get());
    play(0);
    if (GameObject* coin = theCoin.get())
        coin->transform().localPosition = {0, coin->transform().localPosition.y == coinY ? -coinY : coinY, 0};
}

// The first touch ends the game: launching stops at once (a launch that
// was waiting is dropped), every monster stops where it is, and later
// touches change nothing.
void UDControl::imHit() {
    if (!session.playing()) return;
    play(1);
    if (spawnner) spawnner->CallStop();
    makeGameOver();
}

void UDControl::makeGameOver() { session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake)); }

void UDControl::clickReplay() {
    session.replay(*this);
    session.state = UDState::Loading;
    if (spawnner) spawnner->PrepareEnemies(false);
}

std::string UDControl::positionText(const GameObject* o) const {
    return arcade::fieldNumber(o ? o->transform().localPosition.y : 0.f);
}

}  // namespace ostrel
