/*
 * Builds the falling game's scene in code and hands its parts to one DownControl. The ball and
 * score helpers write into the controller themselves, so it has to exist before they run; the pad
 * helper only returns an inactive template. buildKeepFallingScene adds the recycling zone, the
 * smoke and the session panels, then fills in the controller's remaining references. No pad is
 * placed in the field here, and a replay goes through the controller's CallPreload.
 */
#include "games/arcade/keep_falling/down_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/art_fill.h"
#include "games/arcade/frame/effects.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/view_zone.h"
#include "games/arcade/keep_falling/down_block.h"
#include "games/arcade/keep_falling/down_control.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr int kGameNumber = 21;
constexpr float kViewHalfHeight = 6;  // the view is 12 high and 6.75 wide: the side limits are at its edges
const Vec2 kPadSize{1.9f, 0.22f};     // two neighbouring pads never touch, however far they turn
constexpr float kBallRadius = 0.34f;
constexpr float kBumpRadius = 0.16f;

using arcade::addSprite;
using arcade::part;

// A pad: a tinted slab with a dark rim and a light top edge on a kinematic
// body the controller turns; its bump hidden until a placement asks for it.
GameObject* makePadTemplate() {
    GameObject* pad = GameObject::create("Block");
    pad->setActive(false);
    auto* trigger = pad->add<DownBlockTrigger>();
    // The rim is 0.08 larger than the slab both ways, so about 0.04 shows on each side; order 4
    // keeps it behind the slab at 5.
    addSprite(part(pad, "Rim", {0, 0, 0.02f}), "Sprites/square", arcade::squareArt({kPadSize.x + 0.08f, kPadSize.y + 0.08f}),
              4, {0.1f, 0.05f, 0.18f, 0.7f});
    auto* slab = addSprite(pad, "Sprites/square", arcade::squareArt(kPadSize), 5);
    addSprite(part(pad, "Shine", {0, kPadSize.y * 0.25f, -0.01f}), "Sprites/square", {kPadSize.x * 0.9f, 0.05f}, 6,
              {1, 1, 1, 0.45f});
    trigger->myCLObjects = {slab};

    // The bump stands on the middle of the pad's top.
    GameObject* plus = part(pad, "Plus", {0, kPadSize.y * 0.5f, 0.01f});
    // Gold whatever the pad's colour.
    addSprite(plus, "Sprites/circle", arcade::circleArt(kBumpRadius * 2), 3, Color::rgba8(255, 214, 90));
    addSprite(part(plus, "Glint", {-0.04f, 0.05f, -0.01f}), "Sprites/circle", {0.09f, 0.09f}, 3, {1, 1, 1, 0.8f});
    auto* bump = plus->add<physics::CircleCollider2D>();
    bump->setRadius(kBumpRadius);
    // Much livelier than the ball's own 0.15; the slab's box sets no bounce of its own.
    bump->setBounciness(0.7f);
    trigger->myPlus = plus;
    // Art and collider share this child, so switching it on or off adds or removes both together.
    plus->setActive(false);

    auto* body = pad->add<physics::Rigidbody2D>();
    body->setBodyType(physics::BodyType::Kinematic);
    // The slab's size without the rim: the ball rests on the slab's edge, not on the dark border.
    pad->add<physics::BoxCollider2D>()->setSize(kPadSize);
    return pad;
}

// The ball: a member's picture in a white ring, rolling freely.
GameObject* makeBall(GameObject* playLayout, DownControl* control) {
    GameObject* ball = GameObject::create("Character", playLayout);
    ball->setActive(false);  // shown by the set-up
    // Sizes follow the radius of 0.34: glow about 1.09 across, ring 0.68, face 0.61, which leaves
    // a ring about 0.03 wide around the picture. Orders 8 to 10 draw the ball over the pads at 3
    // to 6.
    addSprite(part(ball, "Glow", {0, 0, 0.02f}), "Sprites/orb", {kBallRadius * 3.2f, kBallRadius * 3.2f}, 8,
              Color::rgba8(255, 230, 140, 150));
    addSprite(part(ball, "Ring", {0, 0, 0.01f}), "Sprites/circle", arcade::circleArt(kBallRadius * 2), 9, {1, 1, 1, 1});
    auto* face = addSprite(part(ball, "Face"), "Sprites/orb", {kBallRadius * 1.8f, kBallRadius * 1.8f}, 10);
    auto* body = ball->add<physics::Rigidbody2D>();
    body->setMass(1);
    body->setAngularDrag(0.2f);
    auto* shape = ball->add<physics::CircleCollider2D>();
    shape->setRadius(kBallRadius);
    shape->setBounciness(0.15f);
    control->face = face;
    control->mbimg = arcade::memberDiscs();
    return ball;
}

