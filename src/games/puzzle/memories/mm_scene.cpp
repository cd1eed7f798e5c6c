/*
 * Builds the object tree of Memories and gives MMControl references to the widgets it drives. The
 * control is created before the panels because their builders store widgets in it and bind buttons
 * to its methods. The photo with its countdown and the question panel share the play area from
 * kPhotoTop down; countdown and question start hidden. The home buttons go straight to MyUtils and
 * do not pass through the control.
 */
#include "games/puzzle/memories/mm_scene.h"

#include <string>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/widgets/timer_control.h"
#include "core/widgets/widget_builders.h"
#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/memories/mm_control.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// Distance from the top of the play area to the photo. The countdown and the question panel are
// placed from it too, so changing it moves all three together; the stage pill has to fit above it.
constexpr float kPhotoTop = 90;

// The control is looked up at each click, not when the button is made, so a click after the
// control is gone does nothing.
std::function<void()> call(Ref<MMControl> self, void (MMControl::*op)()) {
    return [self, op] {
        if (MMControl* c = self.get()) (c->*op)();
    };
}

// Memories has neither lives nor coins: the bar holds the title and home.
void makeBar(GameObject* canvas) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* bar = GameObject::create("TopBar", canvas);
    // Anchored to both top corners, so a width delta of 0 means the full canvas width and only the
    // height is fixed.
    rectOf(bar)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setSizeDelta({0, puzzle::kTopBarHeight});
    GameObject* title = ui::makeText(bar, "Title", tempSave::listGameNames[27], ui::TextStyle::Title, {480, 80},
                                     ui::TextAnchor::MiddleLeft);
    ui::boldLabel(title, p.text);
    rectOf(title)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({28, -6});
    GameObject* home = ui::makeButton(bar, "toHome()", "\u2302", [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Secondary, {84, 72});
    rectOf(home)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-24, -6});
}

// The photo frame is the screen's width at 4:3, with the countdown under it.
void makePhoto(GameObject* play, MMControl* c) {
    const ui::Palette& p = ui::theme().palette;
    // Leaves 20 units at each side. On a canvas 720 wide, w is 680 and the photo 680 by 510.
    const float w = render::Display::canvasSize().x - 40;
    GameObject* pill = ui::makePanel(play, "StagePill", {220, 64});
    pill->get<ui::Image>()->cornerRadius = 32;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -10});
    GameObject* caption = ui::makeText(pill, "stCounter", "stage: 1", ui::TextStyle::Heading, {200, 56});
    ui::boldLabel(caption, p.text);
    c->stCounter = caption->get<ui::Text>();

    GameObject* holder = GameObject::create("_CTNPhoto", play);
    // The pivot is the top centre, so the negative y counts down from the top edge of the play
    // area. The widgets below are placed the same way.
    rectOf(holder)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kPhotoTop}).setSize({w, w * 3 / 4});
    GameObject* frame = GameObject::create("_FramePhoto", holder);
    rectOf(frame)->setSize({w, w * 3 / 4});
    frame->add<ui::Image>()->color = p.text;
    frame->get<ui::Image>()->cornerRadius = 18;
    // Clips the photo to the frame's rounded corners; the frame's own colour shows while there is
    // no photo.
    frame->add<ui::Mask>();
    GameObject* ph = GameObject::create("qPhoto", frame);
    rectOf(ph)->setSize({w, w * 3 / 4});
    auto* img = ph->add<ui::Image>();
    img->raycastTarget = false;
    // Only the photo object is switched off. The loading sign is a child of the frame, so it can
    // be seen while the photo is hidden.
    ph->setActive(false);
    c->photo = img;
    c->ctnPhoto = holder;
    c->framePhoto = frame;
    c->flow.loading = puzzle::makeLoadingSign(frame, "_LoadingSign");

    GameObject* counter = GameObject::create("_CTNCounter", play);
    // Thirty units below the photo's lower edge: with w = 680 that is 90 + 510 + 30 = 630 down.
    rectOf(counter)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -(kPhotoTop + w * 3 / 4 + 30)})
        .setSize({w, 200});
    GameObject* hint = ui::makeText(counter, "Hint", l10n::translate("MM_LookHint"), ui::TextStyle::Heading, {w, 60});
    ui::boldLabel(hint, p.textMuted);
    rectOf(hint)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    // The timer is given the control's object as well as its parent, which ties it to MMControl;
    // theTimer is the way back from the control to the timer.
    GameObject* timer = buildTimer(counter, &c->gameObject(), {600, 112});
    rectOf(timer)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -70});
    c->theTimer = timer->get<TimerControl>();
    counter->setActive(false);
    c->ctnCounter = counter;
}

