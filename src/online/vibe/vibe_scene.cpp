/*
 * Builds the Vibe scene in code: a menu, the horoscope panel and the webtoon reader, on one
 * canvas. buildVibeScene creates the components first, then the build functions make the widgets,
 * store references to them in the components' public members and give the buttons callbacks that
 * lead back to those components. Control afterwards lies with the components; nothing here runs
 * again except the callbacks. The menu reads the webtoon names and logos while it is built, so
 * these must be set before.
 */
#include "online/vibe/vibe_scene.h"

#include <string>

#include "core/ads/ads_network.h"
#include "core/ads/vibe_ads.h"
#include "core/save/my_utils.h"
#include "core/widgets/panels.h"
#include "online/common/loading_ring.h"
#include "online/vibe/vibe_horoscopr.h"
#include "online/vibe/vibe_lazy_load.h"
#include "online/vibe/vibe_toon_image.h"
#include "online/vibe/vibe_webtoon.h"
#include "platform/engine/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::vibe {
namespace {

using namespace ui;

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }

// A full-screen panel that covers the menu.
GameObject* screen(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->stretch();
    makeBackground(o);
    return o;
}

// Centred (so that it spins in place) yCentre below the parent's top.
void placeCentre(GameObject* o, float yCentre) {
    rectOf(o)->setAnchor({0.5f, 1}).setPivot({0.5f, 0.5f}).setPosition({0, -yCentre});
}

// The object is named after the call it makes, such as "ClickClose()", as are many of the scene's
// other buttons.
GameObject* backButton(GameObject* parent, const std::string& name, const std::string& label, std::function<void()> fn) {
    GameObject* b = makeButton(parent, name, label, std::move(fn), ButtonStyle::Ghost, {150, 72});
    rectOf(b)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({20, -40});
    return b;
}

GameObject* heading(GameObject* parent, const std::string& text, float top) {
    GameObject* t = makeText(parent, "Title", text, TextStyle::Title, {420, 80});
    boldLabel(t, theme().palette.primary)->bestFit = true;
    placeTop(t, 0, top);
    return t;
}

// ---- The menu ----

