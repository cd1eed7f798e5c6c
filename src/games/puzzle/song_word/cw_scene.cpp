/*
 * Puts together the song word screen in code: a canvas, two behaviour objects (CW_Main and
 * CW_Build) that point at each other, and the widgets they drive. buildSongWordScene makes both
 * behaviours first, because the helpers below bind clicks to their methods and store the new
 * objects in their fields. The disc, board and help bar then go into one play area, the first two
 * measured from its top edge and the last from its bottom.
 */
#include "games/puzzle/song_word/cw_scene.h"

#include <string>

#include "core/lives/life_manager.h"
#include "core/widgets/spins.h"
#include "games/puzzle/frame/priced_help.h"
#include "games/puzzle/frame/level_header.h"
#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/song_word/cw_build.h"
#include "games/puzzle/song_word/cw_item.h"
#include "games/puzzle/song_word/cw_main.h"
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

// The disc starts 96 below that edge and is 220 high, so it ends at 316 and leaves 114 units free
// above the board.
constexpr float kBoardTop = 430;  // below the play area's top edge
// Shared by the rectangles of the board and by CW_Build::scrWidth, so a change here reaches both.
constexpr float kBoardWidth = 680;

// Turns a method into a click handler. The object is looked up through its Ref at each click, so a
// click that comes when the Ref gives null does nothing.
template <class T>
std::function<void()> call(Ref<T> self, void (T::*op)()) {
    return [self, op] {
        if (T* t = self.get()) (t->*op)();
    };
}

// A padlock drawn from shapes: the shackle (a ring) over a rounded body.
GameObject* makeLock(GameObject* parent) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* lock = GameObject::create("_SignLock", parent);
    rectOf(lock)->setSize({120, 150});
    GameObject* shackle = ui::makeImage(lock, "Shackle", p.text, {76, 76});
    // A missing sprite leaves the plain image in place, so the scene still builds without it.
    if (auto r = puzzle::sprite("Sprites/ring")) shackle->get<ui::Image>()->sprite = r;
    shackle->get<ui::Image>()->color = p.text;
    rectOf(shackle)->setPosition({0, 32});
    GameObject* body = ui::makeImage(lock, "Body", p.accent, {104, 80}, 18);
    // With centred pivots the body spans -66 to 14 and the ring -6 to 70, so they overlap by 20
    // units and look joined, inside the lock's height of 150.
    rectOf(body)->setPosition({0, -26});
    GameObject* hole = ui::makeImage(body, "Keyhole", p.text, {18, 30}, 9);
    rectOf(hole)->setPosition({0, 0});
    // The shapes let presses through, so the lock does not catch one meant for the disc below it.
    for (GameObject* o : {shackle, body, hole}) o->get<ui::Image>()->raycastTarget = false;
    return lock;
}

// The song: a turning disc with a note that plays or stops the song once
// it is unlocked; the lock sits over it until then.
void makeSongDisc(GameObject* play, CW_Main* main, CW_Build* build) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* disc = ui::makeButton(play, "ClickPlayBTN()", "", call(Ref<CW_Build>(build), &CW_Build::ClickPlayBTN),
                                      ui::ButtonStyle::Secondary, {220, 220});
    disc->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    // Anchor and pivot are both top centre, so -96 is the gap between the two top edges whatever
    // the disc's size.
    rectOf(disc)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -96});
    GameObject* grooves = ui::makeImage(disc, "Grooves", {1, 1, 1, 0.18f}, {176, 176});
    if (auto r = puzzle::sprite("Sprites/ring")) grooves->get<ui::Image>()->sprite = r;
    GameObject* label = ui::makeImage(disc, "Label", p.accent, {84, 84});
    label->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    GameObject* note = ui::makeImage(label, "Note", p.text, {52, 52});
    if (auto n = puzzle::sprite("Sprites/note")) note->get<ui::Image>()->sprite = n;
    // The note is a child of the label, so it is carried by the label's turning as well as having
    // a spinner of its own. Only the spinners of the grooves and the label are listed in
    // decorations.
    for (GameObject* o : {grooves, label, note}) {
        o->get<ui::Image>()->raycastTarget = false;
        auto* spin = o->add<LiteRotate>();
        spin->theAng = -1.5f;
        if (o != note) build->decorations.push_back(spin);
    }
    // The names tell the state, not the picture: _SignPlay holds the two pause bars and _SignPause
    // the play triangle. Both sit on the same spot, and CW_Build gets them as a pair.
    GameObject* playing = ui::makeText(disc, "_SignPlay", "\u275A\u275A", ui::TextStyle::Heading, {70, 48});
    ui::boldLabel(playing, p.textOnColor);
    rectOf(playing)->setPosition({0, -76});
    GameObject* paused = ui::makeText(disc, "_SignPause", "\u25B6", ui::TextStyle::Heading, {70, 48});
    ui::boldLabel(paused, p.textOnColor);
    rectOf(paused)->setPosition({0, -76});
    build->signPlay = playing;
    build->signPause = paused;
    GameObject* lock = makeLock(play);
    // 110 is half the disc's width and 270 lies between its top (96) and bottom (316), so the lock
    // hangs on the lower right edge and leaves the note visible.
    rectOf(lock)->setAnchor({0.5f, 1}).setPosition({110, -270});
    main->signLock = lock;
}

