/*
 * Puts together the object tree of the game and hands its parts to one DPLControl.
 * buildDoublePlayScene fills the control's sounds and its two colours first, since makeHalf reads
 * the colours, then makes the halves, the stage pool and the top bar. Only then does it run the
 * stage builders, which get the control and the pool through a StageKit; the start and end panels
 * come last. After the build, the code here runs only through button callbacks and the score
 * label, which polls the control in update.
 */
#include "games/music/double_play/double_play_scene.h"

#include <string>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/arcade/frame/scene_kit.h"
#include "games/music/double_play/dpl_control.h"
#include "games/music/double_play/dpl_stage_kit.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "platform/audio/clip.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
using namespace DoublePlay;
using l10n::translate;
using ui::rectOf;

constexpr int kGameNumber = 29;
constexpr float kTopBar = 84;
// On a canvas 1280 wide, the two halves with their outer margins take 2 * (628 + 8) = 1272, which
// leaves a gap of 8 in the middle.
constexpr float kHalfWidth = 628, kHalfHeight = 620, kMargin = 8;

// A score display that follows the frame's score.
class DPLScoreLabel : public Behaviour<DPLScoreLabel, "DPLScoreLabel"> {
public:
    Ref<DPLControl> control;
    Ref<ui::Text> label;
    // Differs from a score of 0, so the first update already writes the label.
    int shown = -1;
    void update() override {
        DPLControl* c = control.get();
        // The text is rebuilt only when the score has changed, not at every update. Without a
        // control the label keeps what it shows.
        if (!c || c->theScore == shown) return;
        shown = c->theScore;
        if (ui::Text* t = label.get()) t->text = std::to_string(shown);
    }
    template <class F>
    void fields(F& f) {
        f.refs(control, label);
    }
};

GameObject* makeTopBar(GameObject* canvas, DPLControl* control) {
    const auto& pal = ui::theme().palette;
    GameObject* bar = ui::makeImage(canvas, "Header", pal.secondary, {1280, kTopBar});
    auto* img = bar->get<ui::Image>();
    img->gradient = true;
    img->gradientTop = pal.primary;
    rectOf(bar)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    // The anchors span the parent's width, so a width of 0 means no difference from it: the bar is
    // as wide as the canvas, whatever the 1280 given above.
    rectOf(bar)->sizeDelta = {0, kTopBar};
    GameObject* home = ui::makeButton(bar, "toHome()", "\xE2\x86\x90", [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {72, 72});
    rectOf(home)->setAnchor({0, 0.5f}).setPosition({52, 0});
    GameObject* title = ui::makeText(bar, "Title", tempSave::listGameNames[kGameNumber], ui::TextStyle::Heading,
                                     {320, 64}, ui::TextAnchor::MiddleLeft);
    rectOf(title)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({100, 0});
    title->get<ui::Text>()->color = pal.textOnColor;
    title->get<ui::Text>()->rich = false;

    // The lives, in the middle.
    GameObject* lives = ui::makeImage(bar, "Lives", Color{1, 1, 1, 0.25f}, {330, 64}, 30);
    lives->get<ui::Image>()->raycastTarget = false;
    for (int i = 0; i < DPLControl::kLives; ++i) {
        GameObject* h = ui::makeImage(lives, "Heart", arcade::sprite("Sprites/heart"), {50, 50});
        // The hearts are 64 apart, so index 2 falls at x 0 and a row of five is centred. Another
        // number of lives needs another start value.
        rectOf(h)->setPosition({-128.f + 64.f * i, 0});
        h->get<ui::Image>()->color = pal.danger;
        h->get<ui::Image>()->raycastTarget = false;
        // Pushed from left to right, so index i in hearts is also the place of the heart on
        // screen.
        control->hearts.push_back(h);
    }

    // The score, on the right.
    GameObject* pill = ui::makeImage(bar, "ScorePill", pal.surface, {190, 64}, 32);
    rectOf(pill)->setAnchor({1, 0.5f}).setPosition({-120, 0});
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* star = ui::makeImage(pill, "Star", arcade::sprite("Sprites/star"), {44, 44});
    rectOf(star)->setPosition({-56, 0});
    star->get<ui::Image>()->color = pal.accent;
    GameObject* score = ui::makeText(pill, "_ScoreText", "0", ui::TextStyle::Heading, {110, 60});
    rectOf(score)->setPosition({24, 0});
    score->get<ui::Text>()->color = pal.text;
    auto* label = bar->add<DPLScoreLabel>();
    label->control = control;
    label->label = score->get<ui::Text>();
    return bar;
}

// A sign over a half's stage: a disc with a tick or a cross.
GameObject* makeSign(GameObject* half, const std::string& name, const char* glyph, Color c) {
    GameObject* sign = placedImage(half, name, music::discSprite(), c, {210, 210}, {0, -40});
    GameObject* mark = ui::makeText(sign, "Mark", glyph, ui::TextStyle::Title, {200, 200});
    mark->get<ui::Text>()->color = ui::theme().palette.textOnColor;
    mark->get<ui::Text>()->fontSize = 130;
    // Hidden from the start: makeHalf puts both signs at the same place, where they would cover
    // each other.
    sign->setActive(false);
    return sign;
}

// Half cid: a tinted card, its countdown at the top, the stage area below
// (which clips what moves in from outside) and the two signs.
void makeHalf(GameObject* playUI, DPLControl* control, int cid) {
    // playCL must already hold both colours here. The card takes its colour at an alpha of 0.16,
    // the timer takes it unchanged.
    Color tint = control->playCL[cid];
    GameObject* half = ui::makeImage(playUI, "Half" + std::to_string(cid), Color{tint.r, tint.g, tint.b, 0.16f},
                                     {kHalfWidth, kHalfHeight}, 28);
    // Half 0 hangs from the lower left corner and half 1 from the lower right, pivot and anchor
    // alike, so both keep their margin if the canvas gets wider.
    rectOf(half)->setAnchor({cid == 0 ? 0.f : 1.f, 0}).setPivot({cid == 0 ? 0.f : 1.f, 0}).setPosition(
        {cid == 0 ? kMargin : -kMargin, kMargin});
    half->get<ui::Image>()->raycastTarget = false;

    GameObject* timer = buildTimer(half, nullptr, {440, 64});
    timer->setName("_Timers" + std::to_string(cid));
    rectOf(timer)->setAnchor({0.5f, 1}).setPosition({0, -46});
    auto* tc = timer->get<TimerControl>();
    // Both timer parts are optional and are coloured only where they exist, the bar only if it
    // carries an Image.
    if (tc->radialTimer) tc->radialTimer->color = tint;
    if (tc->theScale)
        if (auto* bar = tc->theScale->gameObject().get<ui::Image>()) bar->color = tint;
    control->timers[cid] = tc;

    // The area's centre is placed half its height plus 12 above the half's lower edge, so a strip
    // of 12 stays free below it even if kStageSize changes.
    GameObject* area = ui::makeImage(half, "_PlayCTN" + std::to_string(cid), Color{1, 1, 1, 0.55f}, kStageSize, 22);
    // Pivot at the centre: a stage is placed at (0, 0), the middle of the area.
    rectOf(area)->setAnchor({0.5f, 0}).setPosition({0, 12 + kStageSize.y / 2});
    area->get<ui::Image>()->raycastTarget = false;
    area->add<ui::Mask>();
    control->playCTN[cid] = area;

    const auto& pal = ui::theme().palette;
    control->signCRR[cid] = makeSign(area, "_SignCRR" + std::to_string(cid), "\xE2\x9C\x93", pal.success);
    control->signWrong[cid] = makeSign(area, "_SignWrong" + std::to_string(cid), "\xE2\x9C\x97", pal.danger);
}

GameObject* makePregame(GameObject* canvas, DPLControl* control) {
    const auto& pal = ui::theme().palette;
    GameObject* panel = GameObject::create("_Pregame", canvas);
    rectOf(panel)->stretch(0, kTopBar, 0, 0);
    GameObject* card = ui::makePanel(panel, "HowTo", {1000, 540});
    rectOf(card)->setPosition({0, 0});
    GameObject* icon = ui::makeImage(card, "Icon", arcade::sprite("Icons/game29"), {260, 260});
    rectOf(icon)->setAnchor({0, 0.5f}).setPosition({200, 40});
    GameObject* title = ui::makeText(card, "Title", tempSave::listGameNames[kGameNumber], ui::TextStyle::Title,
                                     {600, 80});
    rectOf(title)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-50, -50});
    title->get<ui::Text>()->color = pal.primary;
    GameObject* how = ui::makeText(card, "Text", translate("DPL_HowTo"), ui::TextStyle::Body, {600, 250},
                                   ui::TextAnchor::UpperLeft);
    rectOf(how)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-50, -150});
    how->get<ui::Text>()->minSize = 20;
    // The callback keeps a bare pointer, so the control has to outlive the panel.
    GameObject* start = ui::makeButton(card, "ClickStart()", translate("Quiz_Start"), [control] { control->ClickStart(); },
                                       ui::ButtonStyle::Primary, {360, 100});
    rectOf(start)->setAnchor({1, 0}).setPivot({1, 0}).setPosition({-170, 50});
    panel->setActive(false);
    return panel;
}

