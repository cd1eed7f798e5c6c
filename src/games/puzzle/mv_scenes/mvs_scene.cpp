/*
 * Builds the play screen of MV Scenes and fills the lists MVSControl works on. The control is made
 * first, then its content is read, then each builder adds a part of the screen and stores the
 * references. Dice, quiz and result card occupy the same space under the still and start hidden;
 * the control shows one at a time. The control's start() takes its array sizes from the block and
 * title lists, so it has to run after this build.
 */
#include "games/puzzle/mv_scenes/mvs_scene.h"

#include <string>

#include "core/save/my_utils.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/mv_scenes/mvs_control.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// The three panels under the still are placed from kPhotoTop + kPhotoSize.y, which is 473, plus a
// gap of their own, so they follow a change to either.
constexpr float kPhotoTop = 90;
// 680 × 9 / 16 is 382.5, rounded up.
constexpr Vec2 kPhotoSize{680, 383};  // 16:9
// Twelve blocks, of which a roll opens three. The control takes the number from blocksOBJs, so the
// grid can change here alone.
constexpr int kColumns = 4, kRows = 3;
// Sets the size of a deal through awNames. The control makes a new deal after three used titles,
// which suits four: only the right one is left by then.
constexpr int kOptions = 4;

// Looks the control up on each click, so a button that outlives it does nothing.
std::function<void()> call(Ref<MVSControl> self, void (MVSControl::*op)()) {
    return [self, op] {
        if (MVSControl* c = self.get()) (c->*op)();
    };
}

void makeHeader(GameObject* play, MVSControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* pill = ui::makePanel(play, "LevelPill", {220, 64});
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -10});
    GameObject* lvl = ui::makeText(pill, "_LVTxtNumber", "LEVEL 1", ui::TextStyle::Heading, {200, 56});
    ui::boldLabel(lvl, p.text);
    c->lvTxtNumber = lvl->get<ui::Text>();
    // Restarts from level 0 at once, without the question that ProgressToReset asks first.
    GameObject* reset = ui::makeButton(play, "ClickReset()", "\u21BA", call(c, &MVSControl::ClickReset),
                                       ui::ButtonStyle::Ghost, {84, 72});
    // The home button covers 24 to 108 units from the right edge, so 118 leaves a gap of 10.
    rectOf(reset)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-118, -6});
    GameObject* home = ui::makeButton(play, "toHome()", "\u2302", [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Secondary, {84, 72});
    rectOf(home)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -6});
}

// The still in a dark frame, covered by a grid of blocks.
void makeStill(GameObject* play, MVSControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* frame = GameObject::create("_PhotoFrame", play);
    rectOf(frame)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kPhotoTop}).setSize(kPhotoSize);
    frame->add<ui::Image>()->color = p.text;
    // Keeps the photo within the frame, whatever the size of its texture.
    frame->add<ui::Mask>();
    GameObject* photo = GameObject::create("thePhoto", frame);
    rectOf(photo)->setSize(kPhotoSize);
    auto* img = photo->add<ui::Image>();
    img->raycastTarget = false;
    // Stays off until showStill has a texture for it.
    photo->setActive(false);
    c->thePhoto = img;
    // Made after the photo and inside the same frame, so the blocks lie over it and are clipped
    // with it.
    GameObject* blocks = GameObject::create("_BlocksContainer", frame);
    rectOf(blocks)->setSize(kPhotoSize);
    c->blocksContainer = blocks;
    // 170 wide and about 127.7 high.
    const Vec2 cell{kPhotoSize.x / kColumns, kPhotoSize.y / kRows};
    for (int r = 0; r < kRows; ++r)
        for (int col = 0; col < kColumns; ++col) {
            // Six units smaller than its cell each way, which leaves a gap of 6 between
            // neighbours.
            GameObject* b = ui::makeImage(blocks, "Block", p.secondary, {cell.x - 6, cell.y - 6}, 10);
            // Positions are block centres measured from the middle of the frame, with y upwards.
            // Column 0 is at 85 - 340 = -255 and row 0 at about 191.5 - 63.8 = 127.7, so the first
            // block is at the top left.
            rectOf(b)->setPosition({(float(col) + 0.5f) * cell.x - kPhotoSize.x / 2,
                                    kPhotoSize.y / 2 - (float(r) + 0.5f) * cell.y});
            b->get<ui::Image>()->raycastTarget = false;
            GameObject* mark = ui::makeText(b, "Mark", "?", ui::TextStyle::Title, {80, 80});
            ui::boldLabel(mark, {1, 1, 1, 0.35f});
            // Added row by row, so block k sits in row k / 4 and column k % 4.
            c->blocksOBJs.push_back(b->get<ui::Image>());
        }
    // Entry 0 has to match the colour the blocks are made with, since colourBlock(k, 0) is how
    // they return to normal.
    c->bColor = {p.secondary, p.accent};
    // Made last in the frame, so it shows over the blocks while the photo is still hidden.
    c->flow.loading = puzzle::makeLoadingSign(frame, "_PLoading");
}

