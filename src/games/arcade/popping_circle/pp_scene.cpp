/*
 * Builds the play canvas in code, handing the controller the parts it needs as they are made. The
 * heart and the stick hang on separate pivots at the ring's centre, both at the same distance, so
 * turning a pivot carries its child round the ring. The stick's sensor compares contacts with the
 * heart and reports to the controller, while the card's start button calls the controller
 * directly.
 */
#include "games/arcade/popping_circle/pp_scene.h"

#include "core/widgets/widget_builders.h"
#include "games/arcade/frame/canvas_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/popping_circle/pp_control.h"
#include "games/arcade/popping_circle/pp_trigger.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

constexpr float kRingY = -640;     // the ring's centre, from the top
// The heart, the stick and its sensor all use this distance, so with both pivots at the same angle
// their centres coincide. The track art is 2.5 times it, 625 units, and the glow 2 * 250 + 150 =
// 650.
constexpr float kRadius = 250;     // the ring's middle line
constexpr float kHeartSize = 80;
// Together with the tip's 10, the centres must come within 38 units, about 8.7 degrees of turn at
// radius 250. That is just less than half the 80-unit art, so contact begins with the tip's centre
// already over the heart.
constexpr float kHeartReach = 28;  // the heart's trigger radius
constexpr float kTipReach = 10;    // the stick's tip
using ui::rectOf;

}  // namespace

void buildPoppingCircleScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, 5, {Color::rgba8(70, 20, 90), Color::rgba8(230, 90, 120), 36});

    GameObject* controlObj = GameObject::create("PPControl");
    auto* control = controlObj->add<PPControl>();
    control->sound = controlObj->add<audio::AudioSource>();
    control->soundFX = {Resources::load<audio::Clip>("Sounds/tap"), Resources::load<audio::Clip>("Sounds/wrong"),
                        Resources::load<audio::Clip>("Sounds/win")};
    control->mbImages = arcade::memberFaceDiscs();

    GameObject* playUI = arcade::makePlayCanvas("_PlayUI");
    control->playUI = playUI;

    GameObject* home = buildCommonButton(playUI, CommonAction::toHome, "×", "", nullptr, ui::ButtonStyle::Secondary,
                                         {96, 96});
    rectOf(home)->setAnchor({0, 1}).setPosition({80, -110});

    // Hearts still to pop in this level, with the heart that shakes on each pop.
    GameObject* pill = ui::makeImage(playUI, "ToPopPill", pal.surface, {230, 104}, 52);
    rectOf(pill)->setAnchor({0.5f, 1}).setPosition({0, -110});
    pill->get<ui::Image>()->shadowOffset = 6;
    pill->get<ui::Image>()->shadowColor = pal.primaryDark;
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* icon = ui::makeImage(pill, "_IconCollect", arcade::sprite("Sprites/heart"), {70, 70});
    rectOf(icon)->setPosition({-52, 0});
    icon->get<ui::Image>()->raycastTarget = false;
    control->iconCollect = icon;
    GameObject* count = ui::makeText(pill, "_TxtLevel", "", ui::TextStyle::Title, {110, 96});
    // Icon and number share the pill without overlapping: the icon covers x from -87 to -17, the
    // text from -15 to 95, inside the pill's half-width of 115.
    rectOf(count)->setPosition({40, 0});
    control->txtLevel = ui::boldLabel(count, pal.primary);

    // The ring with a member in its centre; the heart and the stick each on
    // a pivot at the centre.
    GameObject* ring = arcade::makePivot(playUI, "Ring");
    rectOf(ring)->setAnchor({0.5f, 1}).setPosition({0, kRingY});
    // Both pivots are children of the ring, so moving it carries heart and stick together and
    // leaves their distance unchanged.
    control->shakeTarget = ring;
    arcade::makeDisc(ring, "Glow", kRadius * 2 + 150, {1, 1, 1, 0.08f});
    GameObject* track = ui::makeImage(ring, "Track", arcade::sprite("Sprites/ring"), {kRadius * 2.5f, kRadius * 2.5f});
    track->get<ui::Image>()->color = {1, 1, 1, 0.35f};
    track->get<ui::Image>()->raycastTarget = false;
    arcade::makeDisc(ring, "PhotoRim", 316, pal.surface);
    GameObject* photo = ui::makeImage(ring, "_DisplayingPhoto", nullptr, {300, 300});
    photo->get<ui::Image>()->raycastTarget = false;
    control->displayingPhoto = photo->get<ui::Image>();

    GameObject* heartPivot = arcade::makePivot(ring, "_CHeart");
    GameObject* heart = ui::makeImage(heartPivot, "_TheHeart", arcade::sprite("Sprites/heart"), {kHeartSize, kHeartSize});
    rectOf(heart)->setPosition({0, kRadius});
    heart->get<ui::Image>()->raycastTarget = false;
    arcade::addCanvasTrigger(heart, kHeartReach);
    control->cHeart = heartPivot;
    control->theHeart = heart;

    GameObject* stickPivot = arcade::makePivot(ring, "_CStick");
    GameObject* stick = ui::makeImage(stickPivot, "Stick", pal.surface, {22, 120}, 11);
    rectOf(stick)->setPosition({0, kRadius});
    stick->get<ui::Image>()->shadowOffset = 4;
    stick->get<ui::Image>()->shadowColor = pal.secondaryDark;
    stick->get<ui::Image>()->raycastTarget = false;
    // A sibling of the stick's art, at its middle: the art runs from 190 to 310 units from the
    // centre, and only this point at 250 senses the heart.
    GameObject* tip = arcade::makePivot(stickPivot, "_TheTrigger", {0, kRadius});
    arcade::addCanvasTrigger(tip, kTipReach);
    auto* sensor = tip->add<PPTrigger>();
    sensor->theControl = control;
    // The sensor drops contacts with any other object, so this must be the object that carries the
    // trigger, not its pivot.
    sensor->heart = heart;
    control->cStick = stickPivot;
    control->theTrigger = sensor;

    GameObject* title = ui::makeText(playUI, "LevelTitle", "", ui::TextStyle::Heading, {400, 56});
    rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -200});
    control->levelTitle = ui::boldLabel(title, pal.textOnColor);

    // The instructions, shown before each try of a level.
    GameObject* card = ui::makePanel(playUI, "_Instruction", {620, 250});
    rectOf(card)->setAnchor({0.5f, 0}).setPosition({0, 185});
    GameObject* how = ui::makeText(card, "HowTo", l10n::translate("PP_HowTo"), ui::TextStyle::Body, {560, 100});
    rectOf(how)->setAnchor({0.5f, 1}).setPosition({0, -70});
    // Fits the text to its 560 by 100 box, since a translation's length varies.
    how->get<ui::Text>()->bestFit = true;
    GameObject* start = ui::makeButton(card, "ClickFighting()", l10n::translate("Arcade_Start"),
                                       [control] { control->ClickFighting(); }, ui::ButtonStyle::Primary, {300, 90});
    rectOf(start)->setAnchor({0.5f, 0}).setPosition({0, 65});
    control->instruction = card;
}

}  // namespace ostrel
