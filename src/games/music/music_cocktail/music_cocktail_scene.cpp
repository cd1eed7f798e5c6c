/*
 * Assembles a scene of two games that share one canvas and one start panel. The control objects
 * and their audio sources are made first, because the button callbacks capture the controls by
 * pointer and the forwards game's disc takes the list of players. Two builders then create a play
 * screen each and write the resulting widgets into the control's fields, pushing the per-option
 * widgets in step so that one index fits the parallel lists. Last come the links between the
 * games: the shared start panel and the forwards play screen, which the wheel game's control also
 * holds.
 */
#include "games/music/music_cocktail/music_cocktail_scene.h"

#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/music/frame/quiz_panels.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/music_cocktail/amu_control.h"
#include "games/music/music_cocktail/cocktail_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/wheel/wheel_builder.h"

namespace ostrel {

namespace {
// Index into tempSave::listGameNames, from which the canvas and the start panel take the title.
constexpr int kGameNumber = 4;
// Seconds of listening on the wheel's slices (backwards play stops at the
// songs' start, after nine seconds at most).
const std::vector<int> kSlices = {5, 8, 12, 6, 10, 4};
using ui::rectOf;

// Names a widget after a list field and its place in it: indexed("hearts", 2) gives "hearts[2]".
std::string indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }
std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }

// The anchor is a fraction of the parent with y = 1 at its top edge, so a negative y in `at` moves
// down from there. Returns the object it was given.
GameObject* place(GameObject* o, Vec2 anchor, Vec2 at) {
    rectOf(o)->setAnchor(anchor).setPosition(at);
    return o;
}

// The top row of a play screen: three hearts at the left, the score at the
// right.
GameObject* topRow(GameObject* playUI, std::vector<Ref<GameObject>>& hearts, Ref<ui::Text>& score) {
    const auto& t = ui::theme();
    GameObject* group = GameObject::create("_HeartGroup", playUI);
    rectOf(group)->setSize({200, 70});
    place(group, {0, 1}, {112, -70});
    auto heart = Resources::load<render::Sprite>("Sprites/heart");
    // Hearts are pushed from left to right, at x -54, 0 and 54. showHearts keeps the ones whose
    // index is below the lives left, so with two lives the rightmost heart goes.
    for (int i = 0; i < AMUControl::kLives; ++i) {
        GameObject* h = ui::makeImage(group, indexed("hearts", i), heart, {48, 48});
        h->get<ui::Image>()->color = t.palette.danger;
        h->get<ui::Image>()->raycastTarget = false;
        rectOf(h)->setPosition({(i - 1) * 54.f, 0});
        hearts.push_back(h);
    }
    // buildForwardsGame finds this pill by its name to move it, so a new name here has to be
    // changed there too.
    GameObject* pill = ui::makeImage(playUI, "ScorePill", t.palette.surface, {150, 70}, 35);
    pill->get<ui::Image>()->raycastTarget = false;
    pill->get<ui::Image>()->shadowOffset = t.shadowOffset;
    pill->get<ui::Image>()->shadowColor = t.palette.shadow;
    place(pill, {1, 1}, {-110, -70});
    GameObject* star = ui::makeText(pill, "Star", "\xE2\x98\x85", ui::TextStyle::Heading, {50, 60});
    rectOf(star)->setPosition({-40, 0});
    star->get<ui::Text>()->color = t.palette.accentDark;
    GameObject* txt = ui::makeText(pill, "txtScore", "0", ui::TextStyle::Heading, {80, 60});
    rectOf(txt)->setPosition({22, 0});
    txt->get<ui::Text>()->color = t.palette.text;
    score = txt->get<ui::Text>();
    return group;
}

// --- The wheel game ------------------------------------------------------