// The score pill and, at the top left, the way home.
GameObject* makePlayUI(GameObject* playLayout, DownControl* control) {
    GameObject* playUI = GameObject::create("_PlayUI", playLayout);
    GameObject* txt = arcade::makeScoreDisplay(playUI, control->session.score, "_ScoreTxt");
    control->scoreTxt = txt->get<ui::Text>();
    // The canvas is two levels above the text. If either level is missing, the button goes under
    // playUI instead.
    GameObject* canvas = txt->parent() ? txt->parent()->parent() : nullptr;
    // The handler keeps a Ref and tests it, so a click after the controller is gone does nothing.
    Ref<DownControl> c(control);
    GameObject* quit = ui::makeButton(canvas ? canvas : playUI, "ClickQuit()", "\xE2\x9C\x95",
                                      [c] { if (c) c->ClickQuit(); }, ui::ButtonStyle::Secondary, {84, 84});
    ui::rectOf(quit)->setAnchor({0, 1}).setPosition({70, -138});
    return playUI;
}

}  // namespace

void buildKeepFallingScene() {
    const auto& pal = ui::theme().palette;
    arcade::SkyLook sky;
    sky.top = Color::rgba8(30, 70, 140);
    sky.bottom = Color::rgba8(16, 20, 60);
    GameObject* cam = arcade::makeCamera({0, 0, -50}, kViewHalfHeight, sky);

    GameObject* controlObj = GameObject::create("DownControl");
    auto* control = controlObj->add<DownControl>();
    control->soundFX[0] = arcade::addSound(controlObj, "Sounds/land", 0.7f);
    control->soundFX[1] = arcade::addSound(controlObj, "Sounds/over");

    // Pads that scroll out above the view meet this area and go to the bottom.
    GameObject* bar = arcade::makeViewZone(cam, "DownBlockBar", {0, kViewHalfHeight + 2.5f}, {14, 1});
    bar->add<DownBlockBar>()->dControl = control;

    GameObject* playLayout = GameObject::create("_PlayLayout");
    GameObject* container = GameObject::create("_ContainerOfPool", playLayout);
    GameObject* ball = makeBall(playLayout, control);
    GameObject* playUI = makePlayUI(playLayout, control);

    GameObject* smoke = arcade::makeBurstPrototype("_SmokeFX", "Sprites/orb", {1, 1, 1, 0.75f}, 0.7f, 0.4f);
    if (auto* b = smoke->get<arcade::Burst>()) {
        b->fromScale = 0.5f;
        b->toScale = 1.8f;
    }

    arcade::makeSessionPanels(control->session, playLayout,
                              {.title = tempSave::listGameNames[kGameNumber],
                               .howTo = l10n::translate("KF_HowTo"),
                               .picture = arcade::sprite("Sprites/orb"),
                               .endPanelName = "_Over",
                               .onReplay = [control] { control->CallPreload(); },
                               .replayName = "CallPreload()",
                               .withLoading = true});
    control->playUI = playUI;
    control->theCharacter = ball;
    control->theCam = cam;
    control->containerOfPool = container;
    control->prfBlock = makePadTemplate();
    control->smokeFX = smoke;
    // Primary, accent and secondary change with the theme; the other three stay fixed.
    control->clForPads = {pal.primary,           Color::rgba8(255, 150, 70), pal.accent,
                          Color::rgba8(90, 210, 160), Color::rgba8(90, 170, 255), pal.secondary};
}

}  // namespace ostrel
