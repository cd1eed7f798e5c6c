/*
 * Creates the control and its audio source, then the play, start and end screens, storing each
 * widget in the control's fields as it goes. The control comes first because the panels' callbacks
 * capture it, and the player comes before the disc that is built on it. Answers flow from the
 * panel to userAnswer as a plain right or wrong.
 */
#include "games/music/reverse_song/reverse_song_scene.h"

#include "core/save/temp_save.h"
#include "games/music/frame/ans_options_panel.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/reverse_song/rv_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
constexpr int kGameNumber = 16;
constexpr int kOptions = 4;
using ui::rectOf;

// A badge telling which way the song plays.
GameObject* directionBadge(GameObject* parent, const std::string& name, const std::string& text, Color fill) {
    // A corner radius of half the height gives the badge fully round ends.
    GameObject* badge = ui::makeImage(parent, name, fill, {300, 70}, 35);
    badge->get<ui::Image>()->raycastTarget = false;
    GameObject* label = ui::makeText(badge, "Text", text, ui::TextStyle::Heading, {280, 70});
    label->get<ui::Text>()->color = ui::theme().palette.textOnColor;
    return badge;
}
}  // namespace

void buildReverseSongScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("RVControl");
    auto* control = controlObj->add<RVControl>();
    auto* player = controlObj->add<audio::AudioSource>();
    control->mPlayer = player;

    const std::string& title = tempSave::listGameNames[kGameNumber];
    GameObject* canvas = music::makeQuizCanvas(title);

    GameObject* playUI = music::makePlayScreen(canvas);
    control->roundTxt = music::makeRoundLabel(playUI, "_RoundTxt", 80)->get<ui::Text>();
    GameObject* disc = music::makeListeningDisc(playUI, "Record", 300, {player});
    rectOf(disc)->setAnchor({0.5f, 1}).setPosition({0, -300});
    GameObject* reverse = directionBadge(playUI, "_ICReverse", "\xE2\x97\x80\xE2\x97\x80  " + l10n::translate("RV_Backwards"),
                                         pal.secondary);
    rectOf(reverse)->setAnchor({0.5f, 1}).setPosition({0, -490});
    GameObject* normal = directionBadge(playUI, "_ICNormal", "\xE2\x96\xB6  " + l10n::translate("RV_Forwards"), pal.success);
    // Both badges stand at the same place, and RVControl::showDirection shows one and hides the
    // other. They are active when built, so a round has to call it before the play screen is
    // shown.
    rectOf(normal)->setAnchor({0.5f, 1}).setPosition({0, -490});
    control->icReverse = reverse;
    control->icNormal = normal;

    control->optionsManager = buildAnswerPanel(playUI, kOptions, [control](bool right) { control->userAnswer(right); });

    control->pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("RV_HowTo"),
                                             "PrepareANewGame()", [control] { control->PrepareANewGame(); });
    control->playUI = playUI;
    // The start panel and the end panel use the same callback, since PrepareANewGame clears the
    // end panel and the round count itself.
    control->over = music::makeQuizEndPanel("_Over", [control] { control->PrepareANewGame(); }, "PrepareANewGame()");
}

}  // namespace ostrel
