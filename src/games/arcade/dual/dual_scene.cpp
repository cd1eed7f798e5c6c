/*
 * Builds the whole scene in code and wires its objects together. The rows of templates() go
 * through makeTemplate and slab to become inactive objects, which the spawner keeps as patterns to
 * clone. The controller is made first because the characters, the spawner and the replay button
 * all hold a pointer to it; its own references to them are filled in at the end. Nothing moves
 * here: play begins with DualControl::start.
 */
#include "games/arcade/dual/dual_scene.h"

#include <string>
#include <vector>

#include "core/save/temp_save.h"
#include "games/arcade/dual/dual_cha.h"
#include "games/arcade/dual/dual_control.h"
#include "games/arcade/dual/dual_obs.h"
#include "games/arcade/dual/dual_spawn.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 5;
constexpr float kViewHalfHeight = 4;   // the view is 8 high and 4.5 wide
constexpr float kCharacterSize = 0.56f;
// Less than half the drawn size (0.56 / 2 = 0.28), so the picture's edge can overlap an obstacle
// by up to 0.08 before the two touch.
constexpr float kCharacterRadius = 0.2f;
// The 2 units a second come from force * step / mass with a physics step of 0.02 s: 150 * 0.02 /
// 1.5 = 2. Changing the mass, the step or theForce changes the speed of the game.
constexpr float kCharacterMass = 1.5f;  // with the push of 150: 2 units a second each way
constexpr float kBarThickness = 0.42f;

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

// One part of an obstacle: a tinted slab (rounded when it is a disc) with a
// dark rim, and a solid collider of its size.
void slab(GameObject* ob, Vec2 at, Vec2 size, float degrees = 0, bool round = false) {
    GameObject* p = part(ob, "Part", {at.x, at.y, 0});
    // Turning the part itself carries the rim, the shine and the collider along with it.
    p->transform().localRotation = degrees;
    const std::string art = round ? "Sprites/circle" : "Sprites/square";
    // A disc takes its size from the width alone, here and in its collider, so round slabs need
    // equal sides.
    auto drawn = [round](Vec2 s) { return round ? arcade::circleArt(s.x) : arcade::squareArt(s); };
    addSprite(p, art, drawn(size), 5);
    // 0.1 larger in each direction, so 0.05 of the rim shows on every side.
    addSprite(part(p, "Rim", {0, 0, 0.05f}), art, drawn({size.x + 0.1f, size.y + 0.1f}), 4, {0.05f, 0.02f, 0.12f, 0.6f});
    // The shine stays within the slab: at a height of 0.42 it is centred 0.09 above the middle and
    // ends at 0.14, below the top edge at 0.21.
    addSprite(part(p, "Shine", {0, size.y * 0.22f, -0.05f}), art, {size.x * 0.86f, size.y * 0.22f}, 6, {1, 1, 1, 0.3f});
    if (round)
        p->add<physics::CircleCollider2D>()->setRadius(size.x * 0.5f);
    else
        p->add<physics::BoxCollider2D>()->setSize(size);
}

struct Template {
    const char* name;
    obType type;
    float rta;     // degrees per second
    // For a spinning obstacle this is the height of its whole sweep, not of a part: the discs of
    // Orbit sit 1.1 out with a radius of 0.25, so 2 * (1.1 + 0.25) = 2.7. DualSpawn spaces the
    // stack by it and DualObs uses it to tell when the obstacle has passed, so too small a value
    // brings neighbours too close and hides the obstacle while still in view.
    float height;  // world units
    float x;       // the obstacle's x, kept at every placement
    std::vector<std::pair<Vec2, Vec2>> slabs;  // centre and size of each part
    bool crossed = false;  // the second slab turned a quarter
    bool round = false;
};

// The obstacles. The characters are mirror images about x = 0, so every
// obstacle leaves a way through at some distance from the centre: the
// first four are the easy ones.
std::vector<Template> templates() {
    // The way through follows from centre and width. Sides covers 1.2 to 2.5 on either hand,
    // beyond the view's edge at 2.25, and leaves the middle open; Middle covers 0.55 each way and
    // leaves the outside. Teeth leaves 0.3 to 1.5, a lane 1.2 wide for a character 0.4 across.
    const float t = kBarThickness;
    return {
        {"Middle", obType::NoMove, 0, t, 0, {{{0, 0}, {1.1f, t}}}},
        {"Sides", obType::NoMove, 0, t, 0, {{{-1.85f, 0}, {1.3f, t}}, {{1.85f, 0}, {1.3f, t}}}},
        {"Spinner", obType::Rotate, 100, 1.8f, 0, {{{0, 0}, {1.8f, 0.3f}}}},
        {"Pair", obType::NoMove, 0, 0.6f, 0, {{{-1.1f, 0}, {0.6f, 0.6f}}, {{1.1f, 0}, {0.6f, 0.6f}}}, false, true},
        {"Orbit", obType::Rotate, 80, 2.7f, 0, {{{-1.1f, 0}, {0.5f, 0.5f}}, {{1.1f, 0}, {0.5f, 0.5f}}}, false, true},
        {"Cross", obType::Rotate, -70, 1.8f, 0, {{{0, 0}, {1.8f, 0.28f}}, {{0, 0}, {1.8f, 0.28f}}}, true},
        {"Teeth", obType::NoMove, 0, t, 0, {{{0, 0}, {0.6f, t}}, {{-2.0f, 0}, {1.0f, t}}, {{2.0f, 0}, {1.0f, t}}}},
        {"LongSpinner", obType::Rotate, 55, 3.2f, 0, {{{0, 0}, {3.2f, 0.28f}}}},
    };
}