void buildOptions(GameObject* box, AMUControl* control) {
    const auto& t = ui::theme();
    for (int i = 0; i < AMUControl::kOptions; ++i) {
        // Two columns with rows 140 apart: option 3 has i % 2 = 1 and i / 2 = 1, so it gets x 165
        // and y -140, which the further -62 below turns into a centre at -202.
        const Vec2 at{i % 2 ? 165.f : -165.f, -(i / 2) * 140.f};
        // The plate is 20 units larger each way than the button on the same centre, which leaves a
        // rim of 10 around it that can be coloured apart from the button.
        GameObject* line = ui::makeImage(box, indexed("_OpLine", i), t.palette.surface, {326, 128}, 32);
        line->get<ui::Image>()->raycastTarget = false;
        place(line, {0.5f, 1}, {at.x, at.y - 62});
        // The index is captured by value, so every button reports its own option; the control is
        // captured as a raw pointer and has to outlive the button.
        GameObject* b = ui::makeButton(box, "UserPick(" + std::to_string(i) + ")", "",
                                       [control, i] { control->UserPick(i); }, ui::ButtonStyle::Ghost, {306, 108});
        place(b, {0.5f, 1}, {at.x, at.y - 62});
        auto* back = b->get<ui::Image>();
        back->cornerRadius = 24;
        back->shadowOffset = 4;
        back->shadowColor = t.palette.shadow;
        // The button brings its own "Text" child, which has to be found under that name before it
        // is renamed after the control's field.
        GameObject* label = b->find("Text");
        label->setName(indexed("_OpNames", i));
        rectOf(label)->stretch(14, 6, 14, 6);
        auto* txt = label->get<ui::Text>();
        txt->color = t.palette.text;
        txt->fontSize = 28;
        txt->bestFit = true;
        txt->minSize = 18;
        txt->rich = false;
        // The three lists grow together, once per option, so index i means the same option in each
        // of them and in UserPick(i).
        control->opNames.push_back(txt);
        control->opBacks.push_back(back);
        control->opLine.push_back(line->get<ui::Image>());
    }
}

// Buttons made here share one place and start hidden. The control has to show one at a time, since
// two active ones would lie on top of each other.
GameObject* statusButton(GameObject* parent, const std::string& name, const std::string& term,
                         std::function<void()> onClick, ui::ButtonStyle style) {
    GameObject* b = ui::makeButton(parent, name, l10n::translate(term), std::move(onClick), style, {420, 104});
    place(b, {0.5f, 1}, {0, -1000});
    b->setActive(false);
    return b;
}

// Sits at the same place as the buttons from statusButton and starts hidden like them, so it can
// stand in for the submit button while the answer is checked.
GameObject* checkingLabel(GameObject* parent, const std::string& name) {
    const auto& t = ui::theme();
    GameObject* pill = ui::makeImage(parent, name, t.palette.surfaceAlt, {420, 96}, 48);
    pill->get<ui::Image>()->raycastTarget = false;
    place(pill, {0.5f, 1}, {0, -1000});
    GameObject* txt = ui::makeText(pill, "Text", l10n::translate("AMU_Checking"), ui::TextStyle::Heading, {400, 80});
    txt->get<ui::Text>()->color = t.palette.secondary;
    pill->setActive(false);
    return pill;
}

