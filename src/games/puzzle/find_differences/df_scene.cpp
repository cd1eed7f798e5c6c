/*
 * Builds the whole scene in code: the canvas, the controller object, the top bar, two photo cards
 * with their tap targets, and the panels the shared level flow shows and hides. The controller
 * comes first because each builder stores into it the references it makes, and the level table is
 * read before the header, which shows the number of levels. Taps travel back through button
 * callbacks that hold a Ref to the controller and test it before each call. Authoring mode swaps
 * the bottom bar for a tool panel and gives the second photo's targets a drag handle.
 */
#include "games/puzzle/find_differences/df_scene.h"

#include <cstdlib>
#include <string>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "core/save/temp_save.h"
#include "core/widgets/lvl_display.h"
#include "core/widgets/widget_builders.h"
#include "games/puzzle/find_differences/df_control.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/scene_kit.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// Also the index into tempSave::listGameNames, so the pre-game card's name and number come from
// this one value.
constexpr int kGameNumber = 18;
constexpr float kPhotoGap = 20;    // canvas units between the two photo cards
// The header pills start 12 below the top edge and are 68 high, so they end at 80 and leave 16
// units above the first card.
constexpr float kPhotosTop = 96;   // below the play area's top edge
constexpr float kCardMargin = 8;   // white edge of a photo card around its photo

// Authoring: a second-photo target follows the finger.
class DFEditHandle : public Behaviour<DFEditHandle, "DFEditHandle">, public ui::DragHandler {
public:
    Ref<DFControl> control;
    // The target's index on its photo, the same k that its button passes to Spotted.
    int sOrder = 0;
    void onBeginDrag(ui::PointerEvent&) override {
        // A drag first selects its target, so that the resize buttons act on the one touched last.
        if (control) control->editorSelect(sOrder);
    }
    // At scale 1.5 a drag of 15 canvas units to the right moves the target 10 frame units, which
    // keeps it under the finger.
    void onDrag(ui::PointerEvent& e) override {
        // Canvas deltas are y down and in canvas units; the target lives in
        // the scaled photo frame.
        ui::rectOf(&gameObject())->moveBy({e.delta.x / kDFPhotoScale, -e.delta.y / kDFPhotoScale});
    }

    template <class F>
    void fields(F& f) {
        f.refs(control);
    }
};

// A spot target: a rectangular button over the photo, invisible (alpha 0)
// until found, then a ring around the difference.
GameObject* makeSpot(GameObject* photo, int k, DFControl* control, bool editor) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* spot = GameObject::create("Spotted(" + std::to_string(k) + ")", photo);
    // Only a starting size: each spot in a level row carries its own size and position.
    rectOf(spot)->setSize({50, 50});
    auto* ring = spot->add<ui::Image>();
    ring->sprite = puzzle::sprite("Sprites/ring");
    ring->color = editor ? p.secondary : p.success;
    // Without the ring sprite a half-transparent ellipse marks the spot, so a found difference can
    // still be seen.
    if (!ring->sprite) {
        ring->shape = ui::ImageShape::Ellipse;
        ring->color.a = 0.5f;
    }
    // The group's alpha hides the ring while the object stays active and its button stays in
    // place; deactivating the object would remove the tap target as well.
    spot->add<ui::CanvasGroup>()->alpha = 0;
    auto* b = spot->add<ui::Button>();
    b->disabledWashOut = 0;  // a found difference keeps its colour
    b->pressedTint = {1, 1, 1, 1};
    Ref<DFControl> self(control);
    b->onClick = [self, k] {
        if (self) self->Spotted(k);
    };
    // Targets start untappable because no level has been laid out yet and their positions mean
    // nothing.
    b->interactable = false;
    if (editor) {
        auto* h = spot->add<DFEditHandle>();
        h->control = control;
        h->sOrder = k;
    }
    return spot;
}