void buildMenu(GameObject* canvas, VibeHoroscopr* hs, VibeWebtoon* wt) {
    // The menu stacks from the top: the horoscope button from 150 to 430, the WEBTOONS heading
    // from 460 to 520, the cards from 540.
    const Palette& p = theme().palette;
    GameObject* menu = GameObject::create("_CTNMenu", canvas);
    rectOf(menu)->stretch();
    heading(menu, "VIBE", 40);
    backButton(menu, "toHome()", "Home", [] { MyUtils::toHome(); });

    // The callbacks keep a Ref by value and test it before use, because they run long after this
    // function has returned.
    Ref<VibeHoroscopr> h(hs);
    GameObject* horo = makeButton(menu, "CallToShow()", "", [h] {
        if (h) h->CallToShow();
    }, ButtonStyle::Secondary, {660, 280});
    placeTop(horo, 0, 150);
    // The button's own label is moved into a strip from 24 to 84 below the top edge; the caption
    // starts at 84, right under it.
    rectOf(horo->find("Text"))->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, -24}).setHeight(60);
    horo->find("Text")->get<Text>()->text = "Today's horoscope";
    for (int i = 0; i < 6; ++i) {
        // Six of the twelve signs as decoration, every other one: pictures 0, 2, 4, 6, 8 and 10.
        GameObject* z = makeImage(horo, "Sign", sprite("Zodiac/z" + std::to_string(i * 2)), {92, 92});
        // The picture must not catch the pointer, or a tap on it would miss the button behind.
        z->get<Image>()->raycastTarget = false;
        // Centres run from -265 to 265 in steps of 106, so the row is symmetrical, with gaps of 14
        // between pictures 92 wide.
        rectOf(z)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({-265.f + 106.f * float(i), 40});
    }
    GameObject* sub = makeText(horo, "Sub", "Twelve signs, read fresh every day", TextStyle::Caption, {600, 40});
    sub->get<Text>()->color = p.textOnColor;
    rectOf(sub)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -84});

    GameObject* toons = makeText(menu, "Webtoons", "WEBTOONS", TextStyle::Heading, {600, 60});
    boldLabel(toons, p.text);
    placeTop(toons, 0, 460);
    Ref<VibeWebtoon> w(wt);
    for (int k = 0; k < kToonCount; ++k) {
        // k is captured by value, so a card keeps its own toon number after the loop has moved on.
        GameObject* card = makeButton(menu, "CallToShow(" + std::to_string(k) + ")", "", [w, k] {
            if (w) w->CallToShow(k);
        }, ButtonStyle::Ghost, {660, 220});
        card->get<Image>()->color = p.surface;
        card->get<Image>()->shadowOffset = 6;
        card->get<Image>()->shadowColor = p.shadow;
        // A step of 240 with cards 220 high leaves 20 between them: the second card starts at 780.
        placeTop(card, 0, 540 + 240 * float(k));
        GameObject* logo = makeImage(card, "Logo", wt->logoOfToon[std::size_t(k)], {180, 180});
        logo->get<Image>()->raycastTarget = false;
        rectOf(logo)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({20, 0});
        GameObject* title = card->find("Text");
        // The logo covers 20 to 200 from the card's left edge; the texts start at 220 and end at
        // 640, inside the card's 660.
        rectOf(title)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({220, 26}).setSize({420, 70});
        auto* tt = title->get<Text>();
        tt->text = wt->nameOfToon[std::size_t(k)];
        tt->color = p.text;
        tt->alignment = TextAnchor::MiddleLeft;
        GameObject* chapters = makeText(card, "Chapters", std::to_string(numbOfChaps[std::size_t(k)]) + " chapters",
                                        TextStyle::Caption, {420, 40}, TextAnchor::MiddleLeft);
        chapters->get<Text>()->color = p.textMuted;
        rectOf(chapters)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({220, -36});
    }
}

// ---- The horoscope ----