void buildWheelGame(GameObject* canvas, AMUControl* control) {
    const auto& pal = ui::theme().palette;
    control->aColor = {pal.surface, pal.accent, pal.success, Color::rgba8(255, 170, 172), pal.secondary};
    GameObject* playUI = music::makePlayScreen(canvas);
    control->playUI = playUI;
    control->roundDisplay = music::makeRoundLabel(playUI, "_RoundDisplay", 70)->get<ui::Text>();
    // topRow fills the control's heart list and score field through its reference parameters; the
    // returned group holds the three hearts but not the score pill.
    control->heartGroup = topRow(playUI, control->hearts, control->scoreDisplay);

    // The wheel: its value is the listening time.
    GameObject* wheelBox = GameObject::create("_CTNWheel", playUI);
    rectOf(wheelBox)->stretch();
    wheel::WheelLook look;
    look.diameter = 540;
    // The slice value is the number of seconds itself, so 12 is shown as "12s", and the same
    // number goes to resOfSpin when the wheel has been spun.
    look.sliceLabel = [](int v) { return std::to_string(v) + "s"; };
    GameObject* w = wheel::buildPrizeWheel(wheelBox, "_Wheel", kSlices, [control](int sc) { control->resOfSpin(sc); },
                                           look);
    rectOf(w)->setPosition({0, -60});
    GameObject* hint = ui::makeText(wheelBox, "Hint", l10n::translate("AMU_SpinHint"), ui::TextStyle::Body, {620, 90});
    place(hint, {0.5f, 1}, {0, -175});
    hint->get<ui::Text>()->color = pal.textMuted;
    control->ctnWheel = wheelBox;

    // The cocktail: the record, what the wheel gave, six titles, the buttons.
    GameObject* box = GameObject::create("_CTNCocktail", playUI);
    // This box and the wheel's box both fill the play screen, so their contents overlap whenever
    // both are active; the control holds both to switch them.
    rectOf(box)->stretch();
    control->ctnCocktail = box;
    // Built with an empty source list, unlike the forwards game's disc, which is given its
    // players. The control keeps the disc component instead.
    GameObject* disc = music::makeListeningDisc(box, "Record", 200, {});
    place(disc, {0.5f, 1}, {0, -250});
    control->disc = disc->get<music::ListeningDisc>();
    GameObject* info = ui::makeText(box, "ltInfo", "", ui::TextStyle::Body, {640, 100});
    place(info, {0.5f, 1}, {0, -410});
    info->get<ui::Text>()->color = pal.text;
    info->get<ui::Text>()->bold = true;
    control->ltInfo = info->get<ui::Text>();
    GameObject* barBack = ui::makeImage(box, "ListenBarBack", pal.outline, {420, 22}, 11);
    barBack->get<ui::Image>()->raycastTarget = false;
    place(barBack, {0.5f, 1}, {0, -400});
    barBack->setActive(false);
    GameObject* bar = ui::makeImage(barBack, "_ListenBar", pal.secondary, {420, 22}, 11);
    bar->get<ui::Image>()->raycastTarget = false;
    bar->get<ui::Image>()->fillMethod = ui::FillMethod::Horizontal;
    control->listenBar = bar->get<ui::Image>();

    GameObject* options = GameObject::create("Options", box);
    rectOf(options)->setSize({680, 420});
    // With the pivot on the top edge, the position gives the top of the block and the rows count
    // down from it. Three rows end 406 below, at -876, clear of the buttons around -1000.
    rectOf(options)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -470});
    buildOptions(options, control);
    control->btnPlay = statusButton(box, "ClickPlayCocktail()", "AMU_Play", [control] { control->ClickPlayCocktail(); },
                                    ui::ButtonStyle::Primary);
    control->stSubmit = statusButton(box, "ClickSubmit()", "AMU_Submit", [control] { control->ClickSubmit(); },
                                     ui::ButtonStyle::Success);
    control->stChecking = checkingLabel(box, "_STChecking");
}

// --- The variant without the wheel ---------------------------------------

