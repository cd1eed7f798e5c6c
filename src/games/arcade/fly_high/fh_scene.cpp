#include "games/arcade/fly_high/fh_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/fly_high/fh_character.h"
#include "games/arcade/fly_high/fh_control.h"
#include "games/arcade/fly_high/fh_enemy.h"
#include "games/arcade/fly_high/fh_spawnner.h"
#include "games/arcade/fly_high/fh_triggers.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/start_button.h"
#include "games/arcade/frame/view_zone.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 33;
constexpr float kViewHalfHeight = 5;
constexpr float kViewHalfWidth = kViewHalfHeight * 9 / 16;
constexpr float kTurretScale = 0.2f;     // the turret is drawn 5 times its size in its own axes
constexpr float kCharacterSize = 0.7f;
constexpr float kCharacterRadius = 0.27f;
constexpr float kCharacterMass = 1;      // with pushes of 140 and 120: 2.8 and 2.4 units a second
constexpr float kBulletMass = 0.5f;      // with pushes of 100 to 160: 4 to 6.4 units a second

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

// The turret, in its own axes (scale 0.2): a tinted dome on a dark mount,
// its barrel pointing up, and the bullet waiting at the muzzle.
GameObject* makeTurretTemplate() {
    const Color steel = Color::rgba8(40, 36, 62);
    GameObject* t = GameObject::create("_PRFEnemy");
    t->setActive(false);
    t->transform().localScale = {kTurretScale, kTurretScale, 1};
    addSprite(part(t, "Mount", {0, 0, 0.05f}), "Sprites/circle", {3.6f, 3.6f}, 4, steel);
    addSprite(part(t, "Barrel", {0, 1.6f, 0.03f}), "Sprites/square", {1.1f, 3.0f}, 3, steel);
    addSprite(part(t, "BarrelTip", {0, 3.0f, 0.02f}), "Sprites/square", {1.5f, 0.6f}, 3, steel);
    addSprite(t, "Sprites/circle", {2.8f, 2.8f}, 5);
    addSprite(part(t, "Eye", {0, 0.3f, -0.02f}), "Sprites/circle", {1.1f, 1.1f}, 6, {1, 1, 1, 0.9f});
    addSprite(part(t, "Pupil", {0, 0.5f, -0.03f}), "Sprites/circle", {0.5f, 0.5f}, 7, steel);
    auto* zone = t->add<physics::CircleCollider2D>();
    zone->setRadius(1.6f);
    zone->setTrigger(true);

    GameObject* bullet = part(t, "BULLET", {0, 4, 0});
    addSprite(part(bullet, "Glow", {0, 0, 0.01f}), "Sprites/orb", {2.6f, 2.6f}, 7, {1, 1, 1, 0.8f});
    addSprite(bullet, "Sprites/circle", {1.4f, 1.4f}, 8);
    auto* body = bullet->add<physics::Rigidbody2D>();
    body->setMass(kBulletMass);
    body->setContinuous(true);
    auto* shape = bullet->add<physics::CircleCollider2D>();
    shape->setRadius(0.6f);
    shape->setTrigger(true);

    auto* e = t->add<FHEnemy>();
    e->myBullet = bullet;
    e->sound = addSound(t, "Sounds/whoosh", 0.35f);
    return t;
}