// A photo card: white frame, a clipped photo of the frame's size scaled to
// the screen, and a small badge "A" or "B" in its corner.
GameObject* makePhoto(GameObject* playArea, int photo, DFControl* control, bool editor) {
    const ui::Palette& p = ui::theme().palette;
    // 360 x 270 frame units at scale 1.5 give a photo of 540 x 405 canvas units, and a card of 556
    // x 421 with the margin on both sides.
    const float w = kDFPhotoWidth * kDFPhotoScale, h = kDFPhotoHeight * kDFPhotoScale;
    GameObject* card = ui::makePanel(playArea, "PhotoCard" + std::to_string(photo),
                                     {w + 2 * kCardMargin, h + 2 * kCardMargin});
    // The first card starts at 96 and the second at 96 + 421 + 20 = 537. The value is negated
    // below because y points up from the top anchor.
    float top = kPhotosTop + photo * (h + 2 * kCardMargin + kPhotoGap);
    rectOf(card)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -top});
    GameObject* empty = ui::makeImage(card, "Empty", p.surfaceAlt, {w, h}, 14);
    // Decoration must not catch taps, or it would take them from the photo's button.
    empty->get<ui::Image>()->raycastTarget = false;

    GameObject* img = GameObject::create("_Photos[" + std::to_string(photo) + "]", card);
    // The photo keeps its size in frame units and is enlarged by localScale. Its child targets are
    // scaled with it, so positions and sizes from a level row can be used on them unconverted.
    rectOf(img)->setSize({kDFPhotoWidth, kDFPhotoHeight});
    img->transform().localScale = {kDFPhotoScale, kDFPhotoScale, 1};
    auto* image = img->add<ui::Image>();
    image->color = {1, 1, 1, 1};
    // Clips the targets too, since they are children of the photo: a ring near the border does not
    // spill over the white frame.
    img->add<ui::Mask>();
    // The photo itself is a button behind its targets, so a tap on it that hits no target counts
    // as a wrong one.
    auto* b = img->add<ui::Button>();
    b->disabledWashOut = 0;  // an untappable photo still shows as it is
    b->pressedTint = {1, 1, 1, 1};
    Ref<DFControl> self(control);
    b->onClick = [self] {
        if (self) self->WrongTap();
    };
    b->interactable = false;
    control->photos[size_t(photo)] = image;
    // Targets are appended in index order, so entry k of either photo's list is the button that
    // reports k. Calling this twice for one photo would append a second set and break that match.
    auto& targets = control->spotsOf(photo);
    for (int k = 0; k < DFControl::kSpotCount; ++k) targets.push_back(makeSpot(img, k, control, editor && photo == 1));

    GameObject* badge = ui::makeImage(card, "Badge", photo == 0 ? p.primary : p.secondary, {52, 52}, 26);
    // The badge covers a corner of the photo, so it must let taps through to what lies beneath.
    badge->get<ui::Image>()->raycastTarget = false;
    // Its centre is 34 in from the card's corner and its half size is 26, so it begins at 8,
    // exactly at the photo's edge inside the margin.
    rectOf(badge)->setAnchor({0, 1}).setPosition({34, -34});
    GameObject* letter = ui::makeText(badge, "Letter", photo == 0 ? "A" : "B", ui::TextStyle::Button, {52, 52});
    letter->get<ui::Text>()->color = p.textOnColor;
    letter->get<ui::Text>()->bold = true;
    return card;
}