// The roll button: a die drawn as a rounded square with five pips.
void makeDice(GameObject* play, MVSControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* box = GameObject::create("_CTNDice", play);
    rectOf(box)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kPhotoTop + kPhotoSize.y + 60)})
        .setSize({680, 400});
    GameObject* ask = ui::makeText(box, "Hint", l10n::translate("MVS_RollHint"), ui::TextStyle::Body, {620, 100});
    ui::Text* t = ui::boldLabel(ask, p.textMuted);
    t->wrap = true;
    rectOf(ask)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    GameObject* roll = ui::makeButton(box, "ClickDice()", l10n::translate("MVS_Roll"), call(c, &MVSControl::ClickDice),
                                      ui::ButtonStyle::Primary, {420, 120});
    rectOf(roll)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -150});
    // The die takes 28 to 104 units from the left edge of the button, so the label starts at 110
    // to stay clear of it.
    if (GameObject* label = roll->find("Text")) rectOf(label)->stretch(110, 0, 10, 0);
    GameObject* die = ui::makeImage(roll, "Die", p.surface, {76, 76}, 16);
    rectOf(die)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({28, 0});
    // Lets a tap on the die through to the button under it; the pips do the same.
    die->get<ui::Image>()->raycastTarget = false;
    // Offsets from the centre of the die. A pip is 15 wide, so the outer ones reach 27.5 of the 38
    // units to the edge.
    const Vec2 pips[] = {{-20, 20}, {20, 20}, {0, 0}, {-20, -20}, {20, -20}};
    for (Vec2 at : pips) {
        GameObject* pip = ui::makeImage(die, "Pip", p.primaryDark, {15, 15});
        pip->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
        pip->get<ui::Image>()->raycastTarget = false;
        rectOf(pip)->setPosition(at);
    }
    // ResetTheDice shows the box with each new deal, and ClickDice hides it again.
    box->setActive(false);
    c->ctnDice = box;
}

void makeQuiz(GameObject* play, MVSControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* quiz = GameObject::create("_CTNQuiz", play);
    // Takes the place of the dice box: roll() shows the quiz after ClickDice has hidden the box,
    // and a new deal swaps them back.
    rectOf(quiz)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kPhotoTop + kPhotoSize.y + 30)})
        .setSize({680, 560});
    GameObject* ask = ui::makeText(quiz, "Question", l10n::translate("MVS_WhichVideo"), ui::TextStyle::Heading,
                                   {640, 64});
    ui::boldLabel(ask, p.text);
    rectOf(ask)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    Ref<MVSControl> self(c);
    for (int k = 0; k < kOptions; ++k) {
        // k is copied into the click handler, so button k reports its own index into pickAble,
        // awNames and awBacks.
        GameObject* b = ui::makeButton(quiz, "UserAnswer(" + std::to_string(k) + ")", "", [self, k] {
            if (self) self->UserAnswer(k);
        }, ui::ButtonStyle::Secondary, {600, 96});
        // A step of 112 leaves 16 between buttons 96 high. The last one ends at 80 + 3 × 112 + 96
        // = 512, within the panel's 560.
        rectOf(b)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -80.f - float(k) * 112});
        auto* back = b->get<ui::Image>();
        c->awBacks.push_back(back);
        // awNames sets how many titles are dealt and must run parallel to awBacks, so each button
        // needs its "Text" child.
        if (GameObject* label = b->find("Text")) c->awNames.push_back(label->get<ui::Text>());
    }
    // The neutral colour comes from a finished button, so this must follow the loop. UserAnswer
    // uses entry 1 for right and 2 for wrong.
    c->awColors = {c->awBacks.front()->color, p.success, p.danger};
    quiz->setActive(false);
    c->ctnQuiz = quiz;
}

