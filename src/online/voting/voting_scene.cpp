/*
 * Builds the voting screen in code: pages, buttons, photo frames and copyable templates are
 * created as a tree of UI objects under one canvas. buildVotingScene drives it: it makes the
 * VTControl first, then runs one builder per page. Each builder wires its buttons to that
 * controller and stores in its fields the objects the controller will need later. The templates
 * holder has to exist before the tournament and chart builders run, as both put their templates in
 * it. The pages are hidden at the very end, once they have been gathered in the controller's list.
 */
#include "online/voting/voting_scene.h"

#include <string>

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "online/voting/photo_buttons.h"
#include "online/voting/vt_chart_item.h"
#include "online/voting/vt_control.h"
#include "online/voting/vt_result_match.h"
#include "online/voting/vt_result_round.h"
#include "platform/audio/audio.h"
#include "platform/engine/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::voting {
namespace {

using namespace ui;

// Gives the two sides of a pairing array-style object names: idx("_SongName", 1) is
// "_SongName[1]".
std::string idx(const std::string& field, int k) { return field + "[" + std::to_string(k) + "]"; }

// Puts an element's top edge yTop below the parent's top, x from its centre.
RectTransform* placeTop(GameObject* o, float x, float yTop) {
    // Anchor and pivot both sit at the top centre and y grows upwards, hence the minus:
    // placeTop(o, 0, 40) ends at position (0, -40). Anchors or a pivot set earlier on the object
    // are replaced.
    return &rectOf(o)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({x, -yTop});
}

// The default of 150 keeps a page clear of the scene's header: the title spans 40 to 130 and the
// Home button 48 to 120 below the canvas top. Panels nested inside a page pass a smaller value,
// since the page has already made room.
GameObject* panel(GameObject* parent, const std::string& name, float top = 150) {
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->stretch(0, top, 0, 0);
    return o;
}

GameObject* overlay(GameObject* parent, const std::string& name) {
    GameObject* o = makePanel(parent, name, {0, 0}, PanelStyle::Overlay);
    return o;
}

// Callers use the result without checking it, so pass only objects that carry a Text, such as
// those from makeText; for a button that is its "Text" child, not the button itself.
Text* textOf(GameObject* o) { return o->get<Text>(); }

// Parts of template objects. A copy takes its components in their order, and
// a graphic that wakes up before its rect transform is copied makes a fresh
// one of its own; so every part gets its rect transform first.
GameObject* node(GameObject* parent, const std::string& name, Vec2 size = {100, 100}) {
    GameObject* o = GameObject::create(name, parent);
    rectOf(o)->setSize(size);
    return o;
}

// Call it on an object whose rect transform is already there, as node() leaves it, to keep the
// component order that copying relies on.
Image* addImage(GameObject* o, Color color, float radius = 0) {
    auto* img = o->add<Image>();
    img->color = color;
    img->cornerRadius = radius;
    return img;
}

GameObject* imageNode(GameObject* parent, const std::string& name, Color color, Vec2 size, float radius = 0) {
    GameObject* o = node(parent, name, size);
    addImage(o, color, radius);
    return o;
}

// Assembles a button by way of node() so that it can be part of a template. onClick may be empty:
// photoFrame passes nullptr and then hands the whole loader to bindPhotoButtons.
GameObject* buttonNode(GameObject* parent, const std::string& name, const std::string& label,
                       std::function<void()> onClick, ButtonStyle style, Vec2 size) {
    const Theme& t = theme();
    GameObject* o = node(parent, name, size);
    Image* img = addImage(o, t.fillOf(style), t.buttonRadius);
    img->shadowOffset = t.shadowOffset;
    img->shadowColor = t.lipOf(style);
    o->add<Button>()->onClick = std::move(onClick);
    GameObject* txt = makeText(o, "Text", label, TextStyle::Button, size);
    // The label follows the button's size, 12 in from the sides and 4 from top and bottom; the
    // size given to makeText above no longer matters after this.
    rectOf(txt)->stretch(12, 4, 12, 4);
    textOf(txt)->color = t.labelOf(style);
    textOf(txt)->bestFit = true;
    textOf(txt)->minSize = 14;
    return o;
}

// A round badge with a number (chart positions).
Text* badge(GameObject* parent, const std::string& name, float size) {
    // Returns the number's Text, not the disc around it. To move a badge, position the Text's
    // parent, as the chart item does; moving the Text would shift the number inside the disc.
    GameObject* b = imageNode(parent, name + "Badge", theme().palette.accent, {size, size});
    b->get<Image>()->shape = ImageShape::Ellipse;
    b->get<Image>()->raycastTarget = false;
    GameObject* t = makeText(b, name, "", TextStyle::Heading, {size, size});
    rectOf(t)->stretch();
    // The number scales with the disc and the fraction is cut off: a badge of 68 gets font size 30
    // (from 30.6), one of 56 gets 25 (from 25.2).
    textOf(t)->fontSize = int(size * 0.45f);
    textOf(t)->color = theme().palette.text;
    return textOf(t);
}

// A photo frame that clips its photo, with the remote-photo loader and its
// loading and failure overlays; `fit` adds the fit-to-frame part.
AutoLoadPhoto* photoFrame(GameObject* parent, const std::string& name, Vec2 size, bool fit) {
    const Palette& p = theme().palette;
    GameObject* frame = imageNode(parent, name, p.outline, size, 18);
    frame->add<Mask>();
    // The photo starts with alpha 0, so the frame's outline colour shows through until a visible
    // colour is set on the image.
    GameObject* photo = imageNode(frame, "Photo", Color{1, 1, 1, 0}, size);
    photo->get<Image>()->raycastTarget = false;
    // Without `fit` the photo is tied to the frame's edges and follows when the frame is resized.
    // With `fit` it keeps its own size here, and both rects go to AutoRatioPhoto below.
    if (!fit) rectOf(photo)->stretch();
    auto* loader = frame->add<AutoLoadPhoto>();
    loader->thePhoto = photo->get<Image>();
    if (fit) {
        auto* ratio = frame->add<AutoRatioPhoto>();
        ratio->theMaskRect = rectOf(frame);
        ratio->thePhotoRect = rectOf(photo);
    }
    // The children's order matters: Photo is 0, the loading text 1 and the retry button 2.
    // buildChartItemTemplate relies on it when it slips a tap area in at index 1.
    GameObject* loading = makeText(frame, "_CTNLoading", "Loading...", TextStyle::Caption, {size.x, 40});
    loading->setActive(false);
    // The retry button keeps 10 free on each side of narrow frames and stops growing at 260: a
    // frame 180 wide gets a button of 160, one 308 wide gets 260.
    GameObject* fail = buttonNode(frame, "TapOnReload()", "Tap to retry", nullptr, ButtonStyle::Danger,
                                  {std::min(size.x - 20, 260.f), 72});
    fail->setActive(false);
    loader->ctnLoading = loading;
    loader->ctnFail = fail;
    // Comes last, when the loader's fields are filled and the retry button exists. Code that adds
    // another button to the frame afterwards has to call it again.
    bindPhotoButtons(loader);
    return loader;
}

// ---- Main menu and the pick dialog ----

void buildMainMenu(GameObject* canvas, VTControl* vt) {
    const Palette& p = theme().palette;
    GameObject* menu = panel(canvas, "_MainMenu");
    vt->mainMenu = menu;
    placeTop(makeText(menu, "Intro", "Pick 16 at random, keep your favourite,\nand move the shared chart!",
                      TextStyle::Body, {640, 90}),
             0, 0);

    GameObject* disc = makePanel(menu, "Discography", {660, 250});
    placeTop(disc, 0, 110);
    placeTop(makeText(disc, "Heading", "DISCOGRAPHY", TextStyle::Caption, {600, 40}), 0, 20);
    // The handlers hold the controller as a plain pointer, here and in the other builders, so the
    // VTControl must live as long as the buttons do.
    auto* songs = makeButton(disc, "PickedDiscography(0)", "Best Song", [vt] { vt->PickedDiscography(0); },
                             ButtonStyle::Primary, {290, 140});
    // Two buttons 290 wide centred at -153 and 153 leave a gap of 16 in the middle (153 - 145 = 8
    // on each side) and reach 298 outwards, inside the panel's half width of 330.
    rectOf(songs)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({-153, 36});
    auto* mvs = makeButton(disc, "PickedDiscography(1)", "Best MV", [vt] { vt->PickedDiscography(1); },
                           ButtonStyle::Secondary, {290, 140});
    rectOf(mvs)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({153, 36});

    GameObject* photos = makePanel(menu, "MemberPhotos", {660, 700});
    placeTop(photos, 0, 390);
    placeTop(makeText(photos, "Heading", "BEST PHOTO OF", TextStyle::Caption, {600, 40}), 0, 20);
    GameObject* grid = GameObject::create("Members", photos);
    // The top inset of 70 clears the heading, which ends at 60. The side insets leave 620 of the
    // 660 width, enough for three columns: 3 * 190 + 2 * 15 = 600.
    rectOf(grid)->stretch(20, 70, 20, 20);
    auto* g = grid->add<GridLayout>();
    g->cellSize = {190, 196};
    g->spacing = {15, 15};
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->childAlignment = TextAnchor::UpperCenter;
    // One index picks the portrait "Members/m<index>", the name in tempSave::members and the
    // argument of PickedBestPhoto, so the three must stay in the same order. The handler copies m,
    // because the loop variable is gone by the time of a tap.
    for (int m = 0; m < tempSave::kMemberCount; ++m) {
        GameObject* b = makeButton(grid, "PickedBestPhoto(" + std::to_string(m) + ")", "",
                                   [vt, m] { vt->PickedBestPhoto(m); }, ButtonStyle::Ghost, {190, 196});
        b->get<Image>()->color = p.surfaceAlt;
        // The portrait is optional: when no sprite is found, the button simply shows the name.
        if (auto s = Resources::load<render::Sprite>("Members/m" + std::to_string(m))) {
            GameObject* pic = makeImage(b, "Face", s, {124, 124});
            pic->get<Image>()->preserveAspect = true;
            pic->get<Image>()->raycastTarget = false;
            placeTop(pic, 0, 14);
        }
        // makeButton was given an empty label but still made its "Text" child, which is moved here
        // to a strip along the bottom. The strip's top is 8 + 46 = 54 above the button's bottom
        // edge, just under the portrait, which ends at 196 - 138 = 58.
        GameObject* label = b->find("Text");
        rectOf(label)->setAnchors({0, 0}, {1, 0}).setPivot({0.5f, 0}).setPosition({0, 8}).setHeight(46);
        textOf(label)->text = tempSave::members[m];
        textOf(label)->color = p.text;
    }
}

void buildPickDialog(GameObject* canvas, VTControl* vt) {
    GameObject* dim = overlay(canvas, "_DialogPick");
    vt->dialogPick = dim;
    GameObject* card = makePanel(dim, "Card", {640, 620});
    GameObject* title = makeText(card, "_DTitle", "", TextStyle::Heading, {580, 110});
    textOf(title)->color = theme().palette.primary;
    textOf(title)->bestFit = true;
    placeTop(title, 0, 36);
    // Title and instruction are created empty; the controller gets their Text components so that
    // one dialog can serve whatever was picked.
    vt->dTitle = textOf(title);
    GameObject* instruct = makeText(card, "_DInstruct", "", TextStyle::Body, {580, 110});
    placeTop(instruct, 0, 150);
    vt->dInstruct = textOf(instruct);
    placeTop(makeButton(card, "CallTheVoting(true)", "START", [vt] { vt->CallTheVoting(true); }), 0, 290);
    placeTop(makeButton(card, "ClickViewChart()", "VIEW CHART", [vt] { vt->ClickViewChart(); },
                        ButtonStyle::Secondary),
             0, 400);
    placeTop(makeButton(card, "ShowTheMainMenu()", "Back", [vt] { vt->ShowTheMainMenu(); }, ButtonStyle::Ghost,
                        {240, 72}),
             0, 520);
}

// ---- The tournament ----

ui::CanvasGroup* card(GameObject* parent, VTControl* vt, int k, Vec2 size) {
    // The whole card is the vote button. Its built-in label is switched off because callers add
    // their own children, and the CanvasGroup is returned since that is what the controller keeps
    // for each side; callers reach the object through gameObject().
    GameObject* c = makeButton(parent, "UserPickAnParticipant(" + std::to_string(k) + ")", "",
                               [vt, k] { vt->UserPickAnParticipant(k); }, ButtonStyle::Ghost, size);
    c->find("Text")->setActive(false);
    auto* img = c->get<Image>();
    img->color = theme().palette.surface;
    img->cornerRadius = theme().cornerRadius;
    img->shadowOffset = 9;
    img->shadowColor = theme().palette.shadow;
    return c->add<CanvasGroup>();
}

GameObject* versus(GameObject* parent, float yTop) {
    GameObject* vs = makeImage(parent, "VS", theme().palette.primary, {96, 96});
    vs->get<Image>()->shape = ImageShape::Ellipse;
    // The disc can lie over the cards' edges, so it is left out of hit testing and does not take
    // taps meant for them.
    vs->get<Image>()->raycastTarget = false;
    GameObject* t = makeText(vs, "Text", "VS", TextStyle::Heading, {96, 96});
    rectOf(t)->stretch();
    textOf(t)->color = theme().palette.textOnColor;
    placeTop(vs, 0, yTop);
    return vs;
}

void buildSongCards(GameObject* voting, VTControl* vt) {
    GameObject* p = panel(voting, "_VTSong", 0);
    vt->vtSong = p;
    for (int k = 0; k < 2; ++k) {
        CanvasGroup* g = card(p, vt, k, {600, 400});
        // The cards span 90 to 490 and 590 to 990. The versus disc, 96 high and placed at 492,
        // fits in the gap of 100 with its centre at 540, halfway between them.
        placeTop(&g->gameObject(), 0, 90 + k * 500);
        vt->ocvSongs[k] = g;
        if (auto note = Resources::load<render::Sprite>("Sprites/note")) {
            GameObject* n = makeImage(&g->gameObject(), "Note", note, {110, 110});
            n->get<Image>()->preserveAspect = true;
            n->get<Image>()->raycastTarget = false;
            n->get<Image>()->color = k == 0 ? theme().palette.primary : theme().palette.secondary;
            placeTop(n, 0, 36);
        }
        GameObject* name = makeText(&g->gameObject(), idx("_OppSongNames", k), "", TextStyle::Title, {540, 110});
        textOf(name)->bestFit = true;
        placeTop(name, 0, 156);
        vt->oppSongNames[k] = textOf(name);
        placeTop(makeButton(&g->gameObject(), "ClickPlaySongOfParticipants(" + std::to_string(k) + ")", "Listen",
                            [vt, k] { vt->ClickPlaySongOfParticipants(k); }, ButtonStyle::Accent, {240, 80}),
                 0, 286);
    }
    versus(p, 492);
}

void buildMVCards(GameObject* voting, VTControl* vt) {
    GameObject* p = panel(voting, "_VTMV", 0);
    vt->vtmv = p;
    for (int k = 0; k < 2; ++k) {
        CanvasGroup* g = card(p, vt, k, {600, 440});
        // The cards span 80 to 520 and 600 to 1040, a gap of 80 for a disc of 96, so the disc
        // overlaps each card by 8. The upper title ends at 80 + 345 + 76 = 501, above the disc's
        // top at 512.
        placeTop(&g->gameObject(), 0, 80 + k * 520);
        vt->ocvmv[k] = g;
        AutoLoadPhoto* shot = photoFrame(&g->gameObject(), idx("_OppMVScreenshots", k), {560, 315}, false);
        placeTop(&shot->gameObject(), 0, 20);
        // Each side registers its own handler carrying k, so the controller learns which of the
        // two pictures has arrived, in whatever order they load.
        shot->evWhenSuccess.add([vt, k] { vt->AnPhotoLoad(k); });
        vt->oppMVScreenshots[k] = shot;
        GameObject* name = makeText(&g->gameObject(), idx("_OppMVNames", k), "", TextStyle::Heading, {560, 76});
        textOf(name)->bestFit = true;
        placeTop(name, 0, 345);
        vt->oppMVNames[k] = textOf(name);
    }
    // In the gap between the cards, clear of the upper title.
    versus(p, 512);
}

void buildPhotoCards(GameObject* voting, VTControl* vt) {
    GameObject* p = panel(voting, "_VTPhoto", 0);
    vt->vtPhoto = p;
    for (int k = 0; k < 2; ++k) {
        CanvasGroup* g = card(p, vt, k, {336, 490});
        // Side by side rather than stacked: the inner edges lie at 176 - 168 = 8 from the centre,
        // a gap of 16. The photo of 308 by 462 then has a margin of 14 all round inside the card
        // of 336 by 490.
        rectOf(&g->gameObject())->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({k == 0 ? -176.f : 176.f, -180});
        vt->ocvPhoto[k] = g;
        AutoLoadPhoto* photo = photoFrame(&g->gameObject(), idx("_OppMemberPhotos", k), {308, 462}, true);
        placeTop(&photo->gameObject(), 0, 14);
        photo->evWhenSuccess.add([vt, k] { vt->AnPhotoLoad(k); });
        vt->oppMemberPhotos[k] = photo;
    }
    // The gap between these cards is far narrower than the disc, so here it lies across both
    // photos.
    versus(p, 392);
    placeTop(makeText(p, "Hint", "Tap the photo you like better", TextStyle::Body, {600, 60}), 0, 760);
}

// The bracket's round block and match item, kept hidden as templates.
GameObject* buildRoundTemplate(GameObject* holder) {
    const Palette& p = theme().palette;
    GameObject* block = imageNode(holder, "_PRFAround", theme().palette.surface, {628, 200}, theme().cornerRadius);
    block->get<Image>()->shadowOffset = 4;
    block->get<Image>()->shadowColor = theme().palette.shadow;
    auto* r = block->add<VTResultRound>();
    GameObject* name = makeText(block, "myRoundName", "", TextStyle::Heading, {560, 52});
    textOf(name)->color = p.primary;
    textOf(name)->fontSize = 32;
    placeTop(name, 0, 6);
    r->myRoundName = textOf(name);
    GameObject* matches = GameObject::create("Matches", block);
    rectOf(matches)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, -56});
    // Width is relative to the block because the anchors span it: 628 - 24 = 604, just enough for
    // match items 600 wide. Height starts at 0 and is left to the layout's fitContent, so the list
    // can hold a varying number of matches.
    rectOf(matches)->sizeDelta = {-24, 0};
    auto* vl = matches->add<VerticalLayout>();
    vl->fitContent = true;
    vl->spacing = 8;
    r->myMatchContainer = rectOf(matches);
    return block;
}

