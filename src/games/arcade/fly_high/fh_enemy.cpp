#include "games/arcade/fly_high/fh_enemy.h"

#include <cmath>

#include "games/arcade/frame/body_moves.h"


namespace ostrel {
namespace {
const Vec3 kMuzzle{0, 4, 0};  // where the bullet waits, in the turret's axes

float shortestTurn(float from, float to) { return std::remainder(to - from, 360.f); }
}  // namespace

void FHEnemy::ResetMe(Color theCol) {
    transform().localRotation = 0;
    if (auto* r = gameObject().get<render::SpriteRenderer>()) r->color = theCol;
    if (myBullet)
        if (auto* r = myBullet->get<render::SpriteRenderer>()) r->color = theCol;
    ResetMyBullet();
    imActivating = false;
    turning_ = false;
}

void FHEnemy::ResetMyBullet() {
    GameObject* b = myBullet.get();
    if (!b) return;
    if (auto* body = b->get<physics::Rigidbody2D>()) body->setVelocity({0, 0});
    b->transform().localRotation = 0;
    b->transform().localPosition = kMuzzle;
    b->setActive(true);
}

// Aim from the turret's side and height against the character: turrets on
// the right aim left, those on the left aim right; above the character
// they aim down across the corridor, below it up across it.
void FHEnemy::CallToShoot() {
    if (!imActivating) return;
    if (myBullet && !myBullet->activeSelf()) ResetMyBullet();
    Vec3 p = gameObject().worldPosition();
    float chaY = theChaTran ? theChaTran->worldPosition().y : 0;
    bool below = p.y < chaY;
    if (p.x > 0)
        sAng = below ? std::array<float, 2>{40, 80} : std::array<float, 2>{100, 140};
    else
        sAng = below ? std::array<float, 2>{-80, -40} : std::array<float, 2>{-140, -100};
    turnFrom_ = transform().localRotation;
    turnTo_ = Random::range(sAng[0], sAng[1]);
    turnTime_ = 0;
    turning_ = true;
}

// The turn (the shortest way, easing out), then the shot.
void FHEnemy::update() {
    if (!turning_) return;
    turnTime_ += Time::deltaTime();
    float t = rtTime > 0 ? std::min(1.f, turnTime_ / rtTime) : 1.f;
    float eased = 1 - (1 - t) * (1 - t);
    transform().localRotation = turnFrom_ + shortestTurn(turnFrom_, turnTo_) * eased;
    if (t < 1) return;
    turning_ = false;
    FireBullet();
}

void FHEnemy::FireBullet() {
    if (!imActivating || !myBullet) return;
    if (sound) sound->play();
    auto* body = myBullet->get<physics::Rigidbody2D>();
    if (!body) return;
    float a = gameObject().worldRotation() * kDegToRad;
    Vec2 up{-std::sin(a), std::cos(a)};
    arcade::pushBody(body, up * Random::range(pushMin, pushMax));
}

}  // namespace ostrel
