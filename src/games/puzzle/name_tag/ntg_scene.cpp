/*
 * Builds the Name Tag screen in code and wires its objects together: the control with its level
 * rows and sounds, the top bar, the framed photo with its covers, the tray of tags, the panels
 * below and the pregame and no-more-level screens. Buttons call back into NTGControl, while tags
 * and covers hold references to it and report there themselves. Order matters: covers and tags
 * must both exist before they are linked, and the play panel before anything placed on it.
 */
#include "games/puzzle/name_tag/ntg_scene.h"

#include <string>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/name_tag/ntg_control.h"
#include "games/puzzle/name_tag/ntg_cover.h"
#include "games/puzzle/name_tag/ntg_item.h"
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

constexpr int kGameNumber = 36;
constexpr float kPhotoTop = 86;
// 86 + 480 + 20 = 586 units below the top of the play panel; the tray and the panels that take its
// place start here.
constexpr float kBelowPhoto = kPhotoTop + ntg::kPhotoHeight + 20;

// The parent passed in is the photo frame. The covers are thus siblings of the photo and do not
// vanish when LoadANewLevel switches the photo off.
NTGCover* makeCover(GameObject* photo, NTGControl* control) {
    const ui::Palette& p = ui::theme().palette;
    // A starting size only; LoadANewLevel sets position and size from the row.
    GameObject* o = ui::makeImage(photo, "COVER", p.secondary, {120, 130}, 26);
    auto* cover = o->add<NTGCover>();
    cover->face = o->get<ui::Image>();
    // The order is that of the sid argument of ChangeMyStatus: idle, hovered, tagged.
    cover->myColor = {Color{p.secondary.r, p.secondary.g, p.secondary.b, 0.97f}, p.accent, p.success};
    cover->memberNames.assign(tempSave::members.begin(), tempSave::members.end());
    cover->control = control;
    GameObject* q = ui::makeText(o, "QuestionMark", "?", ui::TextStyle::Title, {100, 100});
    ui::boldLabel(q, p.textOnColor)->fontSize = 72;
    // Stretched to the cover, because each stage gives the covers other sizes. The caption below
    // is stretched for the same reason.
    rectOf(q)->stretch();
    cover->questionMark = q;
    GameObject* cap = ui::makeText(o, "Caption", "", ui::TextStyle::Caption, {100, 40});
    ui::boldLabel(cap, p.textOnColor);
    rectOf(cap)->stretch(4, 0, 4, 0);
    cover->caption = cap->get<ui::Text>();
    cap->setActive(false);
    return cover;
}

// The tray: seven tags, four over three.
void makeTray(GameObject* play, NTGControl* control) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* tray = GameObject::create("_QuizCTN", play);
    // Anchored to the top edge with y pointing up, so offsets down the screen are negative.
    rectOf(tray)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kBelowPhoto}).setSize({720, 200});
    control->quizCTN = tray;
    GameObject* hint = ui::makeText(tray, "Hint", l10n::translate("NTG_DragHint"), ui::TextStyle::Caption, {680, 36});
    ui::boldLabel(hint, p.textMuted);
    rectOf(hint)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    for (int i = 0; i < int(tempSave::members.size()); ++i) {
        int row = i < 4 ? 0 : 1, col = i < 4 ? i : i - 4;
        // Tags are 164 wide and step by 174, leaving gaps of 10. The upper row runs from -261 for
        // tag 0 to 261 for tag 3, the lower from -174 for tag 4 to 174 for tag 6, so both are
        // centred.
        float x = row == 0 ? -261.f + col * 174 : -174.f + col * 174;
        GameObject* tag = ui::makeImage(tray, "Tag" + std::to_string(i), p.primary, {164, 70}, 35);
        rectOf(tag)->setAnchor({0.5f, 1}).setPosition({x, -80.f - row * 84});
        GameObject* t = ui::makeText(tag, "Name", tempSave::members[size_t(i)], ui::TextStyle::Button, {156, 60});
        ui::boldLabel(t, p.textOnColor);
        // The label must not catch the pointer, or it would sit between the finger and the tag
        // that handles the drag.
        t->get<ui::Text>()->raycastTarget = false;
        auto* item = tag->add<NTGItem>();
        item->control = control;
        // Pushed in roster order, since NTGControl::start takes each tag's code from its place in
        // this list.
        control->tagOBJs.push_back(item);
    }
}

