/*
 * Assembles the playable scene in code and hands the controller its references. The controller is
 * created first, because the walls, the balloon and the button callbacks take a pointer to it, and
 * its session score feeds the score display. The field objects then go under one layout object,
 * the panels follow, and the remaining references are assigned once their targets exist. The
 * callbacks hold the controller as a plain pointer, so it has to live as long as the panels.
 */
#include "games/arcade/guardian/gda_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/arcade/frame/end_panel.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/guardian/gda_control.h"
#include "games/arcade/guardian/gda_wall.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Index into tempSave::listGameNames for the title on the pregame panel.
constexpr int kGameNumber = 28;
// The view spans y from -5 to 5; the top and bottom walls are placed from this.
constexpr float kViewHalfHeight = 5;
// Collider radius in world units; the balloon's disc and picture are sized from it.
constexpr float kBalloonRadius = 0.48f;
constexpr float kShieldRadius = 0.42f;

using arcade::addSprite;
using arcade::part;

// A trigger box reports what passes through it without blocking it, so obstacles are not stopped
// at the edge of the view.
void makeWall(GDAControl* control, const std::string& name, WallType type, Vec3 at, Vec2 size) {
    GameObject* w = part(nullptr, name, at);
    auto* box = w->add<physics::BoxCollider2D>();
    box->setSize(size);
    box->setTrigger(true);
    auto* wall = w->add<GDAWall>();
    wall->gplayControl = control;
    wall->myType = type;
}

// Kinematic, so neither gravity nor a striking obstacle moves the balloon or the shield.
physics::Rigidbody2D* kinematicBody(GameObject* o) {
    auto* b = o->add<physics::Rigidbody2D>();
    b->setBodyType(physics::BodyType::Kinematic);
    b->setFreezeRotation(true);
    return b;
}

// The balloon: a glossy disc with the member picture, a knot and a string.
GameObject* makeBalloon(GameObject* parent, GDAControl* control) {
    const auto& pal = ui::theme().palette;
    // The name is part of the rules: GDAObstacle::onCollisionEnter compares it to decide whether a
    // contact is a hit on the balloon.
    GameObject* b = part(parent, GDAControl::kBalloonName, {0, -2.8f, 0});
    addSprite(part(b, "String", {0, -0.95f, 0.05f}), "Sprites/square", {0.04f, 0.9f}, 5, {1, 1, 1, 0.8f});
    addSprite(part(b, "Knot", {0, -0.52f, 0.04f}), "Sprites/triangle", {0.22f, 0.16f}, 6, pal.danger);
    // The disc is 1.056 by 1.104 units against a collider 0.96 across, so from the side an
    // obstacle can cover about 0.05 of the painted edge before it counts as a hit.
    addSprite(b, "Sprites/circle", {kBalloonRadius * 2.2f, kBalloonRadius * 2.3f}, 6, pal.danger);
    auto* face = addSprite(part(b, "Member", {0, 0.02f, -0.05f}), "", {kBalloonRadius * 1.7f, kBalloonRadius * 1.7f}, 7);
    addSprite(part(b, "Shine", {-0.2f, 0.25f, -0.1f}), "Sprites/circle", {0.18f, 0.24f}, 8, {1, 1, 1, 0.55f});
    b->add<physics::CircleCollider2D>()->setRadius(kBalloonRadius);
    kinematicBody(b);
    control->member = face;
    return b;
}

GameObject* makeShield(GameObject* parent) {
    const auto& pal = ui::theme().palette;
    // Starts 1.8 units above the balloon's centre, on the side the obstacles come from. Obstacles
    // know the shield by its name, so under a different one it would no longer knock them free.
    GameObject* s = part(parent, GDAControl::kShieldName, {0, -1, 0});
    addSprite(part(s, "Glow", {0, 0, 0.05f}), "Sprites/ring", {kShieldRadius * 3, kShieldRadius * 3}, 8,
              {pal.accent.r, pal.accent.g, pal.accent.b, 0.45f});
    addSprite(s, "Sprites/orb", {kShieldRadius * 2.2f, kShieldRadius * 2.2f}, 9, pal.accent);
    s->add<physics::CircleCollider2D>()->setRadius(kShieldRadius);
    kinematicBody(s);
    return s;
}