// The level pill on the left and the three found markers on the right.
void makeHeader(GameObject* playArea, DFControl* control) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* pill = ui::makePanel(playArea, "LevelPill", {300, 68});
    pill->get<ui::Image>()->cornerRadius = 34;
    rectOf(pill)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({28, -12});
    GameObject* cap = ui::makeText(pill, "Caption", "LEVEL", ui::TextStyle::Caption, {100, 40});
    cap->get<ui::Text>()->color = p.textMuted;
    cap->get<ui::Text>()->bold = true;
    rectOf(cap)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({20, 0});
    // Needs stageMaps already filled: the total is turned into text here, once, and rows read
    // later would not change it.
    GameObject* lvl = buildLevelDisplay(pill, MyUtils::prKeyDifferences, std::to_string(control->stageMaps.size()));
    // The returned object is the text inside a holder, so it is the parent that gets placed and
    // sized in the pill.
    rectOf(lvl->parent())->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setSize({170, 52}).setPosition({-8, 0});
    control->lvlDisplay = lvl->get<LVLDisplay>();

    GameObject* found = ui::makePanel(playArea, "FoundBar", {262, 68});
    found->get<ui::Image>()->cornerRadius = 34;
    rectOf(found)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-28, -12});
    for (int i = 0; i < DFControl::kSpotCount; ++i) {
        GameObject* slot = ui::makeImage(found, "FoundSlot[" + std::to_string(i) + "]", p.outline, {50, 50}, 25);
        slot->get<ui::Image>()->raycastTarget = false;
        // Centres the row for three markers: i = 0, 1, 2 gives x = -70, 0, 70. Another kSpotCount
        // would need a new offset and a wider bar.
        rectOf(slot)->setPosition({(i - 1) * 70.f, 0});
        GameObject* mark = ui::makeImage(slot, "_IndicatorFound[" + std::to_string(i) + "]", p.success, {50, 50}, 25);
        mark->get<ui::Image>()->raycastTarget = false;
        GameObject* tick = ui::makeText(mark, "Tick", "\u2713", ui::TextStyle::Button, {50, 50});
        tick->get<ui::Text>()->color = p.textOnColor;
        tick->get<ui::Text>()->bold = true;
        // The grey slot stays visible and only the mark over it is hidden, so the player can see
        // how many differences remain.
        mark->setActive(false);
        control->indicatorFound.push_back(mark);
    }
}

// Help, reset and home under the photos.
void makeBottomBar(GameObject* playArea, DFControl* control) {
    Ref<DFControl> self(control);
    GameObject* bar = GameObject::create("BottomBar", playArea);
    // Anchored to both sides with a width delta of 0, the bar is as wide as the play area; only
    // its height of 120 is fixed.
    rectOf(bar)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 120}).setPosition({0, 28});
    GameObject* help = puzzle::makeHelpButton(bar, "ClickHelp()", l10n::translate("Puzzle_Help"),
                                              DFControl::priceOfHelping, [self] {
                                                  if (self) self->ClickHelp();
                                              },
                                              {290, 100});
    // Help spans -332 to -42, reset -25 to 145 and home 162 to 332: gaps of 17, with the row
    // centred in the bar.
    rectOf(help)->setPosition({-187, 0});
    GameObject* reset = ui::makeButton(bar, "ProgressToReset()", l10n::translate("Puzzle_Reset"), [self] {
        if (self) self->ProgressToReset();
    }, ui::ButtonStyle::Ghost, {170, 100});
    rectOf(reset)->setPosition({60, 0});
    GameObject* home = ui::makeButton(bar, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Secondary, {170, 100});
    rectOf(home)->setPosition({247, 0});
}