GameObject* buildMatchTemplate(GameObject* holder) {
    const Palette& p = theme().palette;
    GameObject* item = GameObject::create("_PRFMatchItem", holder);
    // The height of 80 matches the song cards, which are 68 tall. The MV cards are 135 and the
    // photo cards 138 tall, more than this rect, which the component receives as myRECT.
    rectOf(item)->setSize({600, 80});
    auto* m = item->add<VTResultMatch>();
    m->myRECT = rectOf(item);
    auto side = [](GameObject* parent, int k, Vec2 size) {
        GameObject* c = imageNode(parent, "Card" + std::to_string(k), theme().palette.surfaceAlt, size, 16);
        c->get<Image>()->raycastTarget = false;
        // The sides hang at a quarter and three quarters of the item's width, 150 and 450 when it
        // is 600 wide. Being 300 apart, song cards of 260 leave 40 between them and MV cards of
        // 240 leave 60.
        rectOf(c)->setAnchor({k == 0 ? 0.25f : 0.75f, 0.5f});
        return c;
    };
    auto vsLabel = [&](GameObject* parent) {
        GameObject* t = makeText(parent, "vs", "vs", TextStyle::Caption, {60, 40});
        textOf(t)->color = p.textMuted;
    };

    GameObject* music = GameObject::create("_CTNMusic", item);
    rectOf(music)->stretch();
    m->ctnMusic = music;
    GameObject* video = GameObject::create("_CTNVideo", item);
    rectOf(video)->stretch();
    m->ctnVideo = video;
    GameObject* photo = GameObject::create("_CTNPhoto", item);
    rectOf(photo)->stretch();
    m->ctnPhoto = photo;
    // One template serves the three kinds of vote: each container gets its own pair of cards, and
    // the component receives pointers to all of them. The containers are left active here, so a
    // copy needs the unwanted two switched off.
    for (int k = 0; k < 2; ++k) {
        GameObject* s = side(music, k, {260, 68});
        m->songCanvas[k] = s->add<CanvasGroup>();
        GameObject* n = makeText(s, idx("_SongName", k), "", TextStyle::Body, {240, 60});
        textOf(n)->bestFit = true;
        textOf(n)->fontSize = 26;
        m->songName[k] = textOf(n);

        GameObject* v = side(video, k, {240, 135});
        m->mvCanvas[k] = v->add<CanvasGroup>();
        // These thumbnails are plain images without a loader, unlike the voting cards and chart
        // items, so their picture has to be set through the component's fields.
        GameObject* vi = imageNode(v, idx("_MVThumbnail", k), p.outline, {240, 135});
        vi->get<Image>()->raycastTarget = false;
        m->mvThumbnail[k] = vi->get<Image>();

        GameObject* ph = side(photo, k, {92, 138});
        m->photoCanvas[k] = ph->add<CanvasGroup>();
        GameObject* pi = imageNode(ph, idx("_PhotoThumbnails", k), p.outline, {92, 138});
        pi->get<Image>()->raycastTarget = false;
        m->photoThumbnails[k] = pi->get<Image>();
    }
    vsLabel(music);
    vsLabel(video);
    vsLabel(photo);
    return item;
}