std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }
}  // namespace

void buildDoublePlayScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("DPLControl");
    auto* control = controlObj->add<DPLControl>();
    control->player = controlObj->add<audio::AudioSource>();
    control->soundFX = {clip("Sounds/right"), clip("Sounds/wrong")};
    control->playCL = {pal.primary, pal.secondary};

    GameObject* canvas = ui::makeCanvas("DPLCanvas");
    ui::makeBackground(canvas);
    GameObject* playUI = GameObject::create("_PlayUI", canvas);
    rectOf(playUI)->stretch(0, kTopBar, 0, 0);
    for (int cid = 0; cid < 2; ++cid) makeHalf(playUI, control, cid);
    GameObject* pool = GameObject::create("_GPool", playUI);
    rectOf(pool)->setSize(kStageSize);
    control->playUI = playUI;
    control->gPool = pool;
    makeTopBar(canvas, control);

    // The kit lives only as long as this function. The callbacks the builders set capture the
    // stage or the game, not the kit; a new builder must do the same, or its callback would refer
    // to a dead object.
    StageKit kit;
    kit.control = control;
    kit.pool = pool;
    kit.avatars = arcade::memberDiscs();
    kit.names.assign(tempSave::members.begin(), tempSave::members.end());
    // The list compiles only while the builders share one signature, since auto takes a single
    // type from all of them.
    for (auto build : {buildMathStage, buildBirthStage, buildColorStage, buildMemberStage, buildCountTapStage,
                       buildNumOrderStage, buildShowUpStage, buildSongStage, buildDropStage, buildDinoStage,
                       buildRainStage})
        build(kit);

    // Made after _PlayUI under the same canvas, so the panel lies over the halves, and its top
    // inset leaves the bar free.
    control->pregame = makePregame(canvas, control);
    control->over = music::makeQuizEndPanel("_Over", [control] { control->ClickReplay(); }, "ClickReplay()");
}

}  // namespace ostrel
