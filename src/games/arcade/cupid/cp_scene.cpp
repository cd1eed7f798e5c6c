/*
 * Builds the Cupid scene from simple sprites and trigger shapes, then wires it together. The arrow
 * is the one moving body with a physics component; the target above and the miss zone over the
 * view carry trigger shapes for it to run into. Both of those hold the controller, and the
 * controller holds the panels, the bow's two string poses, the arrow and the spawn. The spawn's
 * hit count feeds the score display directly.
 */
#include "games/arcade/cupid/cp_scene.h"

#include <cmath>
#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/cupid/cp_control.h"
#include "games/arcade/cupid/cp_miss_zone.h"
#include "games/arcade/cupid/cp_spawn.h"
#include "games/arcade/cupid/cp_target.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/end_panel.h"
#include "games/arcade/frame/scene_kit.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Index into tempSave::listGameNames for the title on the instructions panel.
constexpr int kGameNumber = 19;
constexpr float kTargetArt = 4;  // target width at scale 1

render::SpriteRenderer* addSprite(GameObject* o, const std::string& path, Vec2 size, int order, Color tint = {}) {
    auto* r = o->add<render::SpriteRenderer>();
    r->sprite = arcade::sprite(path);
    r->size = size;
    r->sortingOrder = order;
    r->color = tint;
    r->raycastTarget = false;
    return r;
}

GameObject* part(GameObject* parent, const std::string& name, Vec3 at, float rot = 0) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().localPosition = at;
    o->transform().localRotation = rot;
    return o;
}

const Color kWood = Color::rgba8(150, 84, 48), kString = Color::rgba8(250, 240, 230);

// A straight stroke from a to b (a limb segment, a string).
void stroke(GameObject* parent, const std::string& name, Vec2 a, Vec2 b, float width, int order, Color tint) {
    // The square's long side lies along y, so the angle from atan2, turned into degrees, is
    // reduced by 90: a stroke to the right has atan2 of 0 and is rotated by -90. The length gains
    // 0.6 of the width so that neighbouring strokes overlap at the joints; a limb 0.16 wide grows
    // by 0.096, half of it at each end.
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    float deg = std::atan2(dy, dx) / kDegToRad - 90;
    GameObject* o = part(parent, name, {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}, deg);
    addSprite(o, "Sprites/square", {width, len + width * 0.6f}, order, tint);
}

// The bow, bent toward the target: limbs along an arc, and its string drawn
// back with the arrow nocked (A) or straight after the shot (B).
GameObject* makeBow() {
    GameObject* bow = part(nullptr, "_TheBow", {0, -3.75f, 0});
    constexpr float kR = 1.2f, kEnd = 70 * kDegToRad;
    constexpr int kSegments = 10;
    // Points on a circle of radius 1.2, from -70 to 70 degrees off the vertical, lowered by the
    // radius so the crown is at the bow's origin. Point 0 is about (-1.13, -0.79), point 5 is (0,
    // 0) and point 10 is (1.13, -0.79).
    auto arc = [&](int i) {
        float t = -kEnd + 2 * kEnd * float(i) / kSegments;
        return Vec2{kR * std::sin(t), kR * std::cos(t) - kR};
    };
    GameObject* limbs = part(bow, "Limbs", {0, 0, 0});
    for (int i = 0; i < kSegments; ++i) stroke(limbs, "Limb", arc(i), arc(i + 1), 0.16f, 5, kWood);
    addSprite(part(bow, "Grip", {0, -0.02f, 0}), "Sprites/square", {0.24f, 0.34f}, 6, Color::rgba8(110, 60, 36));
    // The nock lies about 0.26 below the limb ends, which gives the drawn string its V shape.
    Vec2 left = arc(0), right = arc(kSegments), nock{0, -1.05f};
    GameObject* a = part(bow, "_BShotA", {0, 0, 0});
    stroke(a, "StringL", left, nock, 0.035f, 4, kString);
    stroke(a, "StringR", right, nock, 0.035f, 4, kString);
    GameObject* b = part(bow, "_BShotB", {0, 0, 0});
    stroke(b, "String", left, right, 0.035f, 4, kString);
    // The bow begins drawn. CupidControl swaps the two poses at the shot and swaps them back when
    // the arrow returns.
    b->setActive(false);
    return bow;
}

GameObject* makeArrow() {
    const auto& pal = ui::theme().palette;
    GameObject* arrow = part(nullptr, "_TheArrow", {0, -4, 0});
    // Drawn with its nock at the string: the shaft reaches up through the grip.
    addSprite(part(arrow, "Shaft", {0, 0, 0}), "Sprites/square", {0.07f, 1.3f}, 7, kWood);
    addSprite(part(arrow, "Head", {0, 0.72f, 0}), "Sprites/heart", {0.34f, 0.3f}, 8, pal.danger);
    addSprite(part(arrow, "Fletch", {0, -0.6f, 0}), "Sprites/triangle", {0.3f, 0.24f}, 8, kString);
    // Only the tip can hit: the box covers 0.42 to 0.82 above the arrow's origin, so the shaft and
    // the fletching pass through without contact.
    auto* tip = arrow->add<physics::BoxCollider2D>();
    tip->setSize({0.2f, 0.4f});
    tip->setOffset({0, 0.62f});
    tip->setTrigger(true);
    arrow->add<physics::Rigidbody2D>()->setBodyType(physics::BodyType::Kinematic);
    return arrow;
}