void buildTournament(GameObject* canvas, VTControl* vt, GameObject* templates) {
    GameObject* t = panel(canvas, "_CTNTournament");
    vt->ctnTournament = t;
    GameObject* slider = makeSlider(t, "_VTProgress", 0, 1, 0, nullptr, {560, 40});
    // This is what stops dragging; hiding the handle on the next line changes only the look.
    slider->get<Slider>()->interactable = false;
    if (GameObject* h = slider->findDeep("Handle")) h->setActive(false);  // a progress bar, not a control
    placeTop(slider, 0, 10);
    vt->vtProgress = slider->get<Slider>();

    // The slider ends at 50 in the page. With this panel starting at 40, the match label at 16
    // inside it comes out at 56, just below the bar.
    GameObject* voting = panel(t, "_CTNVoting", 40);
    vt->ctnVoting = voting;
    GameObject* label = makeText(voting, "_VTMatchLabel", "", TextStyle::Caption, {600, 40});
    textOf(label)->bold = true;
    placeTop(label, 0, 16);
    vt->vtMatchLabel = textOf(label);
    buildSongCards(voting, vt);
    buildMVCards(voting, vt);
    buildPhotoCards(voting, vt);
    // The three card sets occupy the same area, so they start hidden and one at a time is meant to
    // be shown. The label and the intro text are outside them and stay active.
    for (auto* p : {&vt->vtSong, &vt->vtmv, &vt->vtPhoto}) (*p)->setActive(false);
    GameObject* intro = makeText(voting, "_VTIntroText", "", TextStyle::Title, {680, 160});
    textOf(intro)->color = theme().palette.primary;
    textOf(intro)->fontSize = 84;
    placeTop(intro, 0, 360);
    vt->vtIntroText = textOf(intro);

    GameObject* result = panel(t, "_CTNResult", 0);
    vt->ctnResult = result;
    placeTop(makeText(result, "Heading", "YOUR BRACKET", TextStyle::Title, {640, 80}), 0, 0);
    GameObject* scroll = makeScrollView(result, "Bracket", {680, 860});
    placeTop(scroll, 0, 90);
    vt->resScroll = scroll->get<ScrollView>();
    vt->resContentContainer = scrollContent(scroll);
    auto* done = makeButton(result, "ShowTheMainMenu()", "Done", [vt] { vt->ShowTheMainMenu(); },
                            ButtonStyle::Ghost, {300, 90});
    placeTop(done, -170, 970);
    auto* chart = makeButton(result, "ClickViewChart()", "See the chart", [vt] { vt->ClickViewChart(); },
                             ButtonStyle::Secondary, {300, 90});
    placeTop(chart, 170, 970);

    vt->prfAround = buildRoundTemplate(templates);
    // The match template hangs on the round template's component, not on the controller, so the
    // round template has to be built first. Whoever copies a round finds the match item through
    // it.
    vt->prfAround->get<VTResultRound>()->prfMatchItem = buildMatchTemplate(templates);
}