void buildForwardsGame(GameObject* canvas, Cocktail* control) {
    const auto& pal = ui::theme().palette;
    control->aColor = {pal.outline, pal.accent, pal.success, pal.danger};
    control->iconForTick = {"", "\xE2\x9C\x93", "\xE2\x9C\x97"};
    GameObject* playUI = music::makePlayScreen(canvas);
    // Both games build a play screen with hearts on the same canvas, so this one gets names of its
    // own to tell the two apart.
    playUI->setName("CocktailPlayUI");
    control->playUI = playUI;
    topRow(playUI, control->hearts, control->scoreDisplay)->setName("HeartGroup");
    // Makes room for the pause button. That button covers -118 to -22 from the right edge; the
    // pill, 150 wide, would cover -185 to -35 at its usual -110, and here covers -305 to -155.
    rectOf(playUI->find("ScorePill"))->setPosition({-230, -70});
    GameObject* pauseButton = ui::makeButton(playUI, "clickPause()", "II", [control] { control->clickPause(); },
                                             ui::ButtonStyle::Secondary, {96, 96});
    place(pauseButton, {1, 1}, {-70, -70});
    std::vector<audio::AudioSource*> sources;
    // The list is copied from mPlayers at this moment, so the three players have to be on the
    // control before this builder runs.
    for (auto& s : control->mPlayers) sources.push_back(s.get());
    GameObject* disc = music::makeListeningDisc(playUI, "Record", 150, sources);
    place(disc, {0.5f, 1}, {0, -200});

    // Cocktail::optionCount() is the size of sTxts, which gets one entry per row below, so this
    // number also decides how many options a round has.
    constexpr int kRows = 6;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = ui::makeButton(playUI, "userPickASong(" + std::to_string(i) + ")", "",
                                         [control, i] { control->userPickASong(i); }, ui::ButtonStyle::Ghost,
                                         {620, 100});
        // Rows are 112 apart and 100 high: the first is centred at -340 and the sixth at -900,
        // ending at -950.
        place(row, {0.5f, 1}, {0, -340.f - i * 112.f});
        row->get<ui::Image>()->color = pal.surface;
        row->get<ui::Image>()->cornerRadius = 26;
        GameObject* circle = ui::makeImage(row, indexed("_DecorCirlce", i), music::discSprite(), {64, 64});
        place(circle, {0, 0.5f}, {52, 0});
        circle->get<ui::Image>()->raycastTarget = false;
        // Has the colour of the row and is 16 units smaller than the circle, so the circle shows
        // as a ring 8 units wide and recolouring it recolours just the ring.
        GameObject* inner = ui::makeImage(circle, "Inner", music::discSprite(), {48, 48});
        inner->get<ui::Image>()->color = pal.surface;
        inner->get<ui::Image>()->raycastTarget = false;
        // The dot's sizes are small units: its holder draws it three times larger.
        GameObject* holder = GameObject::create("TickHolder", circle);
        rectOf(holder)->setSize({20, 20});
        // Scaled by 2.4, the dot's 15 units show as 36, which fits inside the 48 of the inner
        // disc. Sizes set on the dot or its mark are scaled in the same way.
        holder->transform().localScale = {2.4f, 2.4f, 1};
        GameObject* dot = ui::makeImage(holder, indexed("_TickDot", i), music::discSprite(), {15, 15});
        dot->get<ui::Image>()->raycastTarget = false;
        GameObject* mark = ui::makeText(dot, "Mark", "", ui::TextStyle::Caption, {20, 20});
        mark->get<ui::Text>()->fontSize = 15;
        mark->get<ui::Text>()->bold = true;
        mark->get<ui::Text>()->color = pal.textOnColor;
        // Stretched over the dot, the mark follows its size, and as its child it is hidden
        // together with it.
        rectOf(mark)->stretch();
        dot->setActive(false);
        GameObject* label = row->find("Text");
        label->setName(indexed("_sTxts", i));
        // The inset of 104 keeps the title clear of the circle, which covers 20 to 84 from the
        // row's left edge.
        rectOf(label)->stretch(104, 8, 24, 14);
        auto* txt = label->get<ui::Text>();
        txt->color = pal.text;
        txt->alignment = ui::TextAnchor::MiddleLeft;
        txt->fontSize = 30;
        txt->rich = false;
        GameObject* line = ui::makeImage(row, indexed("_DecorLines", i), pal.outline, {480, 6}, 3);
        line->get<ui::Image>()->raycastTarget = false;
        rectOf(line)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0});
        // With anchors at both lower corners the width is the row's plus this delta: 620 - 128 =
        // 492, in place of the 480 given at creation. Shifted right by 40, the line runs from 104
        // to 596, the same span as the title above it.
        rectOf(line)->sizeDelta = {-128, 6};
        rectOf(line)->setPosition({40, 10});
        control->sTxts.push_back(txt);
        control->decorCirlce.push_back(circle->get<ui::Image>());
        control->decorLines.push_back(line->get<ui::Image>());
        control->tickDot.push_back(dot->get<ui::Image>());
        control->tickMark.push_back(mark->get<ui::Text>());
    }
    control->btnPlay = statusButton(playUI, "clickPlayStart()", "AMU_PlayAgain", [control] { control->clickPlayStart(); },
                                    ui::ButtonStyle::Primary);
    control->btnSubmit = statusButton(playUI, "clickPlaySubmit()", "AMU_Submit", [control] { control->clickPlaySubmit(); },
                                      ui::ButtonStyle::Success);
    control->stChecking = checkingLabel(playUI, "_STChecking");
    // Lower than statusButton puts them: at -1000 a button 104 high would reach up to -948 and
    // touch the last row, which ends at -950.
    for (GameObject* b : {control->btnPlay.get(), control->btnSubmit.get(), control->stChecking.get()})
        rectOf(b)->setPosition({0, -1060});

    control->pause = music::makeQuizPause(canvas, &control->gameObject());
    control->youWin = music::makeQuizEndPanel("_YouWin", [control] { control->LetStartANewGame(); }, "LetStartANewGame()");
}

