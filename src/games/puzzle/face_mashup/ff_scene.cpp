/*
 * Builds the game's objects in code and hands the controller references to the parts it drives.
 * The list and the controller come first, because the panels' callbacks and the reference slots
 * filled by makePhotos and makePicks belong to the controller. Button and list callbacks hold a
 * Ref to the controller and test it before calling, so a tap after it is gone does nothing. The
 * photos are stacked from the top of the play area down, while the submit row hangs from its
 * bottom edge.
 */
#include "games/puzzle/face_mashup/ff_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "games/puzzle/face_mashup/ff_control.h"
#include "games/puzzle/face_mashup/ff_lib.h"
#include "games/puzzle/frame/level_header.h"
#include "games/puzzle/frame/scene_kit.h"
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

constexpr float kBlendSize = 400, kSourceSize = 190;

// Turns a controller method without arguments into a button callback; the Ref is resolved at the
// tap, not when the scene is built.
std::function<void()> call(Ref<FF_Control> self, void (FF_Control::*op)()) {
    return [self, op] {
        if (FF_Control* c = self.get()) (c->*op)();
    };
}

// A photo in a rounded dark frame; the image hides until its photo arrives.
GameObject* makeFramedPhoto(GameObject* parent, const std::string& frameName, const std::string& photoName, float size,
                            Vec2 at, Ref<ui::Image>& image) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* frame = GameObject::create(frameName, parent);
    // Anchor and pivot are both top centre, so "at" is the offset of the frame's top edge from the
    // parent's top, and a negative y goes down.
    rectOf(frame)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition(at).setSize({size, size});
    auto* back = frame->add<ui::Image>();
    back->color = p.text;
    back->cornerRadius = 20;
    frame->add<ui::Mask>();
    GameObject* photo = GameObject::create(photoName, frame);
    // Photo and frame have the same size; as a child of the masked frame, the square photo is cut
    // to the rounded corners.
    rectOf(photo)->setSize({size, size});
    auto* img = photo->add<ui::Image>();
    img->raycastTarget = false;
    photo->setActive(false);
    image = img;
    return frame;
}

// A lock over a source photo: a padlock and the price; a tap buys it open.
GameObject* makeLock(GameObject* frame, FF_Control* c, int hID) {
    const ui::Palette& p = ui::theme().palette;
    Ref<FF_Control> self(c);
    GameObject* lock = ui::makeButton(frame, "ClickBuyHelp(" + std::to_string(hID) + ")", "", [self, hID] {
        if (self) self->ClickBuyHelp(hID);
    }, ui::ButtonStyle::Secondary, {kSourceSize, kSourceSize});
    // The lock fills its frame whatever size the button was made with, and being added after the
    // photo it lies over it.
    rectOf(lock)->stretch();
    lock->get<ui::Image>()->cornerRadius = 20;
    GameObject* shackle = ui::makeImage(lock, "Shackle", p.textOnColor, {64, 64});
    // The sprites are optional: without the ring the shackle stays a plain image, and without the
    // coin below the price stands alone.
    if (auto r = puzzle::sprite("Sprites/ring")) shackle->get<ui::Image>()->sprite = r;
    rectOf(shackle)->setPosition({0, 44});
    GameObject* body = ui::makeImage(lock, "Body", p.accent, {88, 66}, 14);
    rectOf(body)->setPosition({0, 4});
    GameObject* hole = ui::makeImage(body, "Keyhole", p.text, {14, 26}, 7);
    GameObject* price = ui::makeText(lock, "Price", std::to_string(FF_Control::priceOfHelp), ui::TextStyle::Heading,
                                     {80, 44}, ui::TextAnchor::MiddleLeft);
    ui::boldLabel(price, p.textOnColor);
    rectOf(price)->setPosition({38, -58});
    if (auto coin = puzzle::sprite("Sprites/coin")) {
        GameObject* co = ui::makeImage(lock, "Coin", coin, {38, 38});
        rectOf(co)->setPosition({-28, -58});
    }
    // These pieces lie on top of the button, so they must let taps through for the lock beneath to
    // get them.
    for (GameObject* o : {shackle, body, hole})
        if (auto* i = o->get<ui::Image>()) i->raycastTarget = false;
    return lock;
}

void makePhotos(GameObject* play, FF_Control* c) {
    GameObject* blend = makeFramedPhoto(play, "_FinalFrame", "_PhotoFinal", kBlendSize, {0, -90}, c->photoFinal);
    c->flow.loading = puzzle::makeLoadingSign(blend, "_PLoading");
    // Top edge of the source photos: 90 + 400 + 24 = 514 below the top of the play area, which
    // leaves a gap of 24 under the blend.
    const float y = -(90 + kBlendSize + 24);
    // The last argument is the index into c->locks and the hID of ClickBuyHelp, one less than the
    // photo's number: lock 0 covers photo1, lock 1 covers photo2.
    c->locks[0] = makeLock(makeFramedPhoto(play, "_Frame1", "_Photo1", kSourceSize, {-110, y}, c->photo1), c, 0);
    c->locks[1] = makeLock(makeFramedPhoto(play, "_Frame2", "_Photo2", kSourceSize, {110, y}, c->photo2), c, 1);
    GameObject* plus = ui::makeText(play, "Plus", "+", ui::TextStyle::Title, {40, 60});
    ui::boldLabel(plus, ui::theme().palette.textMuted);
    // Half a source photo further down, -514 - 95 = -609, which is the middle height of the two
    // photos between which the plus stands.
    rectOf(plus)->setAnchor({0.5f, 1}).setPosition({0, y - kSourceSize / 2});
}