void makeComplete(GameObject* play, MVSControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* card = ui::makePanel(play, "_CTNComplete", {640, 420});
    rectOf(card)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kPhotoTop + kPhotoSize.y + 50)});
    // The star is optional. The other items have fixed positions, so the card keeps its layout
    // without it.
    if (auto star = puzzle::sprite("Sprites/star")) {
        GameObject* s = ui::makeImage(card, "Star", star, {110, 110});
        rectOf(s)->setAnchor({0.5f, 1}).setPosition({0, -80});
    }
    GameObject* head = ui::makeText(card, "Title", l10n::translate("MVS_Right"), ui::TextStyle::Title, {600, 70});
    ui::boldLabel(head, p.success);
    rectOf(head)->setAnchor({0.5f, 1}).setPosition({0, -180});
    // Left empty here; UserAnswer writes the solved title into it before the card is shown.
    GameObject* name = ui::makeText(card, "_VideoTitle", "", ui::TextStyle::Heading, {600, 56});
    ui::boldLabel(name, p.text);
    rectOf(name)->setAnchor({0.5f, 1}).setPosition({0, -245});
    c->completeTitle = name->get<ui::Text>();
    // The next level starts only from this button. CallNewLevelIfHave checks the stage first, so
    // after the last level nothing is loaded.
    GameObject* next = ui::makeButton(card, "CallNewLevelIfHave()", l10n::translate("MVS_Next"),
                                      call(c, &MVSControl::CallNewLevelIfHave), ui::ButtonStyle::Primary, {420, 96});
    rectOf(next)->setAnchor({0.5f, 0}).setPosition({0, 70});
    card->setActive(false);
    c->ctnComplete = card;
}

}  // namespace

void buildMVScenesScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* controlObj = GameObject::create("MVSControl");
    auto* c = controlObj->add<MVSControl>();
    c->sound = controlObj->add<audio::AudioSource>();
    // The order is fixed by the numbers given to play(): 0 for a flash, 1 for right, 2 for wrong.
    c->clips = {Resources::load<audio::Clip>("Sounds/tap"), Resources::load<audio::Clip>("Sounds/win"),
                Resources::load<audio::Clip>("Sounds/wrong")};
    // "title <TAB> still address", video v on line v.
    for (const std::string& line : puzzle::readLevelRows("online/mv_scenes")) {
        auto cols = puzzle::splitLiteral(line, "\t");
        c->libMVName.push_back(cols[0]);
        // A line without a tab still adds an empty address, so both lists stay equally long and
        // stagesIDs keeps pointing at the right row.
        c->libLinks.push_back(cols.size() > 1 ? cols[1] : std::string());
    }

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObj);
    c->flow.lives = top.lives;
    c->flow.wallet = top.wallet;

    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    makeHeader(play, c);
    makeStill(play, c);
    makeDice(play, c);
    makeQuiz(play, c);
    makeComplete(play, c);
    c->flow.playArea = play;

    Ref<MVSControl> self(c);
    // Added to the canvas last, so it lies in front of the play area and the top bar.
    c->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("MVS_AllDone"), [self] {
        if (self) self->ProgressToReset();
    });
}

}  // namespace ostrel
