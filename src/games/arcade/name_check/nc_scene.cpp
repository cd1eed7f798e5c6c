/*
 * Builds the quiz screen in code and wires it to its controller. The controller object comes
 * first, since the timer, the texts, the photo and the button handlers are all tied to it as they
 * are made. The play canvas is then laid out from the top down, and the session panels come last
 * because they take the finished canvas. Both the start control and the replay lead to onFighting,
 * which resets the whole game.
 */
#include "games/arcade/name_check/nc_scene.h"

#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/arcade/frame/canvas_kit.h"
#include "games/arcade/frame/scene_parts.h"
#include "games/arcade/frame/start_button.h"
#include "games/arcade/name_check/nc_control.h"
#include "platform/audio/clip.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

// Index into tempSave::listGameNames for the title on the panels.
constexpr int kGameNumber = 2;
constexpr float kPhotoSize = 480;
using ui::rectOf;

// A label in a colour, on one line.
ui::Text* label(GameObject* parent, const std::string& name, const std::string& text, ui::TextStyle style,
                Vec2 size, Color color, float yFromTop) {
    // The anchor is the parent's top centre, so yFromTop is negative to go down.
    GameObject* o = ui::makeText(parent, name, text, style, size);
    rectOf(o)->setAnchor({0.5f, 1}).setPosition({0, yFromTop});
    return ui::boldLabel(o, color);
}

}  // namespace

void buildNameCheckScene() {
    const auto& pal = ui::theme().palette;
    arcade::makeCamera({0, 0, -10}, 5, {Color::rgba8(60, 24, 96), Color::rgba8(190, 70, 140), 30});

    GameObject* controlObj = GameObject::create("NC_Control");
    auto* control = controlObj->add<NC_Control>();
    // Sits on the controller's own object, where NC_Control::start also looks for it if the
    // reference is empty.
    auto* combo = controlObj->add<ScoreCombo>();
    combo->andHaveSound = true;
    // The order matters: the right sound first, the wrong one second.
    combo->sounds = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    controlObj->add<audio::AudioSource>();
    control->combo = combo;

    // The play screen: the countdown and the score at the top, the photo,
    // the name offered, and the two answers.
    GameObject* playUI = arcade::makePlayCanvas("_PlayUI");
    GameObject* top = ui::makePanel(playUI, "TopCard", {640, 196});
    // The card is 196 high and centred at -130, so it covers -32 to -228 and leaves 32 units above
    // the photo frame.
    rectOf(top)->setAnchor({0.5f, 1}).setPosition({0, -130});
    GameObject* timer = buildTimer(top, controlObj, {560, 96});
    rectOf(timer)->setAnchor({0.5f, 1}).setPosition({0, -60});
    control->theTimer = timer->get<TimerControl>();

    GameObject* scoreRow = GameObject::create("ScoreRow", top);
    rectOf(scoreRow)->setAnchor({0.5f, 1}).setSize({560, 60}).setPosition({0, -146});
    GameObject* score = ui::makeText(scoreRow, "txtScore", "score: 0", ui::TextStyle::Heading, {340, 60},
                                     ui::TextAnchor::MiddleLeft);
    // Score and streak are pinned to opposite ends of the row by anchor and pivot; their widths,
    // 340 and 220, fill its 560 exactly.
    rectOf(score)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({0, 0});
    combo->txtScore = ui::boldLabel(score, pal.text);
    GameObject* streak = ui::makeText(scoreRow, "txtCombo", "", ui::TextStyle::Heading, {220, 60},
                                      ui::TextAnchor::MiddleRight);
    rectOf(streak)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({0, 0});
    combo->txtCombo = ui::boldLabel(streak, pal.primary);

    ui::Image* photo = arcade::makePhotoFrame(playUI, "PhotoFrame", {kPhotoSize, kPhotoSize});
    // It is the photo's parent, the frame, that is placed. Its centre lies at -260 - 240 = -500,
    // so the frame runs from -260 to -740, just above the question at -800.
    rectOf(photo->gameObject().parent())->setAnchor({0.5f, 1}).setPosition({0, -260 - kPhotoSize / 2});
    photo->gameObject().setName("thePhoto");
    control->thePhoto = photo;

    label(playUI, "Question", l10n::translate("NC_Question"), ui::TextStyle::Heading, {640, 60}, pal.textOnColor,
          -800);
    GameObject* namePill = ui::makeImage(playUI, "NamePill", pal.surface, {460, 110}, 55);
    rectOf(namePill)->setAnchor({0.5f, 1}).setPosition({0, -890});
    namePill->get<ui::Image>()->shadowOffset = 6;
    namePill->get<ui::Image>()->shadowColor = pal.primaryDark;
    // The pill is only a backing for the name and must not take taps.
    namePill->get<ui::Image>()->raycastTarget = false;
    GameObject* name = ui::makeText(namePill, "theName", "", ui::TextStyle::Title, {420, 100});
    control->theName = ui::boldLabel(name, pal.primary);

    // The handlers hold a plain pointer to the controller, so the buttons must not outlive it.
    GameObject* yes = ui::makeButton(playUI, "userAnswer(1)", l10n::translate("NC_Yes"),
                                     [control] { control->userAnswer(1); }, ui::ButtonStyle::Success, {300, 120});
    // Two buttons 300 wide at -170 and 170 leave a gap of 40 between them.
    rectOf(yes)->setAnchor({0.5f, 1}).setPosition({-170, -1090});
    GameObject* no = ui::makeButton(playUI, "userAnswer(0)", l10n::translate("NC_No"),
                                    [control] { control->userAnswer(0); }, ui::ButtonStyle::Danger, {300, 120});
    rectOf(no)->setAnchor({0.5f, 1}).setPosition({170, -1090});

    // Must follow the order of tempSave::members, since the controller uses one index for both.
    control->mPhotos = arcade::memberFaces();

    // The picture is the first member's face; the empty check keeps the index 0 from reading past
    // an empty list.
    GameObject* pregame = arcade::makeSessionPanels(
        control->session, playUI,
        {.title = tempSave::listGameNames[kGameNumber],
         .howTo = l10n::translate("NC_HowTo"),
         .picture = arcade::memberFaceDiscs().empty() ? nullptr : arcade::memberFaceDiscs()[0],
         .onReplay = [control] { control->onFighting(); },
         .replayName = "onFighting()"});
    arcade::addStartButton(pregame, "onFighting()", [control] { control->onFighting(); });
}

}  // namespace ostrel