// Authoring tools over the bottom bar: the level number, load, sync, note,
// and the size of the last dragged target.
GameObject* makeEditorPanel(GameObject* playArea, DFControl* control) {
    Ref<DFControl> self(control);
    GameObject* panel = ui::makePanel(playArea, "_EditorPanel", {700, 150}, ui::PanelStyle::Sheet);
    rectOf(panel)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 4});
    GameObject* field = ui::makeTextInput(panel, "eipNumber", "level", nullptr, {130, 64});
    rectOf(field)->setPosition({-270, 34});
    control->eipNumber = field->get<ui::TextInput>();
    // One row per button: object name, label, action, then centre and width within the panel.
    struct Tool {
        const char* name;
        const char* label;
        std::function<void()> fn;
        float x, y, w;
    };
    // Each resize button changes one side by 5, and the sign in the call gives the direction. The
    // lower row steps by 120 with buttons 110 wide, leaving gaps of 10.
    const Tool tools[] = {
        {"LoadEditStage()", "Load", [self] { if (self) self->LoadEditStage(); }, -110, 34, 150},
        {"ClickEditorSync()", "Sync", [self] { if (self) self->ClickEditorSync(); }, 60, 34, 150},
        {"ClickEditorNote()", "Note", [self] { if (self) self->ClickEditorNote(); }, 240, 34, 170},
        {"ClickEditorResize(-5,0)", "W-", [self] { if (self) self->ClickEditorResize(-5, 0); }, -255, -36, 110},
        {"ClickEditorResize(5,0)", "W+", [self] { if (self) self->ClickEditorResize(5, 0); }, -135, -36, 110},
        {"ClickEditorResize(0,-5)", "H-", [self] { if (self) self->ClickEditorResize(0, -5); }, -15, -36, 110},
        {"ClickEditorResize(0,5)", "H+", [self] { if (self) self->ClickEditorResize(0, 5); }, 105, -36, 110},
    };
    for (const Tool& t : tools) {
        GameObject* b = ui::makeButton(panel, t.name, t.label, t.fn, ui::ButtonStyle::Secondary, {t.w, 60});
        rectOf(b)->setPosition({t.x, t.y});
    }
    panel->setActive(false);
    return panel;
}

}  // namespace

void buildFindDifferencesScene() {
    // getenv returns null when the variable is unset, so the pointer is tested before the string
    // is made. Only the exact value 1 turns authoring on.
    const char* env = std::getenv("OSTREL_DF_EDITOR");
    buildFindDifferencesSceneWith(env && std::string(env) == "1");
}

void buildFindDifferencesSceneWith(bool editorMode) {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* controlObj = GameObject::create("DFControl");
    auto* control = controlObj->add<DFControl>();
    control->editorMode = editorMode;
    // Must come before makeHeader, which reads the size of this table.
    control->stageMaps = puzzle::readLevelRows("puzzle/find_differences");
    control->sound = controlObj->add<audio::AudioSource>();
    // The order matters to whoever indexes the list: right is 0, wrong is 1.
    control->clips = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    Ref<DFControl> self(control);
    GameObject* caption = nullptr;

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObj);
    control->flow.lives = top.lives;
    control->flow.wallet = top.wallet;

    // The play area: header, the two photos, the bottom bar.
    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    makeHeader(play, control);
    makePhoto(play, 0, control, editorMode);
    makePhoto(play, 1, control, editorMode);
    // Both sit at the bottom of the play area, so just one is built; in authoring mode there is no
    // help, reset or home button.
    if (editorMode) {
        control->editorPanel = makeEditorPanel(play, control);
    } else {
        makeBottomBar(play, control);
    }
    GameObject* loading = puzzle::makeLoadingSign(play, "_Loading");
    // The offset is 96 + 405 + 18 = 519, just under the first card, which ends at 517.
    rectOf(loading)->setAnchor({0.5f, 1}).setPosition({0, -(kPhotosTop + kDFPhotoHeight * kDFPhotoScale + 18)});

    // The card's builder hands back its caption object through the last argument, so the caption
    // can be read only after this call.
    control->flow.pregame = puzzle::makeGamePregame(canvas, self, tempSave::listGameNames[kGameNumber], kGameNumber,
                                                     l10n::translate("DF_HowTo"), &caption);
    control->levelCaption = caption->get<ui::Text>();
    control->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("DF_AllFound"), [self] {
        if (self) self->ProgressToReset();
    });
    // The flow takes these references to switch the panels; LevelFlow::open hides them all before
    // the first one is shown.
    control->flow.playArea = play;
    control->flow.loading = loading;
}

}  // namespace ostrel