// The character: a member face in a white ring with two small wings, and an
// arrow above (flying up) or below (flying down).
GameObject* makeCharacter(GameObject* playLayout, FHControl* control) {
    GameObject* c = GameObject::create("_Character", playLayout);
    const Color wing{1, 1, 1, 0.85f};
    for (int side : {-1, 1}) {
        GameObject* w = part(c, side < 0 ? "WingL" : "WingR", {side * 0.42f, 0.05f, 0.02f});
        w->transform().localRotation = side * -20.f;
        addSprite(w, "Sprites/circle", {0.42f, 0.22f}, 8, wing);
    }
    addSprite(part(c, "Ring", {0, 0, 0.01f}), "Sprites/circle", {kCharacterSize * 1.14f, kCharacterSize * 1.14f}, 9,
              {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face"), "Sprites/orb", {kCharacterSize, kCharacterSize}, 10);
    GameObject* up = part(c, "_SignUp", {0, 0.62f, 0});
    addSprite(up, "Sprites/triangle", {0.32f, 0.22f}, 10, ui::theme().palette.accent);
    GameObject* down = part(c, "_SignDown", {0, -0.62f, 0});
    down->transform().localRotation = 180;
    addSprite(down, "Sprites/triangle", {0.32f, 0.22f}, 10, ui::theme().palette.accent);

    auto* body = arcade::addCharacterBody(c, kCharacterRadius, kCharacterMass);
    auto* ch = c->add<FHCharacter>();
    ch->theControl = control;
    ch->signUp = up;
    ch->signDown = down;
    ch->myFace = face;
    ch->mbImage = arcade::memberDiscs();
    ch->myBody = body;
    return c;
}

void addTrigger(GameObject* cam, const std::string& name, CamTrigger type, Vec2 at, Vec2 size, FHControl* control) {
    auto* t = arcade::makeViewZone(cam, name, at, size)->add<FHTriggers>();
    t->myTriggerType = type;
    t->theControl = control;
}

}  // namespace

void buildFlyHighScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(20, 26, 70);
    sky.bottom = Color::rgba8(60, 110, 170);
    GameObject* cam = arcade::makeCamera({0, 0, -50}, kViewHalfHeight, sky);
    // The corridor's walls, where the turrets are mounted, travel with the view.
    for (int side : {-1, 1}) {
        GameObject* wall = part(cam, side < 0 ? "WallL" : "WallR", {side * 2.3f, 0, 49});
        addSprite(wall, "Sprites/square", {0.9f, kViewHalfHeight * 2.4f}, -50, {0.05f, 0.04f, 0.15f, 0.35f});
    }

    GameObject* controlObj = GameObject::create("FHControl");
    auto* control = controlObj->add<FHControl>();
    control->sound = addSound(controlObj, "Sounds/over");

    // The trigger areas that frame the view: turrets wake just above its top
    // edge (not before the climb begins) and leave below its bottom edge;
    // the sides catch bullets however steeply they fly.
    addTrigger(cam, "TopTrigger", CamTrigger::Top, {0, kViewHalfHeight + 0.65f}, {kViewHalfWidth * 2, 0.6f}, control);
    addTrigger(cam, "BottomTrigger", CamTrigger::Bottom, {0, -kViewHalfHeight - 1.35f}, {kViewHalfWidth * 2, 2}, control);
    addTrigger(cam, "SideTriggerL", CamTrigger::Side, {-kViewHalfWidth - 0.6f, 0}, {1, 60}, control);
    addTrigger(cam, "SideTriggerR", CamTrigger::Side, {kViewHalfWidth + 0.6f, 0}, {1, 60}, control);

    GameObject* playLayout = GameObject::create("_PlayLayout");
    GameObject* turrets = GameObject::create("_CTNEnemy", playLayout);
    GameObject* character = makeCharacter(playLayout, control);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("_Spawnner");
    auto* spawn = spawnObj->add<FHSpawnner>();
    spawn->theControl = control;
    spawn->prfEnemy = makeTurretTemplate();
    spawn->ctnEnemy = turrets;
    spawn->clForEnemies = {pal.danger, pal.accent, Color::rgba8(255, 150, 60), Color::rgba8(200, 90, 255),
                            Color::rgba8(255, 90, 140)};

    // No replay of its own: the end panel's replay loads the scene again.
    GameObject* pregame = arcade::makeSessionPanels(control->session, playLayout,
                                                    {.title = tempSave::listGameNames[kGameNumber],
                                                     .howTo = l10n::translate("FH_HowTo"),
                                                     .picture = arcade::sprite("Sprites/ship"),
                                                     .endPanelName = "_Over",
                                                     .onReplay = nullptr,
                                                     .replayName = "replay()"});
    arcade::addStartButton(pregame, "ClickFighting()", [control] { control->ClickFighting(); });
    control->spawnner = spawn;
    control->character = character;
}

}  // namespace ostrel
