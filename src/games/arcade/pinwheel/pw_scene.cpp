/*
 * Builds the pinwheel scene in code: camera, controller, spawner with its block template, wheel,
 * effects and panels. buildPinwheelScene creates them in order of need, since the spawner takes
 * the controller and the catchers take both, and gives the controller its own references last. The
 * colour types are indices into two shared tables, which keeps a block's look the same as its
 * catcher's.
 */
#include "games/arcade/pinwheel/pw_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/pinwheel/pw_block.h"
#include "games/arcade/pinwheel/pw_catcher.h"
#include "games/arcade/pinwheel/pw_control.h"
#include "games/arcade/pinwheel/pw_pregame.h"
#include "games/arcade/pinwheel/pw_spawn.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/render/procedural.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 11;
constexpr float kViewHalfHeight = 5;
constexpr float kWheelRadius = 1.1f;  // centre to the middle of a catcher's outer edge
constexpr float kCatchDepth = 0.5f;   // the catching band along each outer edge
constexpr float kBlockSize = 0.72f;
// Smaller than the drawn tile by 0.06 on each side, so a block overlaps the catcher a little
// before it touches. With the wheel upright, contact comes when the block's centre is 1.1 + 0.3 =
// 1.4 above the hub.
constexpr float kBlockCollider = 0.6f;

using arcade::addSprite;
using arcade::part;

// The four colour types: tint and symbol, on the catchers and the blocks.
const std::array<Color, PWBlock::kTypes> kColors = {Color::rgba8(255, 86, 120), Color::rgba8(255, 190, 50),
                                                    Color::rgba8(60, 196, 128), Color::rgba8(72, 140, 255)};
// Entry i belongs with kColors[i]: type 1 is the amber star, type 2 the green diamond. Reordering
// one table alone would change the pairs on blocks and catchers alike.
const std::array<const char*, PWBlock::kTypes> kSymbols = {"Sprites/heart", "Sprites/star", "Sprites/diamond",
                                                           "Sprites/circle"};

std::array<std::shared_ptr<render::Sprite>, PWBlock::kTypes> symbolSprites() {
    std::array<std::shared_ptr<render::Sprite>, PWBlock::kTypes> s;
    for (int i = 0; i < PWBlock::kTypes; ++i) s[size_t(i)] = arcade::sprite(kSymbols[size_t(i)]);
    return s;
}

GameObject* makeBlockTemplate() {
    GameObject* b = GameObject::create("blPrefab");
    // The template stays inactive, so it is neither drawn nor able to touch a catcher itself.
    b->setActive(false);
    // The rim is 0.82 wide against the tile's 0.72 and is sorted one step below it, which leaves a
    // dark border of 0.05 on each side.
    addSprite(part(b, "Rim", {0, 0, 0.02f}), "Sprites/square", arcade::squareArt({kBlockSize + 0.1f, kBlockSize + 0.1f}),
              4, {0.1f, 0.05f, 0.2f, 0.5f});
    auto* tile = addSprite(b, "Sprites/square", arcade::squareArt({kBlockSize, kBlockSize}), 5);
    auto* symbol = addSprite(part(b, "Symbol", {0, 0, -0.02f}), "", {0.38f, 0.38f}, 6, {1, 1, 1, 0.95f});
    auto* box = b->add<physics::BoxCollider2D>();
    box->setSize({kBlockCollider, kBlockCollider});
    // A trigger reports the contact without pushing the block or the wheel, and PWCatcher then
    // decides what happens.
    box->setTrigger(true);
    auto* block = b->add<PWBlock>();
    block->blColors = kColors;
    block->blSymbols = symbolSprites();
    block->tile = tile;
    block->symbol = symbol;
    return b;
}