// ---- The chart ----

GameObject* buildChartItemTemplate(GameObject* holder) {
    const Palette& p = theme().palette;
    GameObject* item = GameObject::create("_PRFCharItem", holder);
    rectOf(item)->setSize({480, 100});
    auto* c = item->add<VTChartItem>();

    GameObject* music = imageNode(item, "_CTNMusic", p.surface, {480, 100}, 22);
    rectOf(music)->stretch();
    music->get<Image>()->shadowOffset = 4;
    music->get<Image>()->shadowColor = p.shadow;
    c->ctnMusic = music;
    Text* pm = badge(music, "_PosiMusic", 68);
    // The Text's parent is the badge disc. Placed 16 in and 68 wide, it ends at 84, and the song
    // name starts at 100 and runs to 470 of the item's 480.
    rectOf(pm->gameObject().parent())->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({16, 0});
    c->posiMusic = pm;
    GameObject* song = makeText(music, "_TxtSongName", "", TextStyle::Heading, {370, 80}, TextAnchor::MiddleLeft);
    textOf(song)->bestFit = true;
    textOf(song)->fontSize = 34;
    rectOf(song)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({100, 0});
    c->txtSongName = textOf(song);

    GameObject* video = GameObject::create("_CTNVideo", item);
    rectOf(video)->stretch();
    c->ctnVideo = video;
    AutoLoadPhoto* thumb = photoFrame(video, "_MVThumb", {320, 175}, false);
    // The size passed to photoFrame is just a starting point: from here the frame follows the
    // item, whatever size its grid cell gives it. The retry button keeps the width worked out from
    // the original size.
    rectOf(&thumb->gameObject())->stretch();
    c->mvThumb = thumb;
    Text* pv = badge(video, "_PosiMV", 60);
    // The badge sticks out 8 beyond the top left corner. It is a child of the container and not of
    // the photo frame, whose mask would cut that part off.
    rectOf(pv->gameObject().parent())->setAnchor({0, 1}).setPivot({0, 1}).setPosition({-8, 8});
    c->posiMV = pv;
    GameObject* mvName = makeText(video, "_TxtMVName", "", TextStyle::Body, {320, 70});
    textOf(mvName)->bestFit = true;
    textOf(mvName)->bold = true;
    // The name hangs below the item: its top edge is 6 under the item's bottom and it is 70 high,
    // so it needs 76 of free space beneath each row.
    rectOf(mvName)->setAnchor({0.5f, 0}).setPivot({0.5f, 1}).setPosition({0, -6});
    c->txtMVName = textOf(mvName);

    GameObject* photo = GameObject::create("_CTNPhoto", item);
    rectOf(photo)->stretch();
    c->ctnPhoto = photo;
    AutoLoadPhoto* pic = photoFrame(photo, "_PhotoThumb", {180, 270}, true);
    rectOf(&pic->gameObject())->stretch();
    // A tap on a shown photo opens it full-screen; under the failure overlay.
    GameObject* view = GameObject::create("ClickCallViewFull()", &pic->gameObject());
    rectOf(view)->stretch();
    // An invisible image gives the button a surface to be tapped without covering the photo.
    view->add<Image>()->color = {1, 1, 1, 0};
    view->add<Button>();
    // Index 1 puts the tap area above the photo but below the loading text and the retry button.
    // Left as the last child, it would lie over the retry button and take its taps.
    view->setSiblingIndex(1);
    // photoFrame has already made this call, but before the tap area existed; it is repeated so
    // that the new button is included.
    bindPhotoButtons(pic);
    c->photoThumb = pic;
    Text* pp = badge(photo, "_PosiPhoto", 56);
    rectOf(pp->gameObject().parent())->setAnchor({0, 1}).setPivot({0, 1}).setPosition({-8, 8});
    c->posiPhoto = pp;
    return item;
}

