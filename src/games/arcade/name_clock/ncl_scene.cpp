/*
 * Builds the clock screen and wires it to its controller. The dial and the hand are separate
 * pivots at the same centre, so turning either one carries its children round the face. Every
 * member gets a slot pivot with an avatar 235 units out, and the hand carries a small trigger at
 * that same distance, which is how the pointing is detected. The session panels are made last,
 * around the finished canvas, and both start and replay run MakeANewGame.
 */
#include "games/arcade/name_clock/ncl_scene.h"

#include <cctype>

#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/arcade/frame/canvas_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/start_button.h"
#include "games/arcade/name_clock/ncl_control.h"
#include "games/arcade/name_clock/ncl_mem.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Index of the title in tempSave::listGameNames; the icon's path below carries the same number and
// must change with it.
constexpr int kGameNumber = 37;
constexpr float kDialY = -830;       // the dial's centre, from the top
constexpr float kRadius = 235;       // from the centre to the avatars' centres
constexpr float kAvatarSize = 132;
// With the tip's 8, contact begins when the centres are 68 apart, about 16.6 degrees either side
// at this radius. Six avatars stand 60 degrees apart, so the tip touches one at a time.
constexpr float kAvatarReach = 60;   // the avatar's trigger radius
constexpr float kTipReach = 8;       // the hand's tip
using ui::rectOf;

