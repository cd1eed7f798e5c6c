/*
 * Builds the game's objects and screens and ties them into a loop of callbacks. The wheel reports
 * its value to the controller, the play button starts the listening in the song library, and the
 * answer panel reports right or wrong back to the controller. The wheel, the listening panel and
 * the answer box share the play screen and are all left active here; callPrepNext hides the last
 * two when a round begins.
 */
#include "games/music/wheel_of_song/wheel_of_song_scene.h"

#include "core/save/temp_save.h"
#include "games/music/frame/ans_options_panel.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/wheel_of_song/wh_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/wheel/wheel_builder.h"

namespace ostrel {

namespace {
constexpr int kGameNumber = 10;
constexpr int kOptions = 4;
// Seconds of listening on the wheel's slices.
const std::vector<int> kSlices = {2, 5, 3, 8, 4, 10, 6, 7};
using ui::rectOf;

std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }
}  // namespace

void buildWheelOfSongScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("WHControl");
    auto* control = controlObj->add<WHControl>();
    control->sPlayer = controlObj->add<audio::AudioSource>();
    control->soundFX = {clip("Sounds/right"), clip("Sounds/wrong")};
    GameObject* libObj = GameObject::create("WHLib");
    auto* lib = libObj->add<WHLib>();
    auto* player = libObj->add<audio::AudioSource>();
    lib->mPlayer = player;
    control->sLib = lib;

    GameObject* canvas = music::makeQuizCanvas(tempSave::listGameNames[kGameNumber]);
    GameObject* playUI = music::makePlayScreen(canvas);
    control->playUI = playUI;
    control->txtRound = music::makeRoundLabel(playUI, "txtRound", 80)->get<ui::Text>();

    // The wheel: its value is the listening time.
    wheel::WheelLook look;
    look.diameter = 560;
    look.sliceLabel = [](int v) { return std::to_string(v) + "s"; };
    // A result of 8 reaches resOfSpin(8) and later sets playTime to 8, so the song starts
    // somewhere between 0 and 2 s. The longest slice, 10, equals WHLib::kOpening and leaves 0 as
    // the one possible start.
    GameObject* wheelObj = wheel::buildPrizeWheel(playUI, "_Wheel", kSlices,
                                                  [control](int sc) { control->resOfSpin(sc); }, look);
    rectOf(wheelObj)->setPosition({0, -80});
    control->wheel = wheelObj;
    GameObject* hint = ui::makeText(wheelObj, "Hint", l10n::translate("WH_SpinHint"), ui::TextStyle::Body, {620, 50});
    rectOf(hint)->setAnchor({0.5f, 0}).setPosition({0, -40});
    hint->get<ui::Text>()->color = pal.textMuted;

    // The listening: what the wheel gave, and the play button that empties.
    GameObject* listen = ui::makePanel(playUI, "_Listenning", {620, 640});
    rectOf(listen)->setPosition({0, -60});
    GameObject* prep = ui::makeText(listen, "txtPrepListen", "", ui::TextStyle::Heading, {560, 130});
    rectOf(prep)->setAnchor({0.5f, 1}).setPosition({0, -110});
    prep->get<ui::Text>()->color = pal.text;
    // The ring has the button's size and place and is made before it, so the outline colour shows
    // where the fill has drained away. It takes no taps, which are left to the button.
    GameObject* ringBack = ui::makeImage(listen, "PlayRing", pal.outline, {300, 300});
    ringBack->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    ringBack->get<ui::Image>()->raycastTarget = false;
    rectOf(ringBack)->setPosition({0, -100});
    GameObject* play = ui::makeButton(listen, "callToPlay()", "", [lib] { lib->callToPlay(); },
                                      ui::ButtonStyle::Primary, {300, 300});
    rectOf(play)->setPosition({0, -100});
    // The button's own image is the fill that WHLib::update drains from 1 to 0 while the song
    // plays. The disc sprite gives the round shape, so the button's corner radius and shadow are
    // set to zero.
    auto* fill = play->get<ui::Image>();
    fill->sprite = music::discSprite();
    fill->cornerRadius = 0;
    fill->shadowOffset = 0;
    fill->fillMethod = ui::FillMethod::Radial360;
    GameObject* mark = ui::makeText(play, "PlayMark", "\xE2\x96\xB6", ui::TextStyle::Title, {200, 200});
    mark->get<ui::Text>()->fontSize = 120;
    mark->get<ui::Text>()->color = pal.textOnColor;
    lib->listenning = listen;
    lib->txtPrepListen = prep->get<ui::Text>();
    lib->plButton = fill;
    lib->plButtonButton = play->get<ui::Button>();
    play->get<ui::Button>()->disabledWashOut = 0;  // it stays bright while it empties

    GameObject* answerBox = GameObject::create("_Answers", playUI);
    rectOf(answerBox)->stretch();
    GameObject* ask = ui::makeText(answerBox, "Question", l10n::translate("WH_WhichSong"), ui::TextStyle::Heading,
                                   {620, 70});
    rectOf(ask)->setAnchor({0.5f, 1}).setPosition({0, -240});
    ask->get<ui::Text>()->color = pal.text;
    auto* options = buildAnswerPanel(answerBox, kOptions, [control](bool right) { control->userAnswerSong(right); });
    rectOf(&options->gameObject())->setAnchor({0.5f, 0.5f}).setPivot({0.5f, 0.5f}).setPosition({0, -60});
    lib->optionsManager = options;
    // The question text and the options both hang on answerBox, so switching this one object shows
    // or hides the whole answer step.
    lib->answers = answerBox;

    // No instructions panel: the wheel is the start. The end panel's replay
    // loads the scene again.
    control->over = music::makeQuizEndPanel("_Over", nullptr, "replay()");
}

}  // namespace ostrel