void buildChart(GameObject* canvas, VTControl* vt, GameObject* templates) {
    GameObject* chart = panel(canvas, "_CTNChart");
    vt->ctnChart = chart;
    GameObject* title = makeText(chart, "_TxtChartTitle", "", TextStyle::Title, {680, 80});
    textOf(title)->bestFit = true;
    textOf(title)->color = theme().palette.primary;
    placeTop(title, 0, 0);
    vt->txtChartTitle = textOf(title);
    GameObject* scroll = makeScrollView(chart, "Chart", {690, 900});
    placeTop(scroll, 0, 90);
    vt->chartScroll = scroll->get<ScrollView>();
    GameObject* grid = GameObject::create("_ChartContentContainer", scrollContent(scroll));
    rectOf(grid)->setSize({650, 100});
    auto* g = grid->add<GridLayout>();
    // The cell size and column count are not fixed here, since the items range from songs of 480
    // by 100 to photos of 180 by 270 and the right values depend on the kind shown.
    g->fitContent = true;
    g->childAlignment = TextAnchor::UpperCenter;
    g->padding = {0, 0, 10, 100};  // room below the last row for its title
    // The controller gets the grid inside the scroll content, whereas for the bracket it gets the
    // scroll content itself. Chart items must go into this grid to be laid out.
    vt->chartContentContainer = grid;
    placeTop(makeButton(chart, "ShowTheMainMenu()", "Back", [vt] { vt->ShowTheMainMenu(); }, ButtonStyle::Ghost,
                        {300, 90}),
             0, 1010);
    vt->prfCharItem = buildChartItemTemplate(templates);
}