// Makes a hidden full-width strip at 586 + 200 = 786 below the top, right under the 200-unit tray.
// The help strip stays there; the submit, right and wrong strips are moved up by their callers.
GameObject* makeStrip(GameObject* play, const std::string& name, float height) {
    GameObject* o = GameObject::create(name, play);
    rectOf(o)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kBelowPhoto + 200)}).setSize({720, height});
    o->setActive(false);
    return o;
}

void makePanels(GameObject* play, NTGControl* control) {
    const ui::Palette& p = ui::theme().palette;
    // The button handlers capture this reference and test it before each call, so a tap does
    // nothing if it no longer leads to a control.
    Ref<NTGControl> self(control);
    // Help under the tray.
    GameObject* help = makeStrip(play, "_HelpCTN", 120);
    GameObject* helpBtn = puzzle::makeHelpButton(help, "ClickHelp()", l10n::translate("Puzzle_Help"),
                                                 NTGControl::priceOfHelping, [self] {
                                                     if (self) self->ClickHelp();
                                                 });
    rectOf(helpBtn)->setPosition({0, 0});
    control->helpCTN = help;
    // Submit once every cover carries a tag.
    GameObject* confirm = makeStrip(play, "_ConfirmCTN", 300);
    // Takes the tray's place, which works because OnMoreTagged hides the tray when it shows this
    // panel. The right and wrong panels use the same spot, so only one of the four should be
    // visible at a time.
    rectOf(confirm)->setPosition({0, -kBelowPhoto});
    GameObject* ask = ui::makeText(confirm, "Ask", l10n::translate("NTG_Ready"), ui::TextStyle::Heading, {680, 60});
    ui::boldLabel(ask, p.text);
    rectOf(ask)->setPosition({0, 70});
    // Kept in its own field as well as inside the panel, because the control shows and hides the
    // button by itself.
    control->submitBTN = ui::makeButton(confirm, "ClickSubmit()", l10n::translate("NTG_Submit"), [self] {
        if (self) self->ClickSubmit();
    }, ui::ButtonStyle::Success, {360, 100});
    rectOf(control->submitBTN.get())->setPosition({0, -40});
    control->confirmCTN = confirm;
    // A right set: save, share, next.
    GameObject* correct = makeStrip(play, "_CorrectCTN", 360);
    rectOf(correct)->setPosition({0, -kBelowPhoto});
    GameObject* well = ui::makeText(correct, "WellDone", l10n::translate("NTG_Correct"), ui::TextStyle::Title, {680, 80});
    ui::boldLabel(well, p.success);
    rectOf(well)->setPosition({0, 120});
    GameObject* save = ui::makeButton(correct, "ClickSave()", l10n::translate("NTG_Save"), [self] {
        if (self) self->ClickSave();
    }, ui::ButtonStyle::Secondary, {300, 96});
    rectOf(save)->setPosition({-160, 20});
    GameObject* share = ui::makeButton(correct, "ClickShare()", l10n::translate("NTG_Share"), [self] {
        if (self) self->ClickShare();
    }, ui::ButtonStyle::Secondary, {300, 96});
    rectOf(share)->setPosition({160, 20});
    GameObject* next = ui::makeButton(correct, "CheckCurrentStage(true)", l10n::translate("NTG_Next"), [self] {
        // The stage number has already moved on in ClickSubmit; passing true asks for the next
        // stage to be loaded directly.
        if (self) self->CheckCurrentStage(true);
    }, ui::ButtonStyle::Primary, {460, 100});
    rectOf(next)->setPosition({0, -100});
    control->correctCTN = correct;
    // A wrong set: how many were right, and a retry.
    GameObject* fail = makeStrip(play, "_FailCTN", 300);
    rectOf(fail)->setPosition({0, -kBelowPhoto});
    GameObject* info = ui::makeText(fail, "wrongInfo", "", ui::TextStyle::Title, {680, 80});
    ui::boldLabel(info, p.danger);
    rectOf(info)->setPosition({0, 80});
    control->wrongInfo = info->get<ui::Text>();
    GameObject* retry = ui::makeButton(fail, "LoadANewLevel()", l10n::translate("NTG_Retry"), [self] {
        // Loads the same stage again, since currentStage advances only after a right set. All tags
        // return to the tray and the photo is fetched anew.
        if (self) self->LoadANewLevel();
    }, ui::ButtonStyle::Primary, {400, 100});
    rectOf(retry)->setPosition({0, -40});
    control->failCTN = fail;
    // Registers the game's own panels with the flow, next to the pregame, play and loading panels
    // it has fields for.
    for (GameObject* o : {control->quizCTN.get(), help, confirm, correct, fail}) control->flow.morePanels.push_back(o);
}

}  // namespace

void buildNameTagScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);
    const ui::Palette& p = ui::theme().palette;

    GameObject* controlObj = GameObject::create("NTGControl");
    auto* control = controlObj->add<NTGControl>();
    // Must be filled before NTGControl::start runs, which reports an empty list as a missing level
    // table.
    control->puzzleMap = puzzle::readLevelRows("puzzle/name_tag");
    control->sound = controlObj->add<audio::AudioSource>();
    // The order is fixed by the indices passed to NTGControl::play: 0 for a placed tag, 1 for a
    // right set, 2 for a wrong one.
    control->clips = {Resources::load<audio::Clip>("Sounds/tap"), Resources::load<audio::Clip>("Sounds/win"),
                       Resources::load<audio::Clip>("Sounds/wrong")};
    Ref<NTGControl> self(control);

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObj);
    // The top bar supplies the lives and wallet the flow works with, so it is built before this
    // point.
    control->flow.lives = top.lives;
    control->flow.wallet = top.wallet;

    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayUI");
    GameObject* pill = ui::makePanel(play, "StagePill", {240, 64});
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -10});
    // The text is a placeholder until LoadANewLevel writes the stage number.
    GameObject* lv = ui::makeText(pill, "lvText", "STAGE 1", ui::TextStyle::Heading, {220, 56});
    ui::boldLabel(lv, p.text);
    control->lvText = lv->get<ui::Text>();
    GameObject* home = ui::makeButton(play, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {170, 64});
    rectOf(home)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -10});

    GameObject* frame = ui::makeImage(play, "PhotoFrame", p.surfaceAlt, {ntg::kPhotoWidth, ntg::kPhotoHeight});
    rectOf(frame)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kPhotoTop});
    // Clips whatever reaches past the frame, such as a cover placed near the photo's edge.
    frame->add<ui::Mask>();
    GameObject* photo = GameObject::create("thePhoto", frame);
    // Same size as the frame, so cover positions from the rows, measured in the photo's units,
    // apply unscaled to children of the frame.
    rectOf(photo)->setSize({ntg::kPhotoWidth, ntg::kPhotoHeight});
    control->thePhoto = photo->add<ui::Image>();
    control->thePhoto->raycastTarget = false;
    // Stays off until showStagePhoto has a picture to put in it.
    photo->setActive(false);
    // The count has to be kMaxCovers: each tag holds an array of that length, and the linking loop
    // below reads as many entries from coverGroup.
    for (int i = 0; i < NTGItem::kMaxCovers; ++i) control->coverGroup.push_back(makeCover(frame, control));
    GameObject* loading = puzzle::makeLoadingSign(frame, "_PLoading");
    control->flow.loading = loading;
    makeTray(play, control);
    makePanels(play, control);
    // Every tag learns of all the covers, including those a stage leaves hidden; touchCovers skips
    // the inactive ones while dragging.
    for (auto& t : control->tagOBJs)
        for (int i = 0; i < NTGItem::kMaxCovers; ++i) t->covers[size_t(i)] = control->coverGroup[size_t(i)];
    control->flow.playArea = play;

    GameObject* caption = nullptr;
    // The builder hands back the caption object through the last argument, and the next statement
    // takes its text so that CheckCurrentStage can write the stage number there.
    control->flow.pregame = puzzle::makeGamePregame(canvas, self, tempSave::listGameNames[kGameNumber], kGameNumber,
                                                     l10n::translate("NTG_HowTo"), &caption);
    control->levelCaption = caption->get<ui::Text>();
    // The button on this panel does not reset at once: ProgressToReset makes an offer first, and
    // ConfirmReplay receives the answer.
    control->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("NTG_AllTagged"),
                                                             [self] {
                                                                 if (self) self->ProgressToReset();
                                                             });
}

}  // namespace ostrel
