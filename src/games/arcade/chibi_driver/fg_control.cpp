#include "games/arcade/chibi_driver/fg_control.h"

#include <algorithm>
#include <cmath>

#include "games/arcade/chibi_driver/fg_spawn.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/panels.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace ostrel {
namespace {
constexpr float kGameOverDelay = 0.8f;  // seconds from the crash to the end panel
constexpr float kShake = 0.4f;          // world units
constexpr float kViewZ = -20;
constexpr float kViewAbove = 2.5f;      // the view's centre over the character
const Vec3 kChaStart{0, -2.5f, -1};     // in the wide mouth of the funnel
constexpr float kStartScale = 0.6f, kPlayScale = 0.2f, kShrinkSeconds = 0.3f;
}  // namespace

void FG_Control::start() {
    cam_ = render::Camera::main();
    if (cha) shape_ = cha->get<physics::CircleCollider2D>();
    arcade::declareEffect(eplFX.get());
    session.beginSetUp();
    if (spawn) spawn->letSetUp(true);
}

// The character waits, big, in the mouth of the funnel.
void FG_Control::readyToPlay() {
    touching = false;
    if (GameObject* view = theCam()) view->transform().localPosition = {0, 0, kViewZ};
    if (GameObject* c = cha.get()) {
        tween::kill(c);
        c->setWorldPosition(kChaStart);
        c->transform().localScale = {kStartScale, kStartScale, 0};
        if (realAva && face && !mbimg.empty()) face->sprite = mbimg[size_t(Random::range(0, int(mbimg.size())))];
    }
    session.completeSetUp();
    session.score = height();
}

void FG_Control::update() {
    if (session.takeFirstTap()) {
        if (spawn) spawn->firstTap();
        if (cha) tween::scale(cha.get(), kShrinkSeconds, kPlayScale);
    }
    if (!session.playing() || !cha) return;
    steer();
    Vec3 p = cha->worldPosition();
    float targetX = p.x;
    if (touching && cam_) targetX = cam_->canvasToWorld(input::Input::pointerPosition()).x;
    // The whole move, stopped at the first border on the way.
    Vec2 d{targetX - p.x, theSpeed * Time::deltaTime()};
    Vec2 to = spawn ? spawn->sweep({p.x, p.y}, d, radius()) : Vec2{p.x + d.x, p.y + d.y};
    cha->setWorldPosition({to.x, to.y, p.z});
    if (GameObject* view = theCam()) view->transform().localPosition = {0, to.y + kViewAbove, kViewZ};
    session.score = height();
}

// A press (or a touch beginning) takes the wheel; lifting the finger lets
// go, and the character keeps its x.
void FG_Control::steer() {
    if (input::Input::pointerDown()) touching = true;
    if (!input::Input::pointerHeld()) touching = false;
}

void FG_Control::onHit() {
    if (!session.playing()) return;
    touching = false;
    if (GameObject* c = cha.get()) {
        Vec3 p = c->worldPosition();
        arcade::playEffect(eplFX.get(), {p.x, p.y, -3});
    }
    if (sound) sound->play();
    makeGameOver();
}

void FG_Control::makeGameOver() {
    session.end(*this, arcade::Ending(kGameOverDelay).shaking(kShake).scoring([this] { return height(); }));
}

void FG_Control::clickRetry() {
    session.replay(*this);
    session.beginSetUp();
    if (spawn) spawn->letSetUp(false);
}

int FG_Control::height() const { return cha ? int(std::floor(cha->worldPosition().y)) : 0; }

float FG_Control::radius() const {
    if (!shape_ || !cha) return 0;
    Vec3 s = cha->lossyScale();
    return shape_->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

std::string FG_Control::chaText() const { return arcade::fieldText(cha ? cha->worldPosition() : Vec3{}); }

}  // namespace ostrel
