/*
 * Builds the scene's objects and wires them by pointer before play. buildUpAndDownScene makes the
 * UDControl first, because the character, coin, score text, side zones and spawner take it or fill
 * its fields. Contacts then run through trigger colliders, where UDEnm and UDTrigger act on the
 * control or the monster. The monster template goes to UDSpawn, which clones it into a pool under
 * _Container. The session panels come last, and the end panel's callback leads to clickReplay.
 */
#include "games/arcade/up_and_down/ud_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/up_and_down/ud_control.h"
#include "games/arcade/up_and_down/ud_enm.h"
#include "games/arcade/up_and_down/ud_spawn.h"
#include "games/arcade/up_and_down/ud_trigger.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 15;
constexpr float kViewHalfHeight = 5;
constexpr float kCharacterArt = 1.6f;      // the photo's size at scale 1 (it plays at 0.25)
constexpr float kCharacterRadius = 0.72f;  // at scale 1
constexpr float kMonsterRadius = 0.27f;    // at scale 1

using arcade::addSprite;
using arcade::part;

// A round little monster looking the way it heads (right, unless mirrored).
GameObject* makeMonsterTemplate() {
    const Color dark = Color::rgba8(40, 24, 60);
    GameObject* m = GameObject::create("_MonsterPrefab");
    m->setActive(false);
    for (float x : {-0.17f, 0.13f})
        addSprite(part(m, "Foot", {x, -0.25f, 0.02f}), "Sprites/circle", {0.16f, 0.1f}, 5, dark);
    addSprite(part(m, "Horn", {-0.14f, 0.27f, 0.02f}), "Sprites/triangle", {0.14f, 0.14f}, 5, dark);
    addSprite(part(m, "Horn", {0.1f, 0.28f, 0.02f}), "Sprites/triangle", {0.14f, 0.14f}, 5, dark);
    // Order 6 puts it over the feet and horns and under the face. It gets no colour here because
    // PrepareEnemies tints it by row.
    auto* body = addSprite(m, "Sprites/circle", {0.64f, 0.56f}, 6);
    // Eyes, pupils and mouth lean to positive x, so the face looks right; launchOne mirrors it
    // with a negative x scale for a monster heading left.
    for (float x : {0.04f, 0.2f}) {
        addSprite(part(m, "Eye", {x, 0.06f, -0.01f}), "Sprites/circle", {0.15f, 0.17f}, 7, {1, 1, 1, 1});
        addSprite(part(m, "Pupil", {x + 0.03f, 0.05f, -0.02f}), "Sprites/circle", {0.07f, 0.08f}, 8, dark);
    }
    addSprite(part(m, "Mouth", {0.13f, -0.1f, -0.01f}), "Sprites/square", {0.14f, 0.03f}, 7, dark);
    auto* hit = m->add<physics::CircleCollider2D>();
    // At 0.27 the circle stays inside the body, whose half sizes are 0.32 and 0.28, so drawn edges
    // can overlap slightly before a contact counts.
    hit->setRadius(kMonsterRadius);
    hit->setTrigger(true);
    m->add<UDEnm>()->body = body;
    return m;
}

GameObject* makeCharacter(GameObject* playLayout, UDControl* control) {
    // Height -2 lies midway between row 1 at -2.4 and row 2 at -1.6, so the character is placed
    // between two lanes.
    GameObject* c = part(playLayout, "Character", {0, -2, 0});
    addSprite(part(c, "Ring", {0, 0, 0.01f}), "Sprites/circle", {kCharacterArt * 1.12f, kCharacterArt * 1.12f}, 9,
              {1, 1, 1, 1});
    control->face = addSprite(part(c, "Face"), "Sprites/orb", {kCharacterArt, kCharacterArt}, 10);
    const Color sign = ui::theme().palette.accent;
    // The signs' centres sit 1.248 from the middle, and their half height of 0.21 leaves them
    // clear of the ring's radius of 0.896.
    GameObject* up = part(c, "_SignUp", {0, kCharacterArt * 0.78f, 0});
    addSprite(up, "Sprites/triangle", {0.6f, 0.42f}, 10, sign);
    GameObject* down = part(c, "_SignDown", {0, -kCharacterArt * 0.78f, 0});
    down->transform().localRotation = 180;
    addSprite(down, "Sprites/triangle", {0.6f, 0.42f}, 10, sign);
    auto* shape = c->add<physics::CircleCollider2D>();
    // 0.72 is under the art's half size of 0.8; at the playing scale of 0.25 that makes 0.18
    // against 0.2.
    shape->setRadius(kCharacterRadius);
    shape->setTrigger(true);
    control->signUp = up;
    control->signDown = down;
    return c;
}

GameObject* makeCoin(GameObject* playLayout, UDControl* control) {
    GameObject* coin = part(playLayout, "_TheCoin", {0, UDControl::coinY, 0});
    addSprite(part(coin, "Glow", {0, 0, 0.01f}), "Sprites/orb", {1.1f, 1.1f}, 3, {1, 0.9f, 0.5f, 0.6f});
    addSprite(coin, "Sprites/coin", {0.62f, 0.62f}, 4);
    auto* area = coin->add<physics::CircleCollider2D>();
    area->setRadius(0.3f);
    area->setTrigger(true);
    auto* t = coin->add<UDTrigger>();
    t->mType = UDTrigger::MyType::Coin;
    t->uControl = control;
    return coin;
}