void buildFullPhoto(GameObject* canvas, VTControl* vt) {
    GameObject* dim = overlay(canvas, "_CTNFullPhoto");
    dim->get<Image>()->color = {0.05f, 0.03f, 0.12f, 0.92f};
    vt->ctnFullPhoto = dim;
    // Fully transparent until a photo is put in. The image spans 90 to 1050, which leaves 60 above
    // the two buttons at 1110.
    GameObject* img = makeImage(dim, "fullViewPhoto", Color{1, 1, 1, 0}, {600, 960});
    placeTop(img, 0, 90);
    vt->fullViewPhoto = img->get<Image>();
    placeTop(makeButton(dim, "ClickSaveThePhoto()", "Save photo", [vt] { vt->ClickSaveThePhoto(); },
                        ButtonStyle::Accent, {300, 96}),
             -165, 1110);
    placeTop(makeButton(dim, "CloseTheFullPhoto()", "Close", [vt] { vt->CloseTheFullPhoto(); },
                        ButtonStyle::Ghost, {300, 96}),
             165, 1110);
}

// A notice without a button: the player cannot dismiss it, so the code that shows it must also
// hide it on every way out, failures included.
GameObject* busyOverlay(GameObject* canvas, const std::string& name, const std::string& label) {
    GameObject* dim = overlay(canvas, name);
    GameObject* card = makePanel(dim, "Card", {480, 200});
    GameObject* t = makeText(card, "Text", label, TextStyle::Heading, {440, 120});
    textOf(t)->color = theme().palette.secondary;
    return dim;
}

}  // namespace