void buildHoroscope(GameObject* canvas, VibeHoroscopr* hs) {
    // The loading, pick and result views are siblings in one container, so CallToShow can hide all
    // three and show the one that fits.
    const Palette& p = theme().palette;
    Ref<VibeHoroscopr> h(hs);
    GameObject* box = screen(canvas, "myContainer");
    hs->myContainer = box;
    heading(box, "HOROSCOPE", 40);
    backButton(box, "ClickClose()", "Close", [h] {
        if (h) h->ClickClose();
    });

    GameObject* loading = GameObject::create("_CTNLoading", box);
    rectOf(loading)->stretch(0, 140, 0, 0);
    hs->ctnLoading = loading;
    // The ring is 110 high around 360, so it ends at 415, above the text at 440.
    placeCentre(online::makeLoadingRing(loading, "Spinner", 110), 360);
    placeTop(makeText(loading, "Text", "Reading the stars...", TextStyle::Heading, {600, 70}), 0, 440);
    // Over the busy signs once the download has failed.
    GameObject* failed = GameObject::create("_LoadFailed", loading);
    // As a child of the loading panel it disappears with it, and as its last child it is drawn
    // over the ring and the text.
    rectOf(failed)->stretch();
    makeBackground(failed);
    GameObject* why = makeText(failed, "Why", "The horoscope could not be loaded.\nCheck your connection.",
                               TextStyle::Body, {600, 100});
    why->get<Text>()->color = p.danger;
    placeTop(why, 0, 360);
    // Trying again is simply opening again: CallToShow hides this notice and starts a new
    // download, as the failed one has ended.
    placeTop(makeButton(failed, "_BTNRetry", "Try again", [h] {
        if (h) h->CallToShow();
    }, ButtonStyle::Primary, {320, 96}), 0, 500);
    hs->loadFailed = failed;

    GameObject* pick = GameObject::create("_CTNPick", box);
    rectOf(pick)->stretch(0, 150, 0, 0);
    hs->ctnPick = pick;
    GameObject* grid = GameObject::create("Signs", pick);
    rectOf(grid)->stretch(30, 20, 30, 20);
    // Three columns of 200 with two gaps of 20 take 640 in width; the twelve signs make four rows,
    // 1036 high with their gaps.
    auto* g = grid->add<GridLayout>();
    g->cellSize = {200, 250};
    g->spacing = {20, 12};
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->childAlignment = TextAnchor::UpperCenter;
    for (int i = 0; i < kSignCount; ++i) {
        hs->zodiacSigns[std::size_t(i)] = sprite("Zodiac/z" + std::to_string(i));
        // The grid sizes its direct children to the cell, so the button sits one level deeper to
        // keep its own 176 by 176.
        GameObject* cell = GameObject::create("Cell", grid);
        rectOf(cell)->setSize({200, 250});
        GameObject* b = GameObject::create("ItemPicked(" + std::to_string(i) + ")", cell);
        rectOf(b)->setSize({176, 176});
        placeTop(b, 0, 4);
        auto* img = b->add<Image>();
        // Transparent until the feed has come; the download then sets the sprite and full opacity.
        img->color = {1, 1, 1, 0};
        b->add<Button>()->onClick = [h, i] {
            if (h) h->ItemPicked(i);
        };
        // This must stay the first child of the button, because VibeHoroscopr::download finds the
        // label with child(0) to write the sign's name.
        GameObject* label = makeText(b, "Label", "", TextStyle::Heading, {200, 56});
        boldLabel(label, p.text)->bestFit = true;
        // The label hangs from the button's lower edge. The button covers 4 to 180 of the cell and
        // the label 188 to 244, within the cell's 250.
        rectOf(label)->setAnchor({0.5f, 0}).setPivot({0.5f, 1}).setPosition({0, -8});
        hs->hiTems[std::size_t(i)] = b;
    }

    GameObject* result = GameObject::create("_CTNResult", box);
    rectOf(result)->stretch(0, 140, 0, 0);
    hs->ctnResult = result;
    // Starts transparent, as there is no sprite before a sign is picked; ItemPicked sets both
    // sprite and opacity.
    GameObject* logo = makeImage(result, "_ZLogo", Color{1, 1, 1, 0}, {220, 220});
    placeTop(logo, 0, 10);
    hs->zLogo = logo->get<Image>();
    GameObject* name = makeText(result, "_ZName", "", TextStyle::Title, {600, 80});
    boldLabel(name, p.primary);
    placeTop(name, 0, 240);
    hs->zName = name->get<Text>();
    GameObject* birth = makeText(result, "_ZBirth", "", TextStyle::Body, {600, 50});
    birth->get<Text>()->color = p.textMuted;
    placeTop(birth, 0, 320);
    hs->zBirth = birth->get<Text>();
    GameObject* scroll = makeScrollView(result, "Reading", {640, 560});
    placeTop(scroll, 0, 390);
    // Only the width is settled here, since the length of the text is not known until a sign is
    // picked.
    GameObject* content = makeText(scrollContent(scroll), "_ZContent", "", TextStyle::Body, {600, 0},
                                   TextAnchor::UpperLeft);
    // plainFeedText can leave real angle brackets in the text, decoded from entities, which rich
    // text could take for markup.
    auto* ct = content->get<Text>();
    ct->rich = false;  // the feed's text is shown as it stands
    ct->color = p.text;
    content->add<LayoutElement>();
    hs->zContent = ct;
    GameObject* back = makeButton(result, "ClickBackToSigns()", "All signs", [h] {
        if (h) h->ClickBackToSigns();
    }, ButtonStyle::Secondary, {320, 96});
    placeTop(back, 0, 980);
}

// ---- The webtoon reader ----

