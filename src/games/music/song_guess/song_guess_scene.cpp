#include "games/music/song_guess/song_guess_scene.h"

#include "core/save/temp_save.h"
#include "core/widgets/my_ui_common.h"
#include "core/widgets/widget_builders.h"
#include "games/music/frame/ans_options_panel.h"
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

std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }
}  // namespace

void buildSongGuessScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("SongControl");
    auto* control = controlObj->add<SongControl>();
    auto* player = controlObj->add<audio::AudioSource>();
    control->mPlayer = player;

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
    GameObject* score = buildScoreCombo(playUI, {600, 80});
    rectOf(score)->setAnchor({0.5f, 1}).setPosition({0, -170});
    score->setName("_SCombo");
    auto* combo = score->get<ScoreCombo>();
    combo->andHaveSound = true;
    combo->sounds = {clip("Sounds/right"), clip("Sounds/wrong")};
    score->add<audio::AudioSource>();
    control->sCombo = combo;

    GameObject* disc = music::makeListeningDisc(playUI, "Record", 300, {player});
    rectOf(disc)->setAnchor({0.5f, 1}).setPosition({0, -390});

    control->optionsManager = buildAnswerPanel(playUI, kOptions, [control](bool right) { control->userAnswer(right); });

    // Paused: resume or go home.
    GameObject* pause = ui::makePanel(canvas, "_Pause", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(pause, "Card", {560, 420});
    GameObject* paused = ui::makeText(card, "Title", l10n::translate("Quiz_Paused"), ui::TextStyle::Title, {480, 80});
    rectOf(paused)->setAnchor({0.5f, 1}).setPosition({0, -80});
    paused->get<ui::Text>()->color = pal.primary;
    GameObject* resume = buildCommonButton(card, CommonAction::sendResumeTheMess, l10n::translate("Quiz_Resume"), "",
                                           controlObj, ui::ButtonStyle::Primary, {360, 100});
    rectOf(resume)->setPosition({0, -10});
    GameObject* home = buildCommonButton(card, CommonAction::toHome, l10n::translate("Quiz_Home"), "", nullptr,
                                         ui::ButtonStyle::Secondary, {360, 100});
    rectOf(home)->setPosition({0, -130});

    control->pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("SG_HowTo"), "ANewGame()",
                                             [control] { control->ANewGame(); });
    control->playUI = playUI;
    control->pause = pause;
    control->youWin = music::makeQuizEndPanel("_YouWin", [control] { control->ANewGame(); }, "ANewGame()");
}

}  // namespace ostrel
