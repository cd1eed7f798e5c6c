#include "games/arcade/zig_zag/zz_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/end_panel.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/start_button.h"
#include "games/arcade/frame/view_zone.h"
#include "games/arcade/zig_zag/zz_block.h"
#include "games/arcade/zig_zag/zz_cha.h"
#include "games/arcade/zig_zag/zz_control.h"
#include "games/arcade/zig_zag/zz_spawn.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 0;
constexpr float kViewHalfHeight = 5;
constexpr float kBlockSide = 0.64f;     // in the blocks' own units: one step of the path
constexpr float kGroundScale = 5;       // the ground block, and through it every block (x 0.25)
constexpr float kPathTurn = 45;         // degrees: the blocks' axes are the path's diagonals
const Vec3 kGroundAt{0, -0.57f, 0};     // the character starts a third of the way up its diagonals
constexpr float kCharacterArt = 1.6f;   // at scale 1 (it plays at 0.25)
constexpr float kCharacterFeet = 0.2f;  // the trigger that feels the block underneath
constexpr float kCharacterMass = 1.6f;  // with the push of 140: 1.75 units a second each way

using arcade::addSprite;
using arcade::part;

// A tile of the path seen from above at an angle: its top and, a little
// lower, its darker side; a solid square the size of one step.
void dressTile(GameObject* tile, Color top, Color side) {
    Vec2 art = arcade::squareArt({kBlockSide, kBlockSide});
    addSprite(part(tile, "Side", {-0.05f, -0.05f, 0.05f}), "Sprites/square", art, 4, side);
    addSprite(tile, "Sprites/square", art, 5, top);
    tile->add<physics::BoxCollider2D>()->setSize({kBlockSide, kBlockSide});
}

GameObject* makeBlockTemplate() {
    GameObject* b = GameObject::create("_TheBlock");
    b->setActive(false);
    b->setTag("Obstac");
    dressTile(b, Color::rgba8(255, 236, 246), Color::rgba8(150, 84, 170));
    b->add<ZZBlock>();
    return b;
}

GameObject* makeCharacter(GameObject* playLayout, ZZControl* control, ZZSpawn* spawn, GameObject* ground) {
    GameObject* c = GameObject::create("_Character", playLayout);
    c->setActive(false);  // shown with the play field, which dresses it
    addSprite(part(c, "Shadow", {0.12f, -0.18f, 0.02f}), "Sprites/circle", {kCharacterArt, kCharacterArt * 0.6f}, 8,
              {0.1f, 0.02f, 0.2f, 0.35f});
    addSprite(part(c, "Ring", {0, 0, 0.01f}), "Sprites/circle", {kCharacterArt * 1.12f, kCharacterArt * 1.12f}, 9,
              {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face"), "Sprites/orb", {kCharacterArt, kCharacterArt}, 10);
    arcade::addCharacterBody(c, kCharacterFeet, kCharacterMass);
    auto* cha = c->add<ZZCha>();
    cha->gControl = control;
    cha->sControl = spawn;
    cha->currentBlock = ground;
    cha->face = face;
    cha->mbimg = arcade::memberDiscs();
    return c;
}

}  // namespace

void buildZigZagScene() {
    arcade::SkyLook sky;
    sky.top = Color::rgba8(70, 40, 120);
    sky.bottom = Color::rgba8(240, 140, 170);
    sky.stars = 18;
    GameObject* cam = arcade::makeCamera({0, 0, -10}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("ZZControl");
    auto* control = controlObj->add<ZZControl>();
    auto* sound = controlObj->add<audio::AudioSource>();
    sound->setClip(Resources::load<audio::Clip>("Sounds/tap"));
    sound->setVolume(0.6f);
    control->sound = sound;

    // The path: the ground block turned so its axes are the diagonals, and
    // the pool of blocks laid out from it.
    GameObject* ground = GameObject::create("firstGround");
    ground->transform().localPosition = kGroundAt;
    ground->transform().localRotation = kPathTurn;
    ground->transform().localScale = {kGroundScale, kGroundScale, 1};
    dressTile(ground, Color::rgba8(255, 214, 236), Color::rgba8(130, 70, 160));
    GameObject* pool = GameObject::create("blockPool");

    GameObject* spawnObj = GameObject::create("_Spawner");
    auto* spawn = spawnObj->add<ZZSpawn>();
    spawn->firstGround = ground;
    spawn->theBlock = makeBlockTemplate();
    spawn->blockPool = pool;
    spawn->zControl = control;

    // Blocks far behind the view leave this zone through its bottom.
    constexpr float kZoneHeight = 2000;
    GameObject* zone = arcade::makeViewZone(cam, "ZZKiller", {0, -kViewHalfHeight - 0.5f + kZoneHeight / 2},
                                            {40, kZoneHeight});
    zone->add<ZZKiller>()->sControl = spawn;

    GameObject* playLayout = GameObject::create("_PlayLayout");
    GameObject* character = makeCharacter(playLayout, control, spawn, ground);
    character->setActive(true);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* pregame = arcade::makeSessionPanels(control->session, playLayout,
                                                    {.title = tempSave::listGameNames[kGameNumber],
                                                     .howTo = l10n::translate("ZZ_HowTo"),
                                                     .picture = arcade::sprite("Sprites/diamond"),
                                                     .onReplay = [control] { control->clickRetry(); },
                                                     .replayName = "clickRetry()"});
    arcade::addStartButton(pregame, "onFighting()", [control] { control->onFighting(); });
    control->character = character;
    control->spawner = spawn;
}

}  // namespace ostrel