void buildVotingScene() {
    GameObject* ctl = GameObject::create("VTControl");
    // The controller is added before any page exists because the builders need its address for
    // their handlers. Its fields are still unfilled at this point, so its constructor cannot use
    // them.
    auto* vt = ctl->add<VTControl>();
    // Two separate sources let the vote sound play without taking over the one used for songs.
    vt->mPlayer = ctl->add<audio::AudioSource>();
    vt->sfxPlayer = ctl->add<audio::AudioSource>();
    vt->soundVoted = Resources::load<audio::Clip>("Sounds/right");

    GameObject* canvas = makeCanvas("Canvas");
    makeBackground(canvas);
    GameObject* title = makeText(canvas, "Title", "OSTREL VOTING", TextStyle::Title, {420, 90});
    textOf(title)->color = theme().palette.primary;
    textOf(title)->wrap = false;
    textOf(title)->bestFit = true;
    placeTop(title, 0, 40);
    // Title and Home button hang directly on the canvas and are not in the controller's page list,
    // so switching pages leaves them in place.
    auto* home = makeButton(canvas, "toHome()", "Home", [] { MyUtils::toHome(); }, ButtonStyle::Ghost, {120, 72});
    rectOf(home)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({20, -48});

    GameObject* templates = GameObject::create("Templates", canvas);
    rectOf(templates)->stretch();
    // Switching off the holder hides the templates while they stay active themselves, so a copy
    // placed under an active parent shows without being switched on.
    templates->setActive(false);

    buildMainMenu(canvas, vt);
    buildTournament(canvas, vt, templates);
    buildChart(canvas, vt, templates);
    // The dialog, the full photo and the busy notices are created after the pages they cover, as
    // later siblings are drawn on top.
    buildPickDialog(canvas, vt);
    buildFullPhoto(canvas, vt);
    GameObject* uploading = busyOverlay(canvas, "_UploadingVotes", "Sending your votes...");
    GameObject* loading = busyOverlay(canvas, "_Loading", "Loading...");
    vt->uploadingVotes = uploading;
    vt->loading = loading;

    // Filled last because it copies the pointers the builders have just stored; an earlier copy
    // would hold unset ones. A new page has to be added here too, or it will stay visible from the
    // start.
    vt->allContainer = {vt->mainMenu, vt->dialogPick, vt->ctnTournament, vt->ctnChart,
                         vt->ctnFullPhoto, uploading, loading};
    // Leaves just the background, title and Home button until the controller shows a page.
    // ctnVoting and ctnResult are not in the list: they vanish with their parent page but remain
    // active themselves.
    for (auto& c : vt->allContainer) c->setActive(false);
}

}  // namespace ostrel::voting