void makeQuestion(GameObject* play, MMControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* panel = GameObject::create("_CTNQuestion", play);
    // Fills the play area below kPhotoTop, which puts it over the photo's place, so the two are
    // not meant to be seen together.
    rectOf(panel)->stretch(0, kPhotoTop, 0, 0);
    GameObject* card = ui::makePanel(panel, "Card", {680, 300});
    rectOf(card)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    GameObject* mark = ui::makeText(card, "Mark", "?", ui::TextStyle::Title, {120, 120});
    // A quarter opaque, so the large mark stays behind the question text, which is made after it.
    ui::boldLabel(mark, {p.secondary.r, p.secondary.g, p.secondary.b, 0.25f})->fontSize = 110;
    rectOf(mark)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({16, -10});
    GameObject* q = ui::makeText(card, "questionText", "", ui::TextStyle::Title, {600, 220});
    ui::Text* qt = ui::boldLabel(q, p.text);
    // Questions are translated and may contain a member's name, so their length varies: the text
    // wraps and shrinks to fit the card.
    qt->wrap = true;
    qt->bestFit = true;
    c->questionText = qt;
    Ref<MMControl> self(c);
    for (int k = 0; k < 4; ++k) {
        // k is captured by value, so each button keeps its own number, the same number that
        // allCorrect uses for the right slot.
        GameObject* b = ui::makeButton(panel, "UserAnswer(" + std::to_string(k) + ")", "", [self, k] {
            if (self) self->UserAnswer(k);
        }, ui::ButtonStyle::Secondary, {600, 104});
        // The card ends at 300, so the first button starts 40 below it. A step of 124 leaves 20
        // between buttons 104 high; the last one ends at 816.
        rectOf(b)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -340.f - float(k) * 124});
        // Entry k of answerBacks and of answerTexts must belong to button k. A button without a
        // "Text" child would shift the later texts by one.
        c->answerBacks.push_back(b->get<ui::Image>());
        if (GameObject* t = b->find("Text")) c->answerTexts.push_back(t->get<ui::Text>());
    }
    // The neutral colour is read from a finished button, so this has to follow the loop. Right and
    // wrong come next, in that order.
    c->bColor = {c->answerBacks.front()->color, p.success, p.danger};
    panel->setActive(false);
    c->ctnQuestion = panel;
}

// Stores nothing in the control: the caller keeps the returned panel in c->fail, and c serves only
// to bind the retry button to PlayAStage, the method that also starts play from the pre-game card.
GameObject* makeFail(GameObject* canvas, MMControl* c) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* panel = puzzle::makeScreenPanel(canvas, "_Fail");
    GameObject* card = ui::makePanel(panel, "Card", {600, 560});
    GameObject* head = ui::makeText(card, "Title", l10n::translate("MM_FailTitle"), ui::TextStyle::Title, {560, 80});
    ui::boldLabel(head, p.danger);
    rectOf(head)->setAnchor({0.5f, 1}).setPosition({0, -110});
    GameObject* text = ui::makeText(card, "Message", l10n::translate("MM_FailText"), ui::TextStyle::Body, {520, 140});
    text->get<ui::Text>()->color = p.textMuted;
    rectOf(text)->setAnchor({0.5f, 1}).setPosition({0, -230});
    GameObject* again = ui::makeButton(card, "PlayAStage()", l10n::translate("MM_Retry"),
                                       call(c, &MMControl::PlayAStage), ui::ButtonStyle::Primary, {440, 96});
    rectOf(again)->setAnchor({0.5f, 0}).setPosition({0, 150});
    GameObject* home = ui::makeButton(card, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {300, 72});
    rectOf(home)->setAnchor({0.5f, 0}).setPosition({0, 56});
    return panel;
}

}  // namespace

void buildMemoriesScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* controlObj = GameObject::create("MMControl");
    auto* c = controlObj->add<MMControl>();
    c->lib = mm::loadLib();
    c->sound = controlObj->add<audio::AudioSource>();
    // The control knows the clips by position alone, so the order whoosh, right, wrong must stay.
    c->clips = {Resources::load<audio::Clip>("Sounds/whoosh"), Resources::load<audio::Clip>("Sounds/right"),
                Resources::load<audio::Clip>("Sounds/wrong")};
    makeBar(canvas);

    Ref<MMControl> self(c);
    // Index 27 picks this game's name here and in the top bar, and the icon carries the same
    // number; they have to change together.
    c->flow.pregame = puzzle::makeLevelPregame(canvas, "_Pregame", tempSave::listGameNames[27],
                                               l10n::translate("MM_HowTo"), puzzle::sprite("Icons/game27"),
                                               "PlayAStage()", call(self, &MMControl::PlayAStage),
                                               call(self, &MMControl::ProgressToReset));
    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayUI");
    makePhoto(play, c);
    makeQuestion(play, c);
    c->playUI = play;
    c->fail = makeFail(canvas, c);
    // In front of the pre-game card once every stage is solved.
    c->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("MM_AllDone"),
                                                       call(self, &MMControl::ProgressToReset));
}

}  // namespace ostrel
