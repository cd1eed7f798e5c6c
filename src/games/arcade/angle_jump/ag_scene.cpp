#include "games/arcade/angle_jump/ag_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/angle_jump/ag_ball.h"
#include "games/arcade/angle_jump/ag_control.h"
#include "games/arcade/angle_jump/ag_killer.h"
#include "games/arcade/angle_jump/ag_planet.h"
#include "games/arcade/angle_jump/ag_spawnner.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 17;
constexpr float kViewHalfHeight = 5;    // world units above and below the view centre
constexpr float kPlanetArt = 3.2f;      // planet diameter before its scale, world units
constexpr float kBallSize = 0.56f;      // drawn ball, glow included
constexpr float kBallRadius = 0.22f;    // the ball's collider

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

// A skull drawn from plain shapes, in the planet's axes.
GameObject* makeSkull(GameObject* planet) {
    const Color bone{0.96f, 0.95f, 0.9f, 1}, dark{0, 0, 0, 1};
    GameObject* skull = part(planet, "_Skull", {0, 0, -0.1f});
    float k = kPlanetArt / 2.56f;  // the shapes below are laid out for a disc 2.56 across
    skull->transform().localScale = {k, k, 1};
    addSprite(part(skull, "Cranium", {0, 0.18f, 0}), "Sprites/circle", {1.7f, 1.6f}, 3, bone);
    addSprite(part(skull, "Jaw", {0, -0.55f, 0}), "Sprites/square", {0.95f, 0.6f}, 3, bone);
    addSprite(part(skull, "EyeL", {-0.36f, 0.2f, 0}), "Sprites/circle", {0.5f, 0.52f}, 4, dark);
    addSprite(part(skull, "EyeR", {0.36f, 0.2f, 0}), "Sprites/circle", {0.5f, 0.52f}, 4, dark);
    GameObject* nose = part(skull, "Nose", {0, -0.2f, 0});
    addSprite(nose, "Sprites/triangle", {0.24f, 0.22f}, 4, dark);
    for (int i = 0; i < 3; ++i)
        addSprite(part(skull, "Tooth" + std::to_string(i), {-0.22f + 0.22f * i, -0.66f, 0}), "Sprites/square",
                  {0.06f, 0.3f}, 4, dark);
    return skull;
}

// The planet template: a tinted disc with a halo, the member picture, the
// launch arrow on its rim, the skull, and a trigger area the size of the disc.
GameObject* makePlanetTemplate() {
    GameObject* prf = GameObject::create("_ThePRF");
    prf->setActive(false);
    addSprite(prf, "Sprites/circle", {kPlanetArt, kPlanetArt}, 2);
    addSprite(part(prf, "Halo", {0, 0, 0.1f}), "Sprites/ring", {kPlanetArt * 1.28f, kPlanetArt * 1.28f}, 1,
              {1, 1, 1, 0.3f});
    auto* mem = addSprite(part(prf, "_Mem", {0, 0, -0.1f}), "", {kPlanetArt * 0.74f, kPlanetArt * 0.74f}, 3);
    auto* arrow = addSprite(part(prf, "_Arrow", {0, kPlanetArt * 0.5f + 0.45f, 0}), "Sprites/triangle", {0.9f, 0.7f}, 3);
    GameObject* skull = makeSkull(prf);
    auto* trigger = prf->add<physics::CircleCollider2D>();
    trigger->setRadius(kPlanetArt * 0.5f);
    trigger->setTrigger(true);
    auto* planet = prf->add<AG_Planet>();
    planet->mem = mem;
    planet->arrow = arrow;
    planet->skull = skull;
    return prf;
}

}  // namespace

void buildAngleJumpScene() {
    const auto& pal = ui::theme().palette;

    // The view, carrying the recycling zone: from half a unit below the
    // bottom of the view to far above it, so planets leave it only by falling
    // behind.
    GameObject* cam = arcade::makeCamera({0, 0, -10}, kViewHalfHeight);
    constexpr float kZoneHeight = 2000;
    GameObject* zone = part(cam, "AG_Killer", {0, -kViewHalfHeight - 0.5f + kZoneHeight / 2, 10});
    auto* zoneBox = zone->add<physics::BoxCollider2D>();
    zoneBox->setSize({40, kZoneHeight});
    zoneBox->setTrigger(true);
    auto* killer = zone->add<AG_Killer>();

    GameObject* controlObj = GameObject::create("AG_Control");
    auto* control = controlObj->add<AG_Control>();
    control->sound = addSound(controlObj, "Sounds/over");

    // The play field: the planets and the ball, with the score on top.
    GameObject* playLayout = GameObject::create("_PlayLayout");
    GameObject* container = GameObject::create("_Container", playLayout);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* ballObj = GameObject::create("TheBall", playLayout);
    auto* ballArt = addSprite(ballObj, "Sprites/orb", {kBallSize, kBallSize}, 10);
    auto* ballShape = ballObj->add<physics::CircleCollider2D>();
    ballShape->setRadius(kBallRadius);
    ballObj->add<physics::Rigidbody2D>()->setBodyType(physics::BodyType::Kinematic);
    auto* ball = ballObj->add<AG_Ball>();
    ball->aControl = control;
    ball->renderer = ballArt;
    ball->sound = addSound(ballObj, "Sounds/jump", 0.8f);

    // The pool of planets.
    GameObject* spawnObj = GameObject::create("_Spawnner");
    auto* spawn = spawnObj->add<AG_Spawnner>();
    spawn->aControl = control;
    spawn->container = container;
    spawn->thePRF = makePlanetTemplate();
    spawn->plColor = {pal.primary, pal.secondary, pal.accent, pal.success, Color::rgba8(90, 180, 255),
                      Color::rgba8(255, 140, 90)};
    spawn->memberImage = arcade::memberDiscs();
    killer->spawn = spawn;

    // Effects: a ring where the ball lands (with the landing sound) and a
    // burst where it dies.
    GameObject* meet = arcade::makeBurstPrototype("_MeetFX", "Sprites/ring", {1, 1, 1, 0.9f}, 1.3f, 0.45f);
    addSound(meet, "Sounds/land", 0.7f)->playOnAwake = true;
    GameObject* die = arcade::makeBurstPrototype("_DieFX", "Sprites/ring", pal.danger, 1.4f, 0.6f);
    if (auto* b = die->get<arcade::Burst>()) {
        b->fromScale = 0.3f;
        b->toScale = 2.6f;
    }

    // Panels.
    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("AG_HowTo"),
                               .picture = arcade::sprite("Sprites/planet"),
                               .onReplay = [control] { control->ClickReplay(); },
                               .withLoading = true});
    control->theBall = ballObj;
    control->dieFX = die;
    control->meetFX = meet;
    control->spawnner = spawn;
}

}  // namespace ostrel