// Catcher k faces outward at k quarter turns from the top (0 top, 1 left,
// 2 bottom, 3 right): a blade of its colour from the hub to its outer
// edge, and the catching band along that edge.
GameObject* makeCatcher(GameObject* wheel, int k, int type, PWControl* control, PWSpawn* spawn, GameObject* fxCatch,
                        GameObject* fxExplode) {
    float deg = 90.f * float(k);
    // The catcher's origin is the middle of its band, 1.1 - 0.25 = 0.85 from the hub. For k = 1
    // the angle is 90 degrees, which gives the position (-0.85, 0), and the same rotation makes
    // the catcher's local up point left.
    float rad = deg * kDegToRad, d = kWheelRadius - kCatchDepth / 2;
    GameObject* c = part(wheel, "Catcher", {-std::sin(rad) * d, std::cos(rad) * d, 0});
    c->transform().localRotation = deg;
    // Offsets inside the catcher are distances from the hub less d. The blade's centre belongs
    // 0.55 from the hub, so its local y is 0.55 - 0.85 = -0.3; the symbol below is placed by the
    // same rule.
    GameObject* blade = part(c, "Blade", {0, kWheelRadius / 2 - d, 0});
    blade->transform().localRotation = 180;  // the triangle's point at the hub
    addSprite(blade, "Sprites/triangle", {kWheelRadius * 2.14f, kWheelRadius * 1.07f}, 9, kColors[size_t(type)]);
    addSprite(part(c, "Symbol", {0, kWheelRadius * 0.62f - d, -0.02f}), kSymbols[size_t(type)], {0.36f, 0.36f}, 10,
              {1, 1, 1, 0.95f});
    auto* band = c->add<physics::BoxCollider2D>();
    // The band spans the full side and reaches from 0.6 to 1.1 out from the hub. Neighbouring
    // bands therefore overlap at the corners, where a block can enter two catchers at once;
    // PWCatcher's active and distance checks deal with that.
    band->setSize({kWheelRadius * 2, kCatchDepth});
    band->setTrigger(true);
    auto* catcher = c->add<PWCatcher>();
    catcher->pControl = control;
    catcher->spawnControl = spawn;
    catcher->myType = type;
    catcher->fxCatch = fxCatch;
    catcher->fxExplode = fxExplode;
    return c;
}

// One flat colour, for world parts that turn (a baked shading would turn
// with them).
std::shared_ptr<render::Sprite> flatSprite(Color c) {
    // Both ends of the gradient are the same colour, so the small texture is uniform and looks the
    // same at any angle.
    return render::Sprite::whole(render::Texture::fromImage(render::verticalGradient(2, 2, c, c)), "flat");
}

GameObject* makeWheel(PWControl* control, PWSpawn* spawn, GameObject* fxCatch, GameObject* fxExplode) {
    GameObject* wheel = part(nullptr, "_WHEEL", {0, -2, 0});
    // The frame is 2.2 + 0.12 = 2.32 across, so it shows 0.06 beyond the wheel's radius on each
    // side.
    const float side = kWheelRadius * 2 + 0.12f;
    auto* frame = addSprite(part(wheel, "Frame", {0, 0, 0.04f}), "", {side, side}, 8);
    frame->sprite = flatSprite({1, 1, 1, 0.95f});
    // k is both the side and the colour type. Each type gets exactly one side, so every block has
    // a catcher that can be turned to meet it.
    for (int k = 0; k < PWBlock::kTypes; ++k) makeCatcher(wheel, k, k, control, spawn, fxCatch, fxExplode);
    return wheel;
}

// The hub with a member's face stays upright while the wheel turns: it
// rides with the view, which climbs with the wheel.
void makeHub(GameObject* cam) {
    // With the camera at z -20 this puts the hub at (0, -2, -0.1), just in front of the wheel's
    // centre. It stays there only while the camera and wheel start positions in pw_control.cpp
    // agree with this offset.
    GameObject* hub = part(cam, "Hub", {0, -2, 19.9f});
    addSprite(hub, "Sprites/circle", {0.8f, 0.8f}, 11, {1, 1, 1, 1});
    auto* face = addSprite(part(hub, "Face", {0, 0, -0.01f}), "", {0.68f, 0.68f}, 12);
    // With no faces to choose from the hub keeps its plain disc; the check also keeps the random
    // index from reaching into an empty list.
    const auto& members = arcade::memberDiscs();
    if (!members.empty()) face->sprite = members[size_t(Random::range(0, int(members.size())))];
}

