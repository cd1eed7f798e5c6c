/*
 * Assembles the scene in code: the controller, then the ring with its two contact parts, then the
 * spawner with an inactive segment template. At run time the spawner lays copies of that template,
 * the controller slides the ring along them, and a contact part touched by the wire calls back to
 * the controller. The references are plain assignments, so they must all be in place before the
 * controller's start runs.
 */
#include "games/arcade/the_ring/ring_scene.h"

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/the_ring/ring_cha.h"
#include "games/arcade/the_ring/ring_control.h"
#include "games/arcade/the_ring/ring_line.h"
#include "games/arcade/the_ring/ring_spawn.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/shapes.h"
#include "platform/render/procedural.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 8;
constexpr float kViewHalfHeight = 5;
// The ring, seen at a slant: an upright oval the wire runs through. The
// wire's way through is kGap either side of the centre; the contact parts
// sit just beyond it, above and below.
constexpr Vec2 kRingArt{1.0f, 2.4f};
constexpr float kGap = 0.8f;
constexpr Vec2 kPartSize{0.16f, 0.36f};
constexpr float kRingMass = 1;
constexpr float kRingGravity = 0.55f;  // of the world's gravity
// Divided by the thickness 0.2 this gives 1.5 local units, and RingLine::posMyChain leaves the
// bead a world scale of 0.2, so 1.5 * 0.2 = 0.3 again. The thickness is also a constant in
// ring_spawn.cpp; both must change together.
constexpr float kBead = 0.3f;         // the bead at each joint, world units

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

std::shared_ptr<render::Sprite> wireSprite() {
    return render::Sprite::whole(render::Texture::fromImage(render::verticalGradient(
                                     4, 32, Color::rgba8(255, 244, 196), Color::rgba8(176, 112, 28))),
                                 "wire");
}

// A unit-long segment along its x axis, its collider and art spanning
// (0, -0.5) to (1, 0.5) before its scale; the bead on its far end.
GameObject* makeSegmentTemplate() {
    GameObject* prf = GameObject::create("_PRF");
    // Inactive, so the template itself neither updates nor touches the ring.
    prf->setActive(false);
    // RingCha ignores whatever lacks this tag; without it the wire could never end the game.
    prf->setTag(kRingWireTag);
    auto* box = prf->add<physics::BoxCollider2D>();
    // Half a unit forward puts the origin at the segment's start, so scaling to a length moves
    // only the far end, and a rotation swings the segment about its joint.
    box->setOffset({0.5f, 0});
    box->setTrigger(true);
    auto* bar = part(prf, "Bar", {0.5f, 0, 0})->add<render::SpriteRenderer>();
    bar->sprite = wireSprite();
    bar->size = {1, 1};
    bar->sortingOrder = 5;
    bar->raycastTarget = false;
    GameObject* chain = part(prf, "myChain", {1, 0, -0.1f});
    // Drawn against the segment's thickness (0.2): the chain's own scale keeps it round.
    auto* bead = addSprite(chain, "Sprites/circle", arcade::circleArt(kBead / 0.2f), 6, Color::rgba8(255, 214, 92));
    GameObject* wpoint = part(prf, "wpoint", {0, 0, -3});
    auto* line = prf->add<RingLine>();
    line->myChain = chain;
    line->wpoint = wpoint;
    line->chainArt = bead;
    return prf;
}

GameObject* makeRing(GameObject* playLayout, RingControl* control, GameObject* crash) {
    GameObject* ring = GameObject::create("_TheRing", playLayout);
    addSprite(part(ring, "Glow", {0, 0, 0.2f}), "Sprites/circle", {kRingArt.x * 1.6f, kRingArt.y * 1.25f}, 3,
              {1, 0.45f, 0.75f, 0.22f});
    addSprite(part(ring, "Hoop", {0, 0, -0.2f}), "Sprites/ring", kRingArt, 8, Color::rgba8(255, 92, 170));
    addSprite(part(ring, "Shine", {-0.12f, 0.3f, -0.3f}), "Sprites/circle", {0.12f, 0.3f}, 9, {1, 1, 1, 0.8f});
    auto* body = ring->add<physics::Rigidbody2D>();
    // Kinematic keeps gravity from pulling the ring down while it waits; RingControl::update makes
    // it Dynamic on the first tap.
    body->setBodyType(physics::BodyType::Kinematic);
    body->setMass(kRingMass);
    body->setGravityScale(kRingGravity);
    // Keeps the contact parts straight above and below the centre while the body falls and is
    // kicked.
    body->setFreezeRotation(true);
    for (float side : {1.f, -1.f}) {
        GameObject* p = part(ring, side > 0 ? "RingTop" : "RingBottom", {0, side * (kGap + kPartSize.y / 2), 0});
        auto* box = p->add<physics::BoxCollider2D>();
        box->setSize(kPartSize);
        // As a trigger the part reports the wire without being pushed by it, so the ring's height
        // changes only through gravity and kicks.
        box->setTrigger(true);
        auto* cha = p->add<RingCha>();
        cha->efx = crash;
        cha->rControl = control;
        cha->sound = addSound(p, "Sounds/over", 0.8f);
    }
    return ring;
}

}  // namespace

void buildTheRingScene() {
    arcade::SkyLook sky;
    sky.top = Color::rgba8(28, 30, 92);
    sky.bottom = Color::rgba8(206, 96, 150);
    sky.stars = 30;
    arcade::makeCamera({0, 0, -20}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("RingControl");
    auto* control = controlObj->add<RingControl>();
    control->sound = addSound(controlObj, "Sounds/jump", 0.6f);

    GameObject* playLayout = GameObject::create("_Playlayout");
    GameObject* container = GameObject::create("_Container", playLayout);
    GameObject* crash = arcade::makeBurstPrototype("_CrashFX", "Sprites/ring", ui::theme().palette.danger, 1.6f, 0.6f);
    if (auto* b = crash->get<arcade::Burst>()) {
        b->fromScale = 0.3f;
        b->toScale = 2.4f;
    }
    GameObject* ring = makeRing(playLayout, control, crash);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("_Spawn");
    auto* spawn = spawnObj->add<RingSpawn>();
    spawn->rControl = control;
    spawn->prf = makeSegmentTemplate();
    spawn->container = container;

    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("RING_HowTo"),
                               .picture = arcade::sprite("Sprites/ring"),
                               .onReplay = [control] { control->clickRetry(); },
                               .replayName = "clickRetry()",
                               .withLoading = true});
    // RingControl::start reads these three. Without the spawner no wire is laid, and letSetUp
    // never gets to call readyToPlay.
    control->theRing = ring;
    control->spawn = spawn;
    control->crashFX = crash;
}

}  // namespace ostrel