void setPaths(CupidTarget* t) {
    // Corner points of the five paths, all within 2 units sideways and 1 unit up or down of their
    // origin. Wider points would carry the target further towards the sides of the view.
    t->mPoint0 = {{-2, 0}, {0, 0.6f}, {2, 0}, {0, -0.6f}};
    t->mPoint1 = {{-2, 0.5f}, {0, 0}, {2, -0.5f}, {2, 0.5f}, {0, 0}, {-2, -0.5f}};
    t->mPoint2 = {{-1.8f, 0.8f}, {1.8f, 0.8f}, {1.8f, -0.8f}, {-1.8f, -0.8f}};
    t->mPoint3 = {{-2, 0}, {-1, 0.9f}, {0, 0}, {1, 0.9f}, {2, 0}, {1, -0.5f}, {0, 0.3f}, {-1, -0.5f}};
    t->mPoint4 = {{0, 1}, {2, -0.6f}, {-2, -0.6f}};
}

}  // namespace

void buildCupidScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, 5, arcade::SkyLook{Color::rgba8(255, 150, 180), Color::rgba8(255, 214, 170), 24});

    GameObject* controlObj = GameObject::create("CupidControl");
    auto* control = controlObj->add<CupidControl>();
    control->speaker = controlObj->add<audio::AudioSource>();
    // The order matters: CupidControl plays index 0 for the shot and index 1 for the hit.
    control->soundFX = {Resources::load<audio::Clip>("Sounds/whoosh"), Resources::load<audio::Clip>("Sounds/right")};

    GameObject* bow = makeBow();
    GameObject* arrow = makeArrow();

    GameObject* container = part(nullptr, "_Container", {0, -1, 0});
    // The container's offset counts too, so the target starts at world y = -1 + 6 = 5.
    GameObject* character = part(container, "_Character", {0, 6, 0});
    addSprite(character, "Sprites/heart", {kTargetArt * 1.1f, kTargetArt}, 3, pal.danger);
    auto* face = addSprite(part(character, "Face", {0, 0.15f, -0.1f}), "", {kTargetArt * 0.62f, kTargetArt * 0.62f}, 4);
    auto* hitArea = character->add<physics::CircleCollider2D>();
    // Radius 1.68 at scale 1, a little inside the heart's half height of 2, so the art's outer rim
    // does not count as a hit.
    hitArea->setRadius(kTargetArt * 0.42f);
    hitArea->setTrigger(true);
    auto* target = character->add<CupidTarget>();
    target->cControl = control;
    target->theArrow = arrow;
    target->face = face;
    setPaths(target);

    GameObject* spawnObj = GameObject::create("CupidSpawn");
    auto* spawn = spawnObj->add<CupidSpawn>();
    spawn->cControl = control;
    spawn->mbImage = arcade::memberDiscs();
    spawn->character = character;
    spawn->container = container;
    // The hits so far, over the play field.
    arcade::makeScoreDisplay(GameObject::create("ScoreField"), spawn->spCount);

    // Above the top of the view: an arrow that gets there missed.
    GameObject* miss = part(nullptr, "MissZone", {0, 7.5f, 0});
    auto* missBox = miss->add<physics::BoxCollider2D>();
    // The zone spans y 6 to 9. The arrow's tip box ends 0.82 above its origin, so contact begins
    // at arrow y = 5.18, about 0.6 seconds after a shot from -4 at speed 15. The height also
    // guards against long frames: the 0.4 high tip would need a step of more than 3.4 units to
    // jump over it.
    missBox->setSize({30, 3});
    missBox->setTrigger(true);
    miss->add<CupidMissZone>()->cControl = control;

    GameObject* fx = arcade::makeBurstPrototype("_HitFX", "Sprites/heart", pal.danger, 1.4f, 0.5f);
    if (auto* b = fx->get<arcade::Burst>()) b->toScale = 2.2f;

    GameObject* instruct = arcade::makePregamePanel("_Instruct", tempSave::listGameNames[kGameNumber],
                                                    l10n::translate("CP_HowTo"), arcade::sprite("Sprites/heart"));
    GameObject* over = arcade::makeEndPanel("_Over", [control] { control->ClickReplay(); });

    // CupidControl::start uses these references through CallSetUp, so they have to be in place
    // before it runs.
    control->session.pregame = instruct;
    control->session.endPanel = over;
    control->cSpawn = spawn;
    control->theBow = bow;
    // Found by position: makeBow adds Limbs, Grip, _BShotA and _BShotB in that order. A part added
    // ahead of the string poses shifts both indices.
    control->bShotA = bow->children()[2].get();
    control->bShotB = bow->children()[3].get();
    control->theArrow = arrow;
    control->hitFX = fx;
}

}  // namespace ostrel