std::string upper(std::string s) {
    // The cast is needed because toupper is undefined for negative char values. It works byte by
    // byte, so in the default locale letters outside ASCII stay as they are.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void buildNameClockScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, 5, {Color::rgba8(20, 40, 96), Color::rgba8(80, 120, 200), 40});

    GameObject* controlObj = GameObject::create("NCLControl");
    auto* control = controlObj->add<NCLControl>();
    control->mPlayer = controlObj->add<audio::AudioSource>();
    control->soundFXs = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    // Kept in roster order, because the controller looks names up by roster index.
    for (const auto& n : tempSave::members) control->namesOfMember.push_back(upper(n));

    GameObject* playUI = arcade::makePlayCanvas("_PlayUI");

    // The countdown and the score on a card at the top.
    GameObject* top = ui::makePanel(playUI, "TopCard", {660, 130});
    rectOf(top)->setAnchor({0.5f, 1}).setPosition({0, -100});
    GameObject* timer = buildTimer(top, controlObj, {420, 96});
    // Timer and score are inset 24 from opposite ends: 420 and 150 wide on a 660 card, they leave
    // 42 between them.
    rectOf(timer)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({24, 0});
    control->theTimer = timer->get<TimerControl>();
    control->scoreText = arcade::makeCountPill(top, "ScorePill", "theSCORE", {150, 92}, pal.surfaceAlt);
    rectOf(control->scoreText->gameObject().parent())->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-24, 0});
    control->scoreText->text = "0";

    // Who to find.
    GameObject* ask = ui::makeText(playUI, "Ask", l10n::translate("NCL_Find"), ui::TextStyle::Heading, {660, 56});
    rectOf(ask)->setAnchor({0.5f, 1}).setPosition({0, -225});
    ui::boldLabel(ask, pal.textOnColor);
    GameObject* pill = ui::makeImage(playUI, "OrderPill", pal.surface, {480, 110}, 40);
    rectOf(pill)->setAnchor({0.5f, 1}).setPosition({0, -315});
    pill->get<ui::Image>()->shadowOffset = 6;
    pill->get<ui::Image>()->shadowColor = pal.secondaryDark;
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* order = ui::makeText(pill, "_OrderText", "", ui::TextStyle::Title, {440, 100});
    control->orderText = ui::boldLabel(order, pal.secondary);

    // The clock face: a soft disc and a rim behind the dial.
    GameObject* face = GameObject::create("ClockFace", playUI);
    rectOf(face)->setAnchor({0.5f, 1}).setSize({0, 0}).setPosition({0, kDialY});
    // The disc is 640 across, a radius of 320; the avatars reach 235 + 66 = 301, so they stay
    // inside it.
    arcade::makeDisc(face, "Face", kRadius * 2 + 170, {1, 1, 1, 0.1f});
    GameObject* rim = ui::makeImage(face, "Rim", arcade::sprite("Sprites/ring"), {kRadius * 2, kRadius * 2});
    rim->get<ui::Image>()->color = {1, 1, 1, 0.25f};
    rim->get<ui::Image>()->raycastTarget = false;

    // The dial: one pivot a slot, each carrying its avatar out on the rim.
    GameObject* dial = arcade::makePivot(face, "_MemGroup");
    control->memGroup = dial;
    const auto& faces = arcade::memberFaceDiscs();
    // A slot is made for every member, though the controller shows only the first currentAmount of
    // them.
    for (int i = 0; i < tempSave::kMemberCount; ++i) {
        const std::string id = std::to_string(i);
        GameObject* slot = arcade::makePivot(dial, "MemCircle" + id);
        GameObject* avatar = arcade::makeDisc(slot, "Avatar" + id, kAvatarSize, pal.surface);
        // Set off from the pivot's centre, so the slot's rotation alone decides where on the rim
        // the avatar stands.
        rectOf(avatar)->setPosition({0, kRadius});
        // The picture stays empty until SetMeUp gives the slot its member; being 12 smaller, it
        // leaves a border of 6 all round.
        GameObject* pic = ui::makeImage(avatar, "Face", nullptr, {kAvatarSize - 12, kAvatarSize - 12});
        pic->get<ui::Image>()->raycastTarget = false;
        arcade::addCanvasTrigger(avatar, kAvatarReach);
        auto* mem = avatar->add<NCLMem>();
        mem->theControl = control;
        mem->myAvatar = pic->get<ui::Image>();
        mem->mAvatars = faces;
        // The two lists grow together, since the controller pairs slot and avatar by the same
        // index.
        control->memCircles.push_back(slot);
        control->memItems.push_back(mem);
    }

    // The hand, its tip over the avatars' centres, and the hub on top.
    GameObject* hand = arcade::makePivot(face, "_ClockCircle");
    control->clockCircle = hand;
    GameObject* bar = ui::makeImage(hand, "HandBar", pal.accent, {18, kRadius - 70}, 9);
    // The pivot at the lower end makes the bar reach outwards from the centre and turn about it.
    rectOf(bar)->setPivot({0.5f, 0}).setPosition({0, 0});
    bar->get<ui::Image>()->raycastTarget = false;
    GameObject* arrow = ui::makeImage(hand, "HandTip", arcade::sprite("Sprites/triangle"), {46, 40});
    // The arrow spans 135 to 175 from the centre, covering the bar's end at 165.
    rectOf(arrow)->setPosition({0, kRadius - 80});
    arrow->get<ui::Image>()->color = pal.accent;
    arrow->get<ui::Image>()->raycastTarget = false;
    // The trigger sits 60 beyond the visible arrow, on the avatars' circle. Its object must carry
    // this name, because NCLMem ignores contacts with others.
    GameObject* tip = arcade::makePivot(hand, NCLControl::kNamesOfClockHand, {0, kRadius});
    arcade::addCanvasTrigger(tip, kTipReach);
    arcade::makeDisc(face, "Hub", 56, pal.accent);

    GameObject* pregame = arcade::makeSessionPanels(
        control->session, playUI,
        {.title = tempSave::listGameNames[kGameNumber],
         .howTo = l10n::translate("NCL_HowTo"),
         .picture = arcade::sprite("Icons/game37"),
         .onReplay = [control] { control->MakeANewGame(); },
         .replayName = "MakeANewGame()"});
    arcade::addStartButton(pregame, "MakeANewGame()", [control] { control->MakeANewGame(); });
}

}  // namespace ostrel
