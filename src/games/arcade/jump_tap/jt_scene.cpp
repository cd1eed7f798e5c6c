/*
 * Assembles the Jump Tap scene in code: camera, controller, play field, spawner and panels, tied
 * together by reference. The controller is made before the chibi, the spawner and the replay
 * callback because they point at it, and it gets its own references to them last. The gate
 * template stays inactive and serves JTSpawn as the source of its pool. Once the controller
 * starts, it asks the spawner for gates, and the spawner answers with readyToPlay.
 */
#include "games/arcade/jump_tap/jt_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/jump_tap/jt_chibi.h"
#include "games/arcade/jump_tap/jt_control.h"
#include "games/arcade/jump_tap/jt_group.h"
#include "games/arcade/jump_tap/jt_spawn.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 13;
// Goes with kBelowView in JTGroup: a gate is recycled 5.5 under the view's centre, when its bars,
// rim included, reach up to 5.25 under it, just past this edge. A larger view would show gates
// vanishing.
constexpr float kViewHalfHeight = 5;
// With a bar's centre at 6.5 its inner end lies at 6.5 - 5.5 = 1, so level 0 leaves a gap of 2;
// level 2, at 6.0, leaves 1. Changing the length changes every gap.
constexpr float kBarLength = 11;      // each bar reaches from far outside the view to the gap
constexpr float kBarThickness = 0.42f;
const Vec2 kBlockSize{0.8f, 0.42f};
constexpr float kChibiRadius = 0.8f;  // collider, at scale 1 (the chibi plays at 0.25)

using arcade::addSound;
using arcade::addSprite;
using arcade::part;

// A gate part: a tinted slab with a shaded rim and a light top edge, and a
// solid collider named "Block".
GameObject* makePart(GameObject* gate, Vec2 size) {
    // JTChibi::onTriggerEnter compares this name with its blName, so a renamed part would no
    // longer end the game.
    GameObject* p = part(gate, "Block");
    addSprite(part(p, "Rim", {0, 0, 0.05f}), "Sprites/square", arcade::squareArt({size.x + 0.08f, size.y + 0.08f}), 4,
              {0.08f, 0.04f, 0.16f, 0.55f});
    addSprite(p, "Sprites/square", arcade::squareArt(size), 5);
    addSprite(part(p, "Shine", {0, size.y * 0.3f, -0.05f}), "Sprites/square", {size.x - 0.1f, size.y * 0.18f}, 6,
              {1, 1, 1, 0.35f});
    // The collider takes the slab's size without the rim, so the 0.04 of rim on each side does not
    // count as a touch.
    p->add<physics::BoxCollider2D>()->setSize(size);
    return p;
}

GameObject* makeGateTemplate() {
    GameObject* gate = GameObject::create("blPrefab");
    gate->setActive(false);
    auto* g = gate->add<JTGroup>();
    g->left = makePart(gate, {kBarLength, kBarThickness});
    g->right = makePart(gate, {kBarLength, kBarThickness});
    g->bottom = makePart(gate, kBlockSize);
    return gate;
}

// The chibi at scale 1: a big member face over a small round body with
// feet; the face is what the camera must keep in view.
GameObject* makeChibi(GameObject* playLayout, JTControl* control) {
    GameObject* c = GameObject::create("_TheChibi", playLayout);
    c->setActive(false);  // shown once wired, which dresses it
    const Color suit = Color::rgba8(255, 120, 170);
    addSprite(part(c, "FootL", {-0.36f, -1.3f, 0.02f}), "Sprites/circle", {0.42f, 0.3f}, 8, Color::rgba8(70, 40, 90));
    addSprite(part(c, "FootR", {0.36f, -1.3f, 0.02f}), "Sprites/circle", {0.42f, 0.3f}, 8, Color::rgba8(70, 40, 90));
    addSprite(part(c, "Body", {0, -0.85f, 0.01f}), "Sprites/circle", {1.2f, 1.0f}, 9, suit);
    addSprite(part(c, "Halo", {0, 0.3f, 0.01f}), "Sprites/circle", {2.08f, 2.08f}, 10, {1, 1, 1, 1});
    auto* face = addSprite(part(c, "Face", {0, 0.3f, 0}), "", {1.9f, 1.9f}, 11);
    face->sprite = arcade::sprite("Sprites/orb");
    arcade::addCharacterBody(c, kChibiRadius, 1);
    auto* chibi = c->add<JTChibi>();
    chibi->jControl = control;
    chibi->face = face;
    chibi->mbimg = arcade::memberDiscs();
    c->setActive(true);
    return c;
}

}  // namespace

void buildJumpTapScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(24, 40, 96);
    sky.bottom = Color::rgba8(92, 150, 220);
    GameObject* cam = arcade::makeCamera({0, 0, -30}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("JTControl");
    auto* control = controlObj->add<JTControl>();
    // makeItJump plays slot 0 and failCatch slot 1.
    control->soundFX[0] = addSound(controlObj, "Sounds/jump", 0.7f);
    control->soundFX[1] = addSound(controlObj, "Sounds/over");

    GameObject* playLayout = GameObject::create("_PlayLayout");
    GameObject* container = GameObject::create("_container", playLayout);
    GameObject* chibi = makeChibi(playLayout, control);
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("_Spawnner");
    auto* spawn = spawnObj->add<JTSpawn>();
    spawn->jControl = control;
    spawn->blPrefab = makeGateTemplate();
    spawn->_container = container;
    spawn->clr = {pal.primary, pal.secondary, pal.accent, Color::rgba8(90, 200, 160), Color::rgba8(255, 150, 80),
                   Color::rgba8(120, 130, 255)};

    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("JT_HowTo"),
                               .picture = arcade::sprite("Sprites/heart"),
                               .endPanelName = "_Over",
                               .onReplay = [control] { control->clickRetry(); },
                               .replayName = "clickRetry()",
                               .withLoading = true});
    // JTControl::start reads the spawner, to lay the first gates, and the chibi, for its body and
    // face, so both must be set before it runs.
    control->spawnner = spawn;
    control->theChibi = chibi;
    // JTControl::start replaces this with the main camera's object when there is one.
    control->theCam = cam;
}

}  // namespace ostrel