GameObject* buildSlotTemplate(GameObject* holder) {
    // A single slot as a model for the reader's pool, kept under the holder and stored in prfImage
    // by buildReader.
    GameObject* slot = GameObject::create("_PRFImage", holder);
    rectOf(slot)->setSize({720, VibeWebtoon::kSlotHeight});
    auto* img = slot->add<Image>();
    img->color = theme().palette.surfaceAlt;
    img->raycastTarget = false;
    auto* t = slot->add<VibeToonImage>();
    t->myPhoto = img;
    // VibeLazyLoad treats a slot without this rectangle as outside its area, so without it no
    // download would be triggered there.
    t->myRect = rectOf(slot);
    // A still ring: 120 spinning ones would cost more than the page itself.
    GameObject* sign = makeImage(slot, "myLoading", sprite("Sprites/ring"), {72, 72});
    sign->get<Image>()->color = theme().palette.secondary;
    sign->get<Image>()->raycastTarget = false;
    t->myLoading = sign;
    return slot;
}

// Makes two views and a loading overlay in one container: the start view, where the first chapter
// is picked, and the reading view with its own chapter list. The references go into wt, which has
// to exist already.
void buildReader(GameObject* canvas, VibeWebtoon* wt, GameObject* templates) {
    const Palette& p = theme().palette;
    Ref<VibeWebtoon> w(wt);
    GameObject* box = screen(canvas, "myContainer");
    wt->myContainer = box;
    // Shared by the Close buttons of both views, so they leave the reader in the same way.
    auto close = [w] {
        if (w) w->ClickCloseReader();
    };

    // The start view.
    GameObject* start = GameObject::create("_CTNPickChap", box);
    rectOf(start)->stretch();
    wt->ctnPickChap = start;
    backButton(start, "ClickCloseReader()", "Close", close);
    GameObject* logo = makeImage(start, "_ToonLogo", Color{1, 1, 1, 0}, {380, 380});
    placeTop(logo, 0, 170);
    logo->get<Image>()->raycastTarget = false;
    wt->toonLogo = logo->get<Image>();
    GameObject* title = makeText(start, "_ToonDisplayName", "", TextStyle::Title, {640, 90});
    boldLabel(title, p.primary)->bestFit = true;
    placeTop(title, 0, 580);
    wt->toonDisplayName = title->get<Text>();
    placeTop(makeText(start, "Hint", "Pick a chapter to start reading", TextStyle::Body, {600, 50}), 0, 680);
    // The chosen index is dropped because WhenPickChap takes no argument; the dropdown itself is
    // handed over through drPickChap.
    GameObject* pick = makeDropdown(start, "_DRPickChap", {"PICK CHAPTER"}, [w](int) {
        if (w) w->WhenPickChap();
    }, {480, 88});
    placeTop(pick, 0, 760);
    wt->drPickChap = pick->get<Dropdown>();

    // The reading view: a bar over the column.
    GameObject* read = GameObject::create("_CTNRead", box);
    rectOf(read)->stretch();
    wt->ctnRead = read;
    GameObject* scroll = makeScrollView(read, "Reader", {720, 1150});
    // The column stands on the bottom edge, 1150 high, and the bar hangs from the top, 130 high,
    // which together make 1280.
    rectOf(scroll)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 0});
    scroll->get<Image>()->cornerRadius = 0;
    wt->scrView = scroll->get<ScrollView>();
    GameObject* content = scrollContent(scroll);
    auto* column = content->get<VerticalLayout>();
    // No spacing or padding, so that the slots, stacked one under the other, join into one
    // continuous strip.
    column->spacing = 0;
    column->padding = {0, 0, 0, 0};
    wt->scrContent = rectOf(content);
    // A child of the scroll view and not of its content, so the area stays at the bottom of the
    // view while the slots scroll through it.
    GameObject* trigger = GameObject::create("_OBJTrigger", scroll);
    rectOf(trigger)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setPosition({0, 0});
    // The anchors already span the full width, so the delta adds nothing in x and gives a height
    // of 80 in y.
    rectOf(trigger)->sizeDelta = {0, 80};
    // myRect is left unset, and VibeLazyLoad::awake then takes this object's own rectangle.
    wt->objTrigger = trigger->add<VibeLazyLoad>();

    // Made after the scroll view, so the bar and its shadow lie over the column.
    GameObject* bar = makeImage(read, "Bar", p.surface, {720, 130});
    rectOf(bar)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    bar->get<Image>()->shadowOffset = 4;
    bar->get<Image>()->shadowColor = p.shadow;
    GameObject* back = makeButton(bar, "ClickCloseReader()", "Close", close, ButtonStyle::Ghost, {130, 72});
    rectOf(back)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({14, -8});
    // The helper may capture by reference, as it is called only within this function. The click
    // callback inside it outlives the function and therefore copies w and next.
    auto chapterButton = [&](bool next) {
        GameObject* b = makeButton(bar, std::string("ClickChangeChap(") + (next ? "true" : "false") + ")",
                                   next ? ">" : "<", [w, next] {
                                       if (w) w->ClickChangeChap(next);
                                   },
                                   ButtonStyle::Secondary, {84, 72});
        // Measured from the bar's right edge, the next button covers 14 to 98, the chapter list
        // 108 to 438 and the previous button 446 to 530.
        rectOf(b)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({next ? -14.f : -446.f, -8});
        return b;
    };
    wt->btnPrev = chapterButton(false);
    wt->btnNext = chapterButton(true);
    GameObject* reading = makeDropdown(bar, "_DRReadingChap", {"PICK CHAPTER"}, [w](int) {
        if (w) w->WhenChangeChap();
    }, {330, 76});
    rectOf(reading)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-108, -8});
    wt->drReadingChap = reading->get<Dropdown>();
    GameObject* hint = makePanel(read, "_PNPickChap", {560, 160});
    placeTop(makeText(hint, "Text", "Pick a chapter above", TextStyle::Heading, {500, 80}), 0, 40);
    wt->pnPickChap = hint;

    // Placed in the outer container after both views, so it can cover either of them.
    GameObject* loading = makePanel(box, "_CTNLoading", {0, 0}, PanelStyle::Overlay);
    GameObject* card = makePanel(loading, "Card", {420, 220});
    placeCentre(online::makeLoadingRing(card, "Spinner", 80), 70);
    placeTop(makeText(card, "Text", "Loading...", TextStyle::Heading, {380, 60}), 0, 130);
    wt->ctnLoading = loading;

    wt->prfImage = buildSlotTemplate(templates);
}

}  // namespace