// The offer of one more chance: a card with two buttons over a dim screen.
GameObject* makeOfferPanel(GDAControl* control) {
    GameObject* panel = ui::makeCanvas("_OMCAlert", 15);
    ui::makePanel(panel, "Dim", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(panel, "Card", {600, 420});
    GameObject* title = ui::makeText(card, "Title", l10n::translate("GDA_OneMoreTitle"), ui::TextStyle::Title, {540, 80});
    ui::rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -70});
    GameObject* text = ui::makeText(card, "Text", l10n::translate("GDA_OneMoreText"), ui::TextStyle::Body, {520, 110});
    ui::rectOf(text)->setPosition({0, 30});
    GameObject* watch = ui::makeButton(card, "ClickOneMoreChange()", l10n::translate("GDA_Watch"),
                                       [control] { control->ClickOneMoreChange(); }, ui::ButtonStyle::Success,
                                       {250, 90});
    ui::rectOf(watch)->setAnchor({0.5f, 0}).setPosition({135, 80});
    GameObject* no = ui::makeButton(card, "MakeGameEnd()", l10n::translate("GDA_NoThanks"),
                                    [control] { control->MakeGameEnd(); }, ui::ButtonStyle::Secondary, {250, 90});
    ui::rectOf(no)->setAnchor({0.5f, 0}).setPosition({-135, 80});
    return panel;
}

std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }

}  // namespace

void buildGuardianScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, kViewHalfHeight,
                       arcade::SkyLook{Color::rgba8(40, 92, 170), Color::rgba8(150, 205, 245), 20});

    GameObject* controlObj = GameObject::create("GDAControl");
    auto* control = controlObj->add<GDAControl>();
    auto* sound = controlObj->add<audio::AudioSource>();
    sound->setClip(clip("Sounds/over"));
    control->hitSound = sound;

    // The walls: just above the top of the view, below its bottom, and
    // beyond each side, where obstacles are out of sight.
    makeWall(control, "WallTop", WallType::Top, {0, kViewHalfHeight + 0.25f, 0}, {30, 0.5f});
    // Spans y from -7 to -6, one unit below the edge of the view.
    makeWall(control, "WallBottom", WallType::Bottom, {0, -kViewHalfHeight - 1.5f, 0}, {30, 1});
    // Each side wall begins 3.6 units from the centre and ends at 4.8. The height of 40 also
    // catches obstacles that leave sideways well above or below the view.
    makeWall(control, "WallLeft", WallType::Side, {-4.2f, 0, 0}, {1.2f, 40});
    makeWall(control, "WallRight", WallType::Side, {4.2f, 0, 0}, {1.2f, 40});

    GameObject* playLayout = GameObject::create("_PlayLayout");
    // This container scrolls. Obstacles knocked free move to the sibling made next, so they fall
    // without being carried along.
    GameObject* enemies = GameObject::create("_EnemyGroup", playLayout);
    GameObject* loose = GameObject::create("_ParentLessCTN", playLayout);
    GameObject* score = arcade::makeScoreDisplay(playLayout, control->session.score);
    // The play UI is taken to be two levels above the returned score object; if that has no
    // parent, playUI stays null and nothing is renamed.
    GameObject* playUI = score->parent() ? score->parent()->parent() : nullptr;
    if (playUI) playUI->setName("_PlayUI");
    GameObject* balloon = makeBalloon(playLayout, control);
    GameObject* shield = makeShield(playLayout);

    GameObject* pregame = arcade::makePregamePanel("_Pregame", tempSave::listGameNames[kGameNumber],
                                                   l10n::translate("GDA_HowTo"), arcade::sprite("Sprites/orb"));
    // Play begins from a button here, not from any tap.
    for (const auto& ch : pregame->children())
        if (ch->name() == "TapToStart") ch->setActive(false);
    GameObject* start = ui::makeButton(pregame, "ClickStartTheGame()", l10n::translate("GDA_Start"),
                                       [control] { control->ClickStartTheGame(); }, ui::ButtonStyle::Accent, {320, 100});
    ui::rectOf(start)->setAnchor({0.5f, 0}).setPosition({0, 70});

    GameObject* offer = makeOfferPanel(control);
    GameObject* youWin = arcade::makeEndPanel("_YouWin", [control] { control->ClickReplayGame(); }, "ClickReplayGame()");

    control->session.pregame = pregame;
    control->session.playLayout = playLayout;
    control->session.endPanel = youWin;
    control->playUI = playUI;
    control->balloon = balloon;
    control->shield = shield;
    control->enemyGroup = enemies;
    control->parentLessCTN = loose;
    control->omcAlert = offer;
    control->mbImage = arcade::memberDiscs();
    // makeGroup picks a tint by group number modulo the list size, so with these six, groups 0, 6,
    // 12 and 18 share pal.primary.
    control->groupTints = {pal.primary, pal.secondary, Color::rgba8(255, 122, 144), Color::rgba8(255, 176, 64),
                           Color::rgba8(120, 90, 220), Color::rgba8(60, 170, 150)};
}

}  // namespace ostrel