// Beyond each side of the view, past where the monsters start.
void addRespawn(const std::string& name, float x, UDControl* control) {
    // Made without a parent, so hiding _Playlayout does not switch the zones off.
    GameObject* zone = part(nullptr, name, {x, 0, 0});
    auto* box = zone->add<physics::BoxCollider2D>();
    // Centred at 5.5, a width of 2 covers 4.5 to 6.5. The largest monster, with radius 0.27 x 1.3
    // = 0.351, reaches 4.151 from its start at 3.8, so it isn't hidden on launch.
    box->setSize({2, 14});
    box->setTrigger(true);
    auto* t = zone->add<UDTrigger>();
    t->mType = UDTrigger::MyType::Respawn;
    t->uControl = control;
}

// The seven rows, faint bands across the view, so the lanes read at a glance.
void addRows(GameObject* cam) {
    // The bands hang from the camera, built at y 0, so rowHeight lines them up with the monsters.
    // Each is 0.62 tall on a spacing of 0.8, leaving gaps of 0.18.
    for (int k = 0; k < UDSpawn::kMonsters; ++k)
        addSprite(part(cam, "Row", {0, UDSpawn::rowHeight(k), 10}), "Sprites/square", {12, 0.62f}, -80,
                  {1, 1, 1, k % 2 ? 0.05f : 0.09f});
}

// "score: N" on a pill at the top of the play field, on its own canvas
// under the play field so it hides with it.
void makeScoreText(GameObject* playLayout, UDControl* control) {
    const auto& t = ui::theme();
    GameObject* canvas = GameObject::create("PlayUI", playLayout);
    canvas->add<ui::Canvas>()->sortingOrder = 1;
    GameObject* pill = ui::makeImage(canvas, "_ScoreTxt", Color{1, 1, 1, 0.9f}, {300, 86}, 40);
    ui::rectOf(pill)->setAnchor({0.5f, 1}).setPosition({0, -80});
    pill->get<ui::Image>()->shadowOffset = t.shadowOffset;
    pill->get<ui::Image>()->shadowColor = t.palette.shadow;
    // Keeps the pill from taking presses meant for the game.
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* txt = ui::makeText(pill, "Text", "", ui::TextStyle::Heading, {280, 86});
    txt->get<ui::Text>()->color = t.palette.primary;
    txt->get<ui::Text>()->bold = true;
    control->scoreTxt = pill;
    control->scoreLabel = txt->get<ui::Text>();
}

}  // namespace

void buildUpAndDownScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(30, 24, 70);
    sky.bottom = Color::rgba8(70, 120, 110);
    GameObject* cam = arcade::makeCamera({0, 0, -10}, kViewHalfHeight, sky);
    addRows(cam);

    GameObject* controlObj = GameObject::create("UDControl");
    auto* control = controlObj->add<UDControl>();
    control->soundFX = {arcade::addSound(controlObj, "Sounds/coin"), arcade::addSound(controlObj, "Sounds/over")};
    control->mbPhoto = arcade::memberDiscs();
    control->scorePrefix = l10n::translate("UD_Score");

    GameObject* playLayout = GameObject::create("_Playlayout");
    // Under _Playlayout, so the pooled monsters hide along with the play field.
    GameObject* monsters = part(playLayout, "_Container");
    control->character = makeCharacter(playLayout, control);
    control->theCoin = makeCoin(playLayout, control);
    makeScoreText(playLayout, control);
    addRespawn("RespawnL", -(UDSpawn::startX + 1.7f), control);
    addRespawn("RespawnR", UDSpawn::startX + 1.7f, control);

    GameObject* spawnObj = GameObject::create("_Spawnner");
    auto* spawn = spawnObj->add<UDSpawn>();
    spawn->uControl = control;
    spawn->monsterPrefab = makeMonsterTemplate();
    spawn->container = monsters;
    // Seven tints for seven rows: PrepareEnemies gives tint k to monster k, so the first belongs
    // to the lowest row at -3.2.
    spawn->tints = {pal.danger,  Color::rgba8(255, 150, 60), Color::rgba8(250, 210, 70), Color::rgba8(90, 200, 120),
                    Color::rgba8(70, 190, 230), Color::rgba8(120, 120, 255), Color::rgba8(200, 100, 240)};
    control->spawnner = spawn;

    control->session.pregame = arcade::makePregamePanel("_Instruct", tempSave::listGameNames[kGameNumber],
                                                        l10n::translate("UD_HowTo"), arcade::sprite("Sprites/coin"));
    // The callback holds a plain pointer, so the control must live as long as the panel can call
    // it.
    control->session.endPanel = arcade::makeEndPanel("_Over", [control] { control->clickReplay(); }, "clickReplay()");
    control->session.playLayout = playLayout;
}

}  // namespace ostrel