void buildVibeScene() {
    GameObject* adsObject = GameObject::create("VibeAds");
    auto* ads = adsObject->add<VibeAds>();
    // The components sit on objects of their own, outside the canvas, so hiding a panel does not
    // switch off the component that runs it.
    auto* hs = GameObject::create("VibeHoroscopr")->add<VibeHoroscopr>();
    auto* wt = GameObject::create("VibeWebtoon")->add<VibeWebtoon>();
    wt->ads = ads;
    // Names and logos have to be in place before buildMenu, which copies them into the cards.
    WebtoonTitles titles = readWebtoonList();
    wt->nameOfToon = titles.nameOfToon;
    wt->prefixFolders = titles.prefixFolders;
    for (int k = 0; k < kToonCount; ++k) wt->logoOfToon[std::size_t(k)] = sprite("Webtoons/logo" + std::to_string(k));

    GameObject* canvas = makeCanvas("Canvas");
    makeBackground(canvas);
    GameObject* templates = GameObject::create("Templates", canvas);
    rectOf(templates)->stretch();
    // Being inactive, the holder keeps the slot template out of sight.
    templates->setActive(false);

    // The order of building is the order of drawing: both full-screen panels come after the menu
    // and so cover it when shown.
    buildMenu(canvas, hs, wt);
    buildHoroscope(canvas, hs);
    buildReader(canvas, wt, templates);
}

}  // namespace ostrel::vibe