// The start panel: the wheel game, and the variant below it.
GameObject* buildPregame(GameObject* canvas, const std::string& title, AMUControl* amu, Cocktail* forwards) {
    GameObject* pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("AMU_HowTo"),
                                                 "StartANewRound()", [amu] { amu->StartANewRound(); });
    // The wheel game's start button is found by the name passed in just above, so the two strings
    // must match. It is moved to leave space for the variant's button below it.
    rectOf(pregame->find("StartANewRound()"))->setPosition({0, 200});
    GameObject* variant = ui::makeButton(pregame, "LetStartANewGame()", l10n::translate("AMU_Variant"),
                                         [forwards] { forwards->LetStartANewGame(); }, ui::ButtonStyle::Secondary,
                                         {480, 96});
    place(variant, {0.5f, 0}, {0, 75});
    return pregame;
}

}  // namespace

void buildMusicCocktailScene() {
    GameObject* amuObj = GameObject::create("AMUControl");
    auto* amu = amuObj->add<AMUControl>();
    GameObject* forwardsObj = GameObject::create("Cocktail");
    auto* forwards = forwardsObj->add<Cocktail>();
    // These have to be added before buildForwardsGame, which hands the players to the disc. Their
    // number follows kPlaying, one source for each song heard at once.
    for (int k = 0; k < cocktail::kPlaying; ++k) forwards->mPlayers.push_back(forwardsObj->add<audio::AudioSource>());
    forwards->sfxPlayer = forwardsObj->add<audio::AudioSource>();
    forwards->soundFX = {clip("Sounds/right"), clip("Sounds/wrong")};

    const std::string& title = tempSave::listGameNames[kGameNumber];
    GameObject* canvas = music::makeQuizCanvas(title);
    buildWheelGame(canvas, amu);
    buildForwardsGame(canvas, forwards);
    GameObject* pregame = buildPregame(canvas, title, amu, forwards);
    // The cross links come after both builders because they need the finished panels:
    // amu->cocktailPlay reads forwards->playUI, which is set by buildForwardsGame.
    amu->pregame = pregame;
    amu->cocktailPlay = forwards->playUI;
    forwards->otherPregame = pregame;
    amu->over = music::makeQuizEndPanel("_Over", [amu] { amu->ClickReplay(); }, "ClickReplay()");
}

}  // namespace ostrel
