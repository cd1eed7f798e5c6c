/*
 * Builds the Lanes scene in code: camera, two road strips, two runners, an obstacle template, the
 * spawner and the panels, all tied to one LNControl. Objects are made in order of need: the camera
 * before the strips that follow it, the controller before runners and panels, the strips before
 * the spawner that lays them out. The tiles and obstacles in play are not made here;
 * LN_Spawn::letSetUp has them cloned from the templates, and LNControl::start sets that going.
 */
#include "games/arcade/lanes/ln_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/trail.h"
#include "games/arcade/lanes/ln_cha.h"
#include "games/arcade/lanes/ln_control.h"
#include "games/arcade/lanes/ln_road.h"
#include "games/arcade/lanes/ln_spawn.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 7;
constexpr float kViewHalfHeight = 5;  // the view is 10 high and 5.6 wide
constexpr float kStripX = 1.25f;      // each strip's centre: between its pair's lanes
// Against the 2.56 pitch, 2.6 gives a 0.04 overlap. At 2.4 wide and centred on 1.25, a strip runs
// from 0.05 to 2.45, leaving a 0.1 gap between the two.
const Vec2 kTileSize{2.4f, 2.6f};     // a little taller than the pitch, so tiles overlap
constexpr float kRunnerSize = 0.72f;
// Smaller than the face's drawn radius of 0.36, so a slight graze is no crash.
constexpr float kRunnerRadius = 0.26f;
// Half of 0.86 plus the runner's 0.26 is 0.69; a pair's lanes lie 1.2 apart, so a runner centred
// in one lane passes a barrier in the other with 0.51 to spare.
const Vec2 kObstacleSize{0.86f, 0.46f};

const Color kAsphalt = Color::rgba8(46, 40, 72);
const Color kLeftColour = Color::rgba8(255, 110, 170);
const Color kRightColour = Color::rgba8(90, 200, 255);

using arcade::addSprite;
using arcade::part;

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A tile of a strip: asphalt with a dashed line between the pair's lanes
// and a coloured edge on each side.
GameObject* makeTileTemplate(const std::string& name, Color edge) {
    GameObject* tile = GameObject::create(name);
    tile->setActive(false);
    auto* asphalt = tile->add<render::SpriteRenderer>();
    asphalt->sprite = arcade::plainSprite();
    asphalt->size = kTileSize;
    asphalt->color = kAsphalt;
    asphalt->sortingOrder = 1;
    asphalt->raycastTarget = false;
    // Dashes 0.8 long sit 1.28 apart, half the 2.56 pitch. The next tile's lower dash lands at
    // 2.56 - 0.64 = 1.92, again 1.28 above 0.64, so the line stays even across the seam. A changed
    // pitch needs new offsets.
    for (float y : {-0.64f, 0.64f})
        addSprite(part(tile, "Dash", {0, y, -0.01f}), "Sprites/square", {0.09f, 0.8f}, 2, {1, 1, 1, 0.35f});
    for (float x : {-1.13f, 1.13f})
        addSprite(part(tile, "Edge", {x, 0, -0.01f}), "", {0.07f, kTileSize.y}, 2, edge)->sprite =
            arcade::plainSprite();
    // rControl is still empty here; LN_RoadControl::setUp fills it in on each clone, and until
    // then the block's update does nothing.
    tile->add<LN_RoadBlock>();
    return tile;
}

GameObject* makeStrip(GameObject* roads, const std::string& name, float x, Color edge, GameObject* cam) {
    GameObject* strip = part(roads, name, {x, 0, 0});
    auto* rc = strip->add<LN_RoadControl>();
    // Only the template is made now, one per strip because the edge colours differ.
    rc->prf = makeTileTemplate(name + "Tile", edge);
    rc->theCam = cam;
    return strip;
}

// A barrier: a warm block with a light band and a dark rim; a solid
// collider of its drawn size.
GameObject* makeObstacleTemplate() {
    GameObject* ob = GameObject::create("Obstac");
    ob->setActive(false);
    const Vec2 art = arcade::squareArt(kObstacleSize);
    addSprite(part(ob, "Rim", {0, -0.03f, 0.02f}), "Sprites/square", {art.x + 0.1f, art.y + 0.12f}, 4,
              {0.08f, 0.03f, 0.12f, 0.7f});
    auto* look = ob->add<render::SpriteRenderer>();
    look->sprite = arcade::sprite("Sprites/square");
    look->size = art;
    look->color = Color::rgba8(255, 150, 60);
    look->sortingOrder = 5;
    look->raycastTarget = false;
    addSprite(part(ob, "Band", {0, 0, -0.01f}), "Sprites/square", {kObstacleSize.x * 0.9f, 0.12f}, 6,
              {1, 1, 1, 0.85f});
    addSprite(part(ob, "Shine", {0, kObstacleSize.y * 0.32f, -0.02f}), "Sprites/square",
              {kObstacleSize.x * 0.8f, 0.06f}, 6, {1, 1, 1, 0.35f});
    ob->add<physics::BoxCollider2D>()->setSize(kObstacleSize);
    auto* o = ob->add<LNObtac>();
    // LNObtac::update asks whether this renderer is still seen, so it has to be the visible block
    // for recycling to work.
    o->look = look;
    return ob;
}