GameObject* makeTemplate(const Template& t) {
    GameObject* ob = GameObject::create(t.name);
    ob->setActive(false);
    ob->transform().localPosition = {t.x, 0, 0};
    for (size_t i = 0; i < t.slabs.size(); ++i)
        slab(ob, t.slabs[i].first, t.slabs[i].second, t.crossed && i == 1 ? 90.f : 0.f, t.round);
    // The hub marks the point the obstacle turns about, its own origin.
    if (t.type == obType::Rotate) addSprite(part(ob, "Hub", {0, 0, -0.1f}), "Sprites/circle", {0.3f, 0.3f}, 7, {1, 1, 1, 0.9f});
    // The name and spawnControl are not set here: DualSpawn gives them to each clone.
    auto* d = ob->add<DualObs>();
    d->myType = t.type;
    d->rta = t.rta;
    d->myHeight = t.height;
    return ob;
}

GameObject* makeCharacter(GameObject* playLayout, const std::string& name, Color glow, DualControl* control) {
    GameObject* c = GameObject::create(name, playLayout);
    c->setActive(false);  // shown once wired, which dresses it
    addSprite(part(c, "Glow", {0, 0, 0.02f}), "Sprites/orb", {kCharacterSize * 1.6f, kCharacterSize * 1.6f}, 8, glow);
    // The ring is 0.56 * 1.12 = 0.63 across, so about 0.03 of it shows around the face.
    addSprite(part(c, "Ring", {0, 0, 0.01f}), "Sprites/circle", {kCharacterSize * 1.12f, kCharacterSize * 1.12f}, 9,
              {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face"), "Sprites/orb", {kCharacterSize, kCharacterSize}, 10);
    arcade::addCharacterBody(c, kCharacterRadius, kCharacterMass);
    auto* cha = c->add<DualCha>();
    cha->dControl = control;
    cha->face = face;
    cha->mbimg = arcade::memberDiscs();
    c->setActive(true);
    return c;
}

}  // namespace

void buildDualScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(16, 18, 52);
    sky.bottom = Color::rgba8(70, 36, 110);
    arcade::makeCamera({0, 0, -10}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("DualControl");
    auto* control = controlObj->add<DualControl>();
    control->soundFX[0] = addSound(controlObj, "Sounds/tap", 0.6f);
    control->soundFX[1] = addSound(controlObj, "Sounds/over");

    GameObject* playLayout = GameObject::create("_Playlayout");
    GameObject* container = GameObject::create("_poolContain", playLayout);
    GameObject* left = makeCharacter(playLayout, "_CRT0", Color::rgba8(255, 110, 170, 200), control);
    GameObject* right = makeCharacter(playLayout, "_CRT1", Color::rgba8(90, 200, 255, 200), control);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("spawner");
    auto* spawn = spawnObj->add<DualSpawn>();
    spawn->dControl = control;
    spawn->_poolContain = container;
    // Keeps the order of templates(), since DualSpawn takes the first four entries as the easy
    // ones.
    for (const Template& t : templates()) spawn->prf.push_back(makeTemplate(t));
    spawn->clForOb = {pal.primary, pal.secondary, pal.accent, Color::rgba8(255, 190, 60), Color::rgba8(90, 220, 170),
                       Color::rgba8(255, 110, 110)};

    GameObject* explode = arcade::makeBurstPrototype("_ExplodeFX", "Sprites/ring", pal.danger, 1.2f, 0.6f);
    if (auto* b = explode->get<arcade::Burst>()) {
        b->fromScale = 0.3f;
        b->toScale = 2.4f;
    }

    // The replay callback holds the plain control pointer, so it must not be called once the
    // controller is gone.
    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("Dual_HowTo"),
                               .picture = arcade::sprite("Sprites/diamond"),
                               .onReplay = [control] { control->clickRetry(); },
                               .replayName = "clickRetry()"});
    // DualControl::start reads these, so they must be set before it runs: without crt0 it finds no
    // left body or face to watch, and without the spawner no obstacle is placed.
    control->crt0 = left;
    control->crt1 = right;
    control->explodeFX = explode;
    control->spawner = spawn;
}

}  // namespace ostrel
