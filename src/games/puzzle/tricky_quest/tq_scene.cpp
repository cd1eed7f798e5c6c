/*
 * Builds the whole scene in code and hands its parts to one TrickyControl. The controller is
 * created before the areas around it, because the helpers below write the objects they make
 * straight into its fields. From then on control runs the other way: button taps call the
 * controller, which hides, fills and shows the stored objects as levels load and end. Callbacks
 * that need the controller hold a Ref and test it, so a tap does nothing once the controller is
 * gone.
 */
#include "games/puzzle/tricky_quest/tq_scene.h"

#include <cstdlib>
#include <string>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/tricky_quest/tricky_control.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/utility/notices.h"

namespace ostrel {
namespace {
using ui::rectOf;

constexpr float kHeaderHeight = 84;   // the level caption above the frame
constexpr float kBottomHeight = 140;  // the buttons under the frame

// The level pill; in developer builds a tap on it counts toward the test panel.
void makeHeader(GameObject* play, TrickyControl* control, bool testPanel) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* pill = ui::makePanel(play, testPanel ? "ClickShowTest()" : "LevelPill", {260, 64});
    // Half the pill's height of 64, so both ends are full half circles.
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -12});
    // The text only lasts until loadLevel() writes the caption of the level it has just built.
    GameObject* caption = ui::makeText(pill, "_LVTxtNumber", "LEVEL 1", ui::TextStyle::Button, {240, 56});
    ui::boldLabel(caption, p.primary);
    control->lvTxtNumber = caption->get<ui::Text>();
    if (testPanel) {
        Ref<TrickyControl> self(control);
        pill->add<ui::Button>()->onClick = [self] {
            if (self) self->ClickShowTest();
        };
    }
}

void makeBottomBar(GameObject* play, TrickyControl* control) {
    Ref<TrickyControl> self(control);
    GameObject* bar = GameObject::create("BottomBar", play);
    rectOf(bar)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 110}).setPosition({0, 20});
    // The price is the same constant ClickSolution() offers and ConfirmBuySolution() charges, so
    // the button and the dialog can't drift apart.
    GameObject* help = puzzle::makeHelpButton(bar, "ClickSolution()", l10n::translate("TQ_Solution"),
                                              TrickyControl::priceOfSolution, [self] {
                                                  if (self) self->ClickSolution();
                                              },
                                              {250, 96});
    rectOf(help)->setPosition({-220, 0});
    // Help and ask are stored because showHelpButtons() switches them together: off while a level
    // loads, and on only if that level has a solution. Replay and home aren't stored, so they stay
    // available throughout.
    control->btnsHelp = help;
    GameObject* ask = ui::makeButton(bar, "_BTNAsk", "?", [] { utility::toast(l10n::translate("TQ_AskTip")); },
                                     ui::ButtonStyle::Accent, {96, 96});
    rectOf(ask)->setPosition({-40, 0});
    control->btnAsk = ask;
    GameObject* replay = ui::makeButton(bar, "ReplayTheQuest()", l10n::translate("Puzzle_Reset"), [self] {
        if (self) self->ReplayTheQuest();
    }, ui::ButtonStyle::Ghost, {170, 96});
    rectOf(replay)->setPosition({110, 0});
    GameObject* home = ui::makeButton(bar, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Secondary, {150, 96});
    rectOf(home)->setPosition({275, 0});
}

GameObject* makeTestPanel(GameObject* canvas, TrickyControl* control) {
    Ref<TrickyControl> self(control);
    GameObject* panel = ui::makePanel(canvas, "_TestPanel", {560, 300});
    ui::makeText(panel, "Title", "Test a level (0-40)", ui::TextStyle::Heading, {500, 60});
    // The title is fetched as the newest child, so this must run before the input field is added
    // to the panel.
    rectOf(panel->child(panel->children().size() - 1))->setPosition({0, 90});
    GameObject* field = ui::makeTextInput(panel, "_TestInputField", "0", nullptr, {220, 88});
    rectOf(field)->setPosition({-120, -30});
    control->testInputField = field->get<ui::TextInput>();
    GameObject* load = ui::makeButton(panel, "ClickLoadTest()", "Load", [self] {
        if (self) self->ClickLoadTest();
    }, ui::ButtonStyle::Primary, {200, 88});
    rectOf(load)->setPosition({130, -30});
    // Starts hidden; ClickShowTest() shows it once testTapCount reaches testPanelTaps.
    panel->setActive(false);
    return panel;
}

}  // namespace

void buildTrickyQuestScene() {
    const char* env = std::getenv("OSTREL_TRICKY_TEST");
    // The null test comes first because a std::string can't be made from a null pointer. Only the
    // exact value "1" turns the panel on: unset, "true" or "01" all give the normal scene.
    buildTrickyQuestSceneWith(env && std::string(env) == "1");
}

void buildTrickyQuestSceneWith(bool testPanel) {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* controlObj = GameObject::create("TrickyControl");
    auto* control = controlObj->add<TrickyControl>();
    control->sound = controlObj->add<audio::AudioSource>();
    // The order is a contract with play(): AStageComeplete() plays index 0 and AWrong() index 1.
    control->clips = {Resources::load<audio::Clip>("Sounds/win"), Resources::load<audio::Clip>("Sounds/wrong")};
    control->tapClip = Resources::load<audio::Clip>("Sounds/tap");
    // ClickShowTest() and ClickLoadTest() return at once while this is false.
    control->testPanelBuilt = testPanel;

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObj);
    control->flow.lives = top.lives;
    control->flow.wallet = top.wallet;

    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    makeHeader(play, control, testPanel);
    GameObject* frame = GameObject::create("_PlayFrame", play);
    // The margins leave room for the fixed rows: the pill ends 12 + 64 = 76 units down, within 84,
    // and the bottom bar ends 20 + 110 = 130 units up, within 140.
    rectOf(frame)->stretch(0, kHeaderHeight, 0, kBottomHeight);
    control->playFrame = frame;
    makeBottomBar(play, control);

    GameObject* intro = ui::makeText(play, "_LVIntro", "LEVEL 1", ui::TextStyle::Title, {680, 200});
    auto* introText = intro->get<ui::Text>();
    introText->fontSize = 110;
    introText->bold = true;
    introText->color = ui::theme().palette.primary;
    // Invisible until loadLevel() fades the alpha to 1 and back to 0; only the alpha changes, so
    // the colour set here stays.
    introText->color.a = 0;
    control->lvIntro = introText;

    GameObject* loading = puzzle::makeLoadingSign(play, "_Loading");
    control->flow.loading = loading;
    control->flow.playArea = play;
    control->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("TQ_AllDone"),
                                                             [c = Ref<TrickyControl>(control)] {
                                                                 // Doesn't restart at once: ReplayTheQuest() asks
                                                                 // first, and only answer 0 resets the progress and
                                                                 // loads level 0.
                                                                 if (c) c->ReplayTheQuest();
                                                             });
    if (testPanel) {
        control->testPanel = makeTestPanel(canvas, control);
        control->flow.morePanels.push_back(control->testPanel);
    }
}

}  // namespace ostrel