GameObject* makeRunner(GameObject* playLayout, const std::string& name, Color colour, float myLeft, float myRight,
                       LNControl* control, GameObject* crashFX) {
    GameObject* c = GameObject::create(name, playLayout);
    c->setActive(false);  // shown once wired, which dresses it
    addSprite(part(c, "Glow", {0, 0, 0.02f}), "Sprites/orb", {kRunnerSize * 1.7f, kRunnerSize * 1.7f}, 8,
              withAlpha(colour, 0.8f));
    addSprite(part(c, "Ring", {0, 0, 0.01f}), "Sprites/circle", {kRunnerSize * 1.12f, kRunnerSize * 1.12f}, 9,
              {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face"), "Sprites/orb", {kRunnerSize, kRunnerSize}, 10);
    arcade::addCharacterBody(c, kRunnerRadius, 1);
    auto* cha = c->add<LNCha>();
    cha->lControl = control;
    cha->myLeft = myLeft;
    cha->myRight = myRight;
    cha->myFX = crashFX;
    cha->face = face;
    cha->mbimg = arcade::memberDiscs();
    // At the climb of 5 units a second, 0.45 seconds leaves a trail about 2.25 units long, fading
    // to clear.
    cha->trail = arcade::addTrail(c, playLayout,
                                  {.seconds = 0.45f, .width = 0.42f, .head = withAlpha(colour, 0.85f),
                                   .tail = withAlpha(colour, 0), .sortingOrder = 7});
    // onEnable dresses the runner from face and mbimg, so both must be set before this call.
    c->setActive(true);
    return c;
}

}  // namespace

void buildLanesScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(20, 16, 48);
    sky.bottom = Color::rgba8(64, 30, 96);
    GameObject* cam = arcade::makeCamera({0, 0, -10}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("LNControl");
    auto* control = controlObj->add<LNControl>();
    control->sound = arcade::addSound(controlObj, "Sounds/tap", 0.6f);

    GameObject* playLayout = GameObject::create("_Playlayout");
    GameObject* roads = GameObject::create("_Roads", playLayout);
    GameObject* left = makeStrip(roads, "RoadL", -kStripX, kLeftColour, cam);
    GameObject* right = makeStrip(roads, "RoadR", kStripX, kRightColour, cam);
    GameObject* container = GameObject::create("_Container", playLayout);

    GameObject* crash = arcade::makeBurstPrototype("_CrashFX", "Sprites/ring", pal.danger, 1.2f, 0.6f);
    if (auto* b = crash->get<arcade::Burst>()) {
        b->fromScale = 0.3f;
        b->toScale = 2.4f;
    }
    // These lane positions are repeated as kLaneX in ln_spawn.cpp, and the outer ones, -1.85 and
    // 1.85, as start positions in LNControl::readyToPlay. They have to agree, or barriers and
    // runners stop sharing lanes.
    GameObject* crt0 = makeRunner(playLayout, "_CRT0", kLeftColour, -1.85f, -0.65f, control, crash);
    GameObject* crt1 = makeRunner(playLayout, "_CRT1", kRightColour, 0.65f, 1.85f, control, crash);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("spawner");
    auto* spawn = spawnObj->add<LN_Spawn>();
    spawn->lControl = control;
    spawn->prf = makeObstacleTemplate();
    spawn->container = container;
    spawn->rControlL = left->get<LN_RoadControl>();
    spawn->rControlR = right->get<LN_RoadControl>();

    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("LN_HowTo"),
                               .picture = arcade::sprite("Sprites/triangle"),
                               .onReplay = [control] { control->clickRetry(); },
                               .replayName = "clickRetry()",
                               .withLoading = true});
    control->crt0 = crt0;
    control->crt1 = crt1;
    control->roads = roads;
    // LNControl::start swaps in the main camera if there is one; the spawner then passes theCam on
    // to the obstacles, so it must be known before letSetUp.
    control->theCam = cam;
    control->spawner = spawn;
}

}  // namespace ostrel