// The small wheel of the instructions (it turns) and the finger under it.
void addDemonstration(GameObject* pregame) {
    GameObject* card = pregame->findDeep("HowTo");
    GameObject* picture = card ? card->findDeep("Picture") : nullptr;
    // The demonstration is optional: if the panel has no card or picture, the instructions appear
    // without it and no PWPregame is added.
    if (!picture) return;
    picture->get<ui::Image>()->color = {1, 1, 1, 1};
    for (int k = 0; k < PWBlock::kTypes; ++k) {
        float rad = 90.f * float(k) * kDegToRad;
        GameObject* blade = ui::makeImage(picture, "Blade", arcade::sprite("Sprites/triangle"), {104, 52});
        // A blade is 52 tall, so a centre 27 out leaves its point 1 unit from the middle. The
        // angles follow makeCatcher, so the small wheel shows the colours on the same sides as the
        // real one.
        ui::rectOf(blade)->setPosition({-std::sin(rad) * 27, std::cos(rad) * 27});
        blade->transform().localRotation = 90.f * float(k) + 180;
        blade->get<ui::Image>()->color = kColors[size_t(k)];
        GameObject* sym = ui::makeImage(picture, "Symbol", arcade::sprite(kSymbols[size_t(k)]), {20, 20});
        ui::rectOf(sym)->setPosition({-std::sin(rad) * 38, std::cos(rad) * 38});
    }
    // The track hangs on the card and not on the picture, because PWPregame rotates the picture
    // and would swing the finger round with it.
    GameObject* track = ui::makeImage(card, "HandTrack", Color{0, 0, 0, 0}, {240, 40});
    ui::rectOf(track)->setAnchor({0.5f, 1}).setPosition({0, -165});
    // The track and the finger's images take no pointer hits, so they cannot block a tap meant for
    // what lies under them.
    track->get<ui::Image>()->raycastTarget = false;
    GameObject* hand = ui::makeImage(track, "Hand", arcade::sprite("Sprites/ring"), {58, 58});
    hand->get<ui::Image>()->color = Color::rgba8(70, 60, 110, 200);
    hand->get<ui::Image>()->raycastTarget = false;
    GameObject* tip = ui::makeImage(hand, "Tip", arcade::sprite("Sprites/circle"), {30, 30});
    tip->get<ui::Image>()->color = Color::rgba8(70, 60, 110, 230);
    tip->get<ui::Image>()->raycastTarget = false;
    auto* demo = pregame->add<PWPregame>();
    demo->theHand = hand;
    demo->theWheel = picture;
}

}  // namespace

void buildPinwheelScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(34, 44, 110);
    sky.bottom = Color::rgba8(110, 176, 226);
    GameObject* cam = arcade::makeCamera({0, 0, -20}, kViewHalfHeight, sky);
    // A faint lane behind the column, so the blocks read as one line.
    addSprite(part(cam, "Lane", {0, 0, 18}), "Sprites/square", {0.95f, kViewHalfHeight * 3}, -80, {1, 1, 1, 0.1f});

    GameObject* controlObj = GameObject::create("PWControl");
    auto* control = controlObj->add<PWControl>();
    // The order matters: PWControl plays entry 0 for a catch and entry 1 for a mismatch.
    control->soundFX = {arcade::addSound(controlObj, "Sounds/coin"), arcade::addSound(controlObj, "Sounds/wrong")};

    GameObject* playLayout = GameObject::create("_Playlayout");
    arcade::makeScoreDisplay(playLayout, control->session.score);

    GameObject* spawnObj = GameObject::create("_Spawnner");
    auto* spawn = spawnObj->add<PWSpawn>();
    spawn->pControl = control;
    spawn->blPrefab = makeBlockTemplate();
    spawn->container = GameObject::create("_container");

    // The four catchers share these two prototypes, and the controller gets the same ones below so
    // that it can declare them at start.
    GameObject* fxCatch = arcade::makeBurstPrototype("_FXCatch", "Sprites/star", Color::rgba8(255, 236, 140), 1.1f, 0.45f);
    GameObject* fxExplode = arcade::makeBurstPrototype("_FXExplode", "Sprites/circle", pal.danger, 1.3f, 0.4f);
    if (auto* b = fxExplode->get<arcade::Burst>()) b->toScale = 2.2f;
    GameObject* wheel = makeWheel(control, spawn, fxCatch, fxExplode);
    makeHub(cam);

    GameObject* pregame = arcade::makeSessionPanels(control->session, playLayout,
                                                    {.title = tempSave::listGameNames[kGameNumber],
                                                     .howTo = l10n::translate("PW_HowTo"),
                                                     .picture = arcade::sprite("Sprites/circle"),
                                                     .endPanelName = "_Over",
                                                     .onReplay = [control] { control->clickRetry(); },
                                                     .replayName = "clickRetry()",
                                                     .withLoading = true});
    addDemonstration(pregame);
    // These references must be set before the controller's start runs, since it uses the effects
    // and asks the spawner for the first column.
    control->wheel = wheel;
    control->cam = cam;
    control->spawnner = spawn;
    control->fxCatch = fxCatch;
    control->fxExplode = fxExplode;
}

}  // namespace ostrel