void makePicks(GameObject* play, FF_Control* c) {
    // The names keep the roster's order, the same one FF_Lib::load uses for mems, so a position
    // means the same member in both. Change the order in one place and the picks would name the
    // wrong people.
    std::vector<std::string> names(tempSave::members.begin(), tempSave::members.end());
    Ref<FF_Control> self(c);
    // Both lists share this callback and drop the index it is given, so OnPickChange has to find
    // out for itself what is selected.
    auto changed = [self](int) {
        if (self) self->OnPickChange();
    };
    // 90 + 400 + 24 + 190 + 40 = 744 down: the source photos end at 704 and the lists start 40
    // below them.
    const float y = -(90 + kBlendSize + 24 + kSourceSize + 40);
    GameObject* one = ui::makeDropdown(play, "_DropPick1", names, changed, {300, 88});
    rectOf(one)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({-160, y});
    GameObject* two = ui::makeDropdown(play, "_DropPick2", names, changed, {300, 88});
    rectOf(two)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({160, y});
    c->dropPick1 = one->get<ui::Dropdown>();
    c->dropPick2 = two->get<ui::Dropdown>();

    // The row, not the single buttons, is what the controller gets as btnContainer, so moving it
    // carries submit and next together.
    GameObject* row = GameObject::create("_BTNContainer", play);
    rectOf(row)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setSizeDelta({0, 120}).setPosition({0, 0});
    GameObject* holder = GameObject::create("Buttons", row);
    rectOf(holder)->setAnchor({0.5f, 0.5f}).setSize({440, 104}).setPosition({0, 20});
    GameObject* submit = ui::makeButton(holder, "ClickSubmit()", l10n::translate("FF_Submit"),
                                        call(c, &FF_Control::ClickSubmit), ui::ButtonStyle::Primary, {440, 104});
    c->btSubmit = submit->get<ui::Button>();
    GameObject* next = ui::makeButton(holder, "ClickNext()", l10n::translate("FF_Next"), call(c, &FF_Control::ClickNext),
                                      ui::ButtonStyle::Success, {440, 104});
    // Next has the size and parent of submit and takes its place, so the two should not show at
    // once; the scene starts with submit.
    next->setActive(false);
    c->btNext = next;
    c->btnContainer = row;
}

}  // namespace

void buildFaceMashupScene() {
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* libObj = GameObject::create("FF_Lib");
    auto* lib = libObj->add<FF_Lib>();
    // Filled right away, so the level list and roster are there before the controller gets its
    // reference.
    lib->load();
    GameObject* controlObj = GameObject::create("FF_Control");
    auto* c = controlObj->add<FF_Control>();
    c->lib = lib;
    c->sound = controlObj->add<audio::AudioSource>();
    // The order is fixed by the controller's clip numbers: 0 is the wrong answer, 1 the right one.
    c->clips = {Resources::load<audio::Clip>("Sounds/wrong"), Resources::load<audio::Clip>("Sounds/win")};

    puzzle::LevelTopBar top = puzzle::makeTopBar(canvas, controlObj);
    c->flow.lives = top.lives;
    c->flow.wallet = top.wallet;

    Ref<FF_Control> self(c);
    // makeLevelPregame hands the card's caption back through this pointer; it may stay null, hence
    // the test at the end.
    GameObject* caption = nullptr;
    c->flow.pregame = puzzle::makeLevelPregame(canvas, "_Pregame", tempSave::listGameNames[26],
                                               l10n::translate("FF_HowTo"), puzzle::sprite("Icons/game26"),
                                               "ClickStartGame()", call(self, &FF_Control::ClickStartGame),
                                               call(self, &FF_Control::ProgressToReset), &caption);
    GameObject* play = puzzle::makeScreenPanel(canvas, "_PlayArea");
    c->lvlText = puzzle::makeLevelHeader(play, l10n::translate("FF_WhoAreThey"), call(Ref<FF_Control>(c), &FF_Control::ClickQuit));
    // Besides the photos and locks this sets flow.loading, since the loading sign sits inside the
    // blend's frame.
    makePhotos(play, c);
    makePicks(play, c);
    c->flow.playArea = play;
    c->flow.noMoreLevel = puzzle::makeNoMoreLevelPanel(canvas, "_NoMoreLevel", l10n::translate("FF_AllDone"),
                                                       call(self, &FF_Control::ProgressToReset));
    if (caption) c->levelCaption = caption->get<ui::Text>();
}

}  // namespace ostrel