// The slots and tiles come from these templates, kept hidden under the
// grouping object.
void makeTemplates(GameObject* grouping, CW_Build* build) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* line = GameObject::create("Line", grouping);
    rectOf(line)->setSize({100, 100});
    // Neither template has a click handler or a caption here; they carry only the look and a
    // CW_Item.
    GameObject* slot = ui::makeButton(grouping, "Slot", "", nullptr, ui::ButtonStyle::Ghost, {80, 80});
    slot->get<ui::Image>()->color = p.surface;
    slot->get<ui::Image>()->cornerRadius = 14;
    slot->get<ui::Image>()->shadowOffset = 4;
    GameObject* slotLine = ui::makeImage(slot, "Underline", p.secondary, {60, 6}, 3);
    slotLine->get<ui::Image>()->raycastTarget = false;
    rectOf(slotLine)->setAnchor({0.5f, 0}).setPosition({0, 10});
    GameObject* tile = ui::makeButton(grouping, "Tile", "", nullptr, ui::ButtonStyle::Primary, {90, 90});
    tile->get<ui::Image>()->cornerRadius = 18;
    tile->add<ui::CanvasGroup>();
    int k = 0;
    for (GameObject* o : {slot, tile}) {
        auto* item = o->add<CW_Item>();
        // True only for the first object of the list, the slot. The order {slot, tile} matters, as
        // the text colour below depends on this flag too.
        item->imInName = (k++ == 0);
        // The caption is the button's own child named Text; without it item->caption is left
        // unset.
        if (GameObject* t = o->find("Text")) {
            rectOf(t)->stretch(0, 0, 0, 0);
            ui::Text* text = t->get<ui::Text>();
            text->fontSize = 40;
            text->bold = true;
            text->bestFit = true;
            text->color = item->imInName ? p.text : p.textOnColor;
            item->caption = text;
        }
    }
    for (GameObject* o : {line, slot, tile}) o->setActive(false);
    build->prfLine = line;
    build->prfName = slot;
    build->prfLetter = tile;
}

// Makes the holder that fixes where the board begins, the scroller inside it, and the two rows for
// slots and tiles inside the scroller.
void makeBoard(GameObject* play, CW_Build* build) {
    GameObject* scroller = GameObject::create("_RScroller", play);
    rectOf(scroller)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setSize({kBoardWidth, 600});
    GameObject* holder = GameObject::create("BoardTop", play);
    rectOf(holder)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -kBoardTop}).setSize({kBoardWidth, 10});
    // The scroller's position is set after the move, since it is relative to the parent: zero now
    // means the top of the holder, kBoardTop below the edge.
    scroller->setParent(holder, false);
    rectOf(scroller)->setPosition({0, 0});
    GameObject* names = GameObject::create("_RName", scroller);
    rectOf(names)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setSize({kBoardWidth, 200}).setPosition({0, 0});
    GameObject* letters = GameObject::create("_RLetter", scroller);
    rectOf(letters)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setSize({kBoardWidth, 300});
    // The templates' parent is the play area and not the scroller, so they stay out of the content
    // that moves.
    GameObject* grouping = GameObject::create("_EDTGrouping", play);
    build->rScroller = scroller;
    build->rName = names;
    build->rLetter = letters;
    build->edtGrouping = grouping;
    build->scrWidth = kBoardWidth;
    makeTemplates(grouping, build);
}

void makeHelps(GameObject* play, CW_Main* main) {
    Ref<CW_Main> self(main);
    GameObject* bar = GameObject::create("BottomBar", play);
    // The anchors run from the left to the right edge and the width delta is 0, so the bar is as
    // wide as the play area, 110 high and 28 above its bottom.
    rectOf(bar)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 110}).setPosition({0, 28});
    GameObject* song = puzzle::makePricedHelp(bar, "ClickBuySong()", l10n::translate("CW_HelpSong"), CW_Main::costForSong,
                                call(self, &CW_Main::ClickBuySong), main->priceSong, {300, 104});
    // Each button is 300 wide, so centres at -165 and 165 give -315 to -15 and 15 to 315, with a
    // gap of 30 between them.
    rectOf(song)->setPosition({-165, 0});
    main->btnUnlockSong = song;
    GameObject* letters = puzzle::makePricedHelp(bar, "ClickBuyLetter()", l10n::translate("CW_HelpLetters"),
                                   CW_Main::costForLetters, call(self, &CW_Main::ClickBuyLetter), main->priceLetters, {300, 104});
    rectOf(letters)->setPosition({165, 0});
    // Despite its name, btnRemove is the button of the letters help.
    main->btnRemove = letters;
}

}  // namespace

void buildSongWordScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* mainObj = GameObject::create("CW_Main");
    auto* main = mainObj->add<CW_Main>();
    main->sound = mainObj->add<audio::AudioSource>();
    // The clips are told apart only by their place in this list: tap, win, wrong.
    main->clips = {Resources::load<audio::Clip>("Sounds/tap"), Resources::load<audio::Clip>("Sounds/win"),
                   Resources::load<audio::Clip>("Sounds/wrong")};
    GameObject* buildObj = GameObject::create("CW_Build");
    auto* build = buildObj->add<CW_Build>();
    build->libLevel = cw::loadRows();
    // This link and main->build below join the two behaviours in both directions; neither looks
    // the other up here.
    build->main = main;
    build->songSource = buildObj->add<audio::AudioSource>();
    main->build = build;

    // Song word has no lives: only the coins show in the bar.
    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, mainObj);
    if (top.lives) top.lives->gameObject().setActive(false);
    main->flow.wallet = top.wallet;

    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    main->lvlText = puzzle::makeLevelHeader(play, l10n::translate("CW_WhichSong"), call(Ref<CW_Main>(main), &CW_Main::ClickQuit));
    makeSongDisc(play, main, build);
    makeBoard(play, build);
    makeHelps(play, main);
    main->flow.playArea = play;
    // The sign hangs on the canvas and not in the play area, so hiding the play area does not hide
    // it.
    main->flow.loading = puzzle::makeLoadingSign(canvas, "_Loading");
}

}  // namespace ostrel
