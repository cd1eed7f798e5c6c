/*
 * Puts the song-guessing screen together in code. The controller object comes first, because the
 * widgets built after it either land in a SongControl field or get a callback that calls back into
 * it. Taps travel from the pause button, the answer panel and the two start buttons to clickPause,
 * userAnswer and ANewGame.
 */
#include "games/music/song_guess/song_guess_scene.h"

#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/music/frame/ans_options_panel.h"
#include "games/music/frame/quiz_panels.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/song_guess/song_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
constexpr int kGameNumber = 1;
constexpr int kOptions = 4;
using ui::rectOf;
}  // namespace

void buildSongGuessScene() {
    GameObject* controlObj = GameObject::create("SongControl");
    auto* control = controlObj->add<SongControl>();
    auto* player = controlObj->add<audio::AudioSource>();
    // The record widget below gets this same source, so the disc and the controller refer to one
    // player.
    control->mPlayer = player;

    // One title heads the canvas and the pregame panel.
    const std::string& title = tempSave::listGameNames[kGameNumber];
    GameObject* canvas = music::makeQuizCanvas(title);

    // The play screen: countdown, score, the record, the answers, pause.
    GameObject* playUI = music::makePlayScreen(canvas);
    GameObject* timer = buildTimer(playUI, controlObj, {560, 100});
    rectOf(timer)->setAnchor({0.5f, 1}).setPosition({-50, -70});
    control->theTimer = timer->get<TimerControl>();
    GameObject* pauseButton = ui::makeButton(playUI, "clickPause()", "II", [control] { control->clickPause(); },
                                             ui::ButtonStyle::Secondary, {96, 96});
    rectOf(pauseButton)->setAnchor({1, 1}).setPosition({-70, -70});
    control->sCombo = music::makeQuizScore(playUI);
    rectOf(&control->sCombo->gameObject())->setAnchor({0.5f, 1}).setPosition({0, -170});

    GameObject* disc = music::makeListeningDisc(playUI, "Record", 300, {player});
    rectOf(disc)->setAnchor({0.5f, 1}).setPosition({0, -390});

    // The panel passes on a plain right or wrong. The callback holds a bare pointer, so the
    // controller must outlive the panel.
    control->optionsManager = buildAnswerPanel(playUI, kOptions, [control](bool right) { control->userAnswer(right); });

    GameObject* pause = music::makeQuizPause(canvas, controlObj);

    control->pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("SG_HowTo"), "ANewGame()",
                                             [control] { control->ANewGame(); });
    control->playUI = playUI;
    control->pause = pause;
    // Replay goes through the same ANewGame as the first start, so that method must cope with
    // both.
    control->youWin = music::makeQuizEndPanel("_YouWin", [control] { control->ANewGame(); }, "ANewGame()");
}

}  // namespace ostrel
