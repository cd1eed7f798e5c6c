/*
 * Builds the scene in code: the song list, the download dialog, the play screen and the world
 * objects the notes move among. buildFeelTheBeatScene makes FTBControl and FTBPlay first, because
 * the build steps store what they make in the fields of these two, and the buttons call back into
 * them through a Ref that is tested at each press. World and canvas use the same unit, so heights
 * such as the ship's -180 appear in both. What belongs to a download or to play is hidden once it
 * is built, and those two classes show it when it is needed.
 */
#include "games/music/feel_the_beat/ftb_scene.h"

#include <string>

#include "core/save/my_utils.h"
#include "games/music/feel_the_beat/ftb_burst.h"
#include "games/music/feel_the_beat/ftb_catcher.h"
#include "games/music/feel_the_beat/ftb_calibration.h"
#include "games/music/feel_the_beat/ftb_calibration_panel.h"
#include "games/music/feel_the_beat/ftb_citem.h"
#include "games/music/feel_the_beat/ftb_control.h"
#include "games/music/feel_the_beat/ftb_header.h"
#include "games/music/feel_the_beat/ftb_note.h"
#include "games/music/feel_the_beat/ftb_pad.h"
#include "games/music/feel_the_beat/ftb_play.h"
#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"
#include "platform/l10n/l10n.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/fxpool/effect_pool.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {

using ui::rectOf;

// Five styles: the notes' shapes and colours, the bursts and the words.
const std::array<Color, 5> kStyleColours = {
    Color::rgba8(255, 92, 160), Color::rgba8(150, 120, 255), Color::rgba8(255, 206, 70),
    Color::rgba8(60, 220, 180), Color::rgba8(90, 180, 255)};
// Indexed by style together with kStyleColours and the bursts, so a style keeps one index in all
// of them, and a new one needs an entry in each as well as a change of FTBNote::kStyles.
const char* const kStyleSprites[5] = {"Sprites/circle", "Sprites/diamond", "Sprites/square", "Sprites/triangle",
                                      "Sprites/star"};

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }
std::shared_ptr<render::Sprite> solid() {
    // Made at the first call and shared by the lines, lanes and miss line. It is white, so the
    // renderer's colour is the colour seen, and it is stretched to whatever size the renderer is
    // given.
    static std::shared_ptr<render::Sprite> s = render::Sprite::whole(render::Texture::solid(4, 4, {1, 1, 1, 1}), "solid");
    return s;
}

render::SpriteRenderer* addSprite(GameObject* o, std::shared_ptr<render::Sprite> spr, Vec2 size, Color c = {},
                                  int order = 0) {
    auto* r = o->add<render::SpriteRenderer>();
    r->sprite = std::move(spr);
    r->size = size;
    r->color = c;
    r->sortingOrder = order;
    // World sprites take no pointer hits; dragging is the work of the _Pad image on the canvas.
    r->raycastTarget = false;
    return r;
}

GameObject* worldObject(const std::string& name, GameObject* parent, Vec3 pos) {
    GameObject* o = GameObject::create(name, parent);
    // The position is local to the parent; for an object without a parent it is the place in the
    // world.
    o->transform().localPosition = pos;
    return o;
}

// ---- the list ----

// A row, built in place: UI elements made by the theme's builders do not
// survive cloning with their sizes.
GameObject* buildRow(GameObject* parent) {
    const auto& pal = ui::theme().palette;
    GameObject* row = ui::makeImage(parent, "_ItemPrefab", pal.surface, {640, 120}, 26);
    row->get<ui::Image>()->shadowOffset = 5;
    row->get<ui::Image>()->shadowColor = pal.shadow;
    row->add<ui::Button>();
    // The row's parts are stored in this item as they are made, so the code that fills a row in
    // needs no search by name.
    auto* item = row->add<FTBCItem>();

    GameObject* disc = ui::makeImage(row, "Disc", pal.secondary, {84, 84});
    disc->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    disc->get<ui::Image>()->gradient = true;
    disc->get<ui::Image>()->gradientTop = pal.primary;
    rectOf(disc)->setAnchor({0, 0.5f}).setPosition({62, 0});
    GameObject* noteIcon = ui::makeImage(disc, "NoteIcon", sprite("Sprites/note"), {54, 54});
    noteIcon->get<ui::Image>()->raycastTarget = false;

    GameObject* title = ui::makeText(row, "myTitle", "", ui::TextStyle::Body, {340, 80}, ui::TextAnchor::MiddleLeft);
    // With the pivot on the left edge, the title begins at x = 122, clear of the disc, however
    // long the text is.
    rectOf(title)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({122, 0});
    auto* tt = title->get<ui::Text>();
    tt->bold = true;
    tt->color = pal.text;
    tt->bestFit = true;
    tt->minSize = 20;
    // Titles are filled in later, and any tags in them must show as plain characters.
    tt->rich = false;
    item->myTitle = tt;

    // Right side: the price with a coin and a download arrow, or a play button.
    GameObject* price = ui::makeImage(row, "priceTag", pal.accent, {170, 64}, 32);
    rectOf(price)->setAnchor({1, 0.5f}).setPosition({-104, 0});
    price->get<ui::Image>()->raycastTarget = false;
    GameObject* coin = ui::makeImage(price, "Coin", sprite("Sprites/coin"), {40, 40});
    // Along the 170 units of the tag the coin sits at 26, the amount at 84 and the arrow disc at
    // 170 - 26 = 144.
    rectOf(coin)->setAnchor({0, 0.5f}).setPosition({26, 0});
    coin->get<ui::Image>()->raycastTarget = false;
    GameObject* amount = ui::makeText(price, "myPrice", "40", ui::TextStyle::Heading, {72, 50});
    rectOf(amount)->setAnchor({0, 0.5f}).setPosition({84, 0});
    amount->get<ui::Text>()->color = pal.text;
    item->myPrice = amount->get<ui::Text>();
    item->priceTag = price;

    GameObject* down = ui::makeImage(price, "icDown", pal.secondary, {44, 44});
    down->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    rectOf(down)->setAnchor({1, 0.5f}).setPosition({-26, 0});
    GameObject* arrow = ui::makeText(down, "Arrow", "\xE2\x86\x93", ui::TextStyle::Heading, {44, 44});
    arrow->get<ui::Text>()->color = pal.textOnColor;
    // The disc is a child of the tag: hiding priceTag hides it with the coin and the amount, while
    // icDown can also be hidden alone.
    item->icDown = down;

    GameObject* play = ui::makeImage(row, "icPlay", pal.success, {96, 72}, 36);
    // This lies over the same end of the row as the price tag, so showing both would draw one
    // across the other.
    rectOf(play)->setAnchor({1, 0.5f}).setPosition({-70, 0});
    play->get<ui::Image>()->raycastTarget = false;
    GameObject* tri = ui::makeText(play, "PlayMark", "\xE2\x96\xB6", ui::TextStyle::Heading, {72, 60});
    tri->get<ui::Text>()->color = pal.textOnColor;
    item->icPlay = play;

    // The list mixes texts and images, so both types are tried on each object. With their hits
    // off, a press on any of them goes to the Button of the row.
    for (GameObject* o : {title, amount, arrow, tri, down}) {
        if (auto* g = o->get<ui::Text>()) g->raycastTarget = false;
        if (auto* g = o->get<ui::Image>()) g->raycastTarget = false;
    }
    return row;
}

void buildList(GameObject* container, FTBControl* ctrl) {
    GameObject* list = GameObject::create("_Collection", container);
    rectOf(list)->stretch();
    ui::makeBackground(list);

    GameObject* header = buildFtbHeader(list, "ClickHome()", [] { MyUtils::toHome(); }, "Feel the beat",
                                        l10n::translate("FTB_Subtitle"));
    GameObject* coins = buildWallet(header);
    rectOf(coins)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -36});
    ctrl->fManager = coins->get<FlowerManager>();
    // The timing calibration, beside the title.
    Ref<FTBControl> c(ctrl);
    GameObject* sync = ui::makeButton(header, "ClickCalibrate()", "", [c] { if (c) c->ClickCalibrate(); },
                                      ui::ButtonStyle::Ghost, {76, 76});
    rectOf(sync)->setAnchor({1, 1}).setPosition({-66, kFtbTitleY});
    GameObject* icon = ui::makeImage(sync, "SyncIcon", sprite("Sprites/note"), {44, 44});
    icon->get<ui::Image>()->raycastTarget = false;

    GameObject* scroll = ui::makeScrollView(list, "SongList", {680, 1000});
    rectOf(scroll)->setAnchors({0, 0}, {1, 1}).stretch(20, 268, 20, 12);
    // Alpha 0 lets the background of the list show through the scroll view.
    scroll->get<ui::Image>()->color = {1, 1, 1, 0};
    GameObject* content = ui::scrollContent(scroll);
    if (auto* lay = content->get<ui::VerticalLayout>()) {
        // A quarter of the row height of 120 set in buildRow, which gives 30 units between rows;
        // the two numbers must change together.
        lay->spacing = 120 * 0.25f;
        lay->padding = {10, 10, 15, 15};
    }
    ctrl->scroller = content;
    ctrl->collection = list;
    // Only the function is handed over: no row exists until it is called with a parent.
    ctrl->itemBuilder = buildRow;
}

void buildDownloadPanel(GameObject* container, FTBControl* ctrl) {
    const auto& pal = ui::theme().palette;
    GameObject* panel = ui::makePanel(container, "_DownloadDialog", {720, 1280}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(panel, "Card", {600, 560});
    GameObject* head = ui::makeText(card, "Heading", l10n::translate("FTB_Downloading"), ui::TextStyle::Heading, {520, 56});
    rectOf(head)->setAnchor({0.5f, 1}).setPosition({0, -60});
    head->get<ui::Text>()->color = pal.textMuted;
    GameObject* title = ui::makeText(card, "_DLTitle", "", ui::TextStyle::Title, {540, 70});
    rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -124});
    title->get<ui::Text>()->color = pal.text;
    title->get<ui::Text>()->bestFit = true;
    // As in the rows, a song title is shown without reading tags in it.
    title->get<ui::Text>()->rich = false;
    ctrl->dlTitle = title->get<ui::Text>();

    // Index 0 is the notes and index 1 the music. dlBytes and dlBar are filled with the same
    // index, so whatever reports progress has to keep to this order.
    const char* labels[2] = {"Notes", "Music"};
    for (int i = 0; i < 2; ++i) {
        // Measured down from the top of the card: the labels are at -210 and -320, and each track
        // lies 44 lower, at -254 and -364.
        const float y = -210 - i * 110.f;
        GameObject* label = ui::makeText(card, std::string("_DLLabel[") + char('0' + i) + "]", labels[i],
                                         ui::TextStyle::Body, {240, 40}, ui::TextAnchor::MiddleLeft);
        rectOf(label)->setAnchor({0, 1}).setPivot({0, 0.5f}).setPosition({50, y});
        label->get<ui::Text>()->color = pal.text;
        label->get<ui::Text>()->bold = true;
        GameObject* bytes = ui::makeText(card, std::string("_DLBytes[") + char('0' + i) + "]", "waiting",
                                         ui::TextStyle::Caption, {300, 40}, ui::TextAnchor::MiddleRight);
        rectOf(bytes)->setAnchor({1, 1}).setPivot({1, 0.5f}).setPosition({-50, y});
        bytes->get<ui::Text>()->color = pal.textMuted;
        ctrl->dlBytes[i] = bytes->get<ui::Text>();
        GameObject* track = ui::makeImage(card, std::string("_DLTrack[") + char('0' + i) + "]", pal.outline,
                                          {500, 24}, 12);
        rectOf(track)->setAnchor({0.5f, 1}).setPosition({0, y - 44});
        GameObject* bar = ui::makeImage(track, std::string("_DLBar[") + char('0' + i) + "]", pal.primary,
                                        {500, 24}, 12);
        auto* bi = bar->get<ui::Image>();
        // The bar has the full size of its track from the start; progress is shown through
        // fillAmount, where 0 is empty and 1 is full.
        bi->fillMethod = ui::FillMethod::Horizontal;
        bi->fillAmount = 0;
        bi->gradient = true;
        bi->gradientTop = pal.secondary;
        ctrl->dlBar[i] = bi;
    }
    Ref<FTBControl> c(ctrl);
    GameObject* cancel = ui::makeButton(card, "CancelTheDowload()", l10n::translate("Btn_Cancel"), [c] { if (c) c->CancelTheDowload(); },
                                        ui::ButtonStyle::Secondary, {300, 88});
    rectOf(cancel)->setAnchor({0.5f, 0}).setPosition({0, 80});
    ctrl->downloadDialog = panel;
    panel->setActive(false);
}

// ---- play ----

FTBNote* buildNote(GameObject* group, int i) {
    // Parked out of sight until FixOrb places it: the camera sees up to y = 640, and the first
    // note waits at 2000, the next at 2100.
    GameObject* n = worldObject("NOTE", group, {0, 2000.f + i * 100, 0});
    auto* note = n->add<FTBNote>();
    // Each wing is an empty parent with its line as a child. ShowWhenCatch moves the parents and
    // fades the lines, so when ChangeMyStyle sets a wing back to 0 its line is at its own 44 units
    // from the centre again.
    GameObject* left = worldObject("_RLeft", n, {0, 0, 0});
    GameObject* right = worldObject("_RRight", n, {0, 0, 0});
    note->rLeft = left;
    note->rRight = right;
    note->lineLeft = addSprite(worldObject("_LineLeft", left, {-44, 0, 0}), solid(), {40, 6}, {}, 1);
    note->lineRight = addSprite(worldObject("_LineRight", right, {44, 0, 0}), solid(), {40, 6}, {}, 1);
    note->myDecor = addSprite(worldObject("myDecor", n, {0, 0, 0}), sprite("Sprites/ring"), {78, 78}, {}, 2);
    note->myORB = addSprite(worldObject("myORB", n, {0, 0, 0}), sprite(kStyleSprites[0]), {50, 50}, {}, 3);
    // ChangeMyStyle picks shape and colour from these two arrays by one index, so a note that is
    // used again changes its look without loading anything.
    for (int s = 0; s < 5; ++s) {
        note->sprOrb[s] = sprite(kStyleSprites[s]);
        note->clr[s] = kStyleColours[s];
    }
    return note;
}

void buildPlay(GameObject* canvasContainer, FTBControl* ctrl, FTBPlay* play) {
    const auto& pal = ui::theme().palette;

    // The world: camera, lanes, ship, miss line and the notes.
    GameObject* camObj = worldObject("Main Camera", nullptr, {0, 0, -10});
    camObj->setTag("MainCamera");
    auto* cam = camObj->add<render::Camera>();
    // This is half the height of the view: 640 up and 640 down match the 1280 of the full-screen
    // panels.
    cam->orthographicSize = 640;  // one world unit is one canvas unit
    cam->background = Color::rgba8(30, 22, 62);
    play->camera = camObj;

    GameObject* objs = worldObject("_PlayOBJs", nullptr, {0, 0, 0});
    // Lanes, ship, miss line and notes hang under this one object, so a single setActive shows or
    // hides them together.
    play->playOBJs = objs;
    GameObject* glow = worldObject("Glow", objs, {0, -420, 40});
    addSprite(glow, sprite("Sprites/circle"), {900, 500}, Color::rgba8(124, 92, 255, 60), -5);
    // Five lanes 72.5 apart, at -145, -72.5, 0, 72.5 and 145, so the outer two mark mLeft and
    // mRight of FTBPlay. They are only a backdrop: FixOrb may choose any x between the borders. A
    // change of the borders needs a change here.
    for (int k = -2; k <= 2; ++k)
        addSprite(worldObject("Lane", objs, {k * 72.5f, 0, 50}), solid(), {2, 1280}, {1, 1, 1, 0.06f}, -4);
    // The line lies 120 units below the ship; at 160 units per second a note gets there 0.75 s
    // after it passed the ship's height.
    GameObject* missLine = worldObject("_MissLine", objs, {0, -300, 20});
    addSprite(missLine, solid(), {720, 4}, Color::rgba8(255, 90, 95, 120), -1);
    // FTBPlay::start takes its startY from this height, so moving the ship moves the point the
    // notes are timed for. The words and the miss line have heights of their own and would have to
    // follow.
    GameObject* ship = worldObject("_Ship", objs, {0, -180, 30});
    addSprite(worldObject("ShipHalo", ship, {0, 0, 0}), sprite("Sprites/ring"), {110, 110}, {1, 1, 1, 0.35f}, 4);
    // Halo and body are children, so moving the ship object takes both along; orders 4 and 5 draw
    // them over the notes.
    addSprite(worldObject("ShipBody", ship, {0, -14, 0}), sprite("Sprites/ship"), {120, 120}, {}, 5);
    play->ship = ship;
    GameObject* group = worldObject("_NoteGroup", objs, {0, 0, 0});
    // Scrolling moves this parent only; the notes keep the local positions that FixOrb gave them.
    play->noteGroup = group;
    // The pool size limits how many notes can be on their way at once. A song with more timings
    // than that depends on notes coming back through ReUseAnOrb.
    for (int i = 0; i < kFeelTheBeatPoolSize; ++i) play->notePool.push_back(buildNote(group, i));

    // The catch bursts, one per style, from the effect pool.
    std::vector<Ref<GameObject>> fx;
    for (int s = 0; s < 5; ++s) {
        // Without a parent a burst does not scroll away with the notes.
        GameObject* b = worldObject("cFX[" + std::to_string(s) + "]", nullptr, {0, 0, -1});
        // Order 6 puts the burst over the ship, whose body has 5.
        addSprite(b, sprite("Sprites/ring"), {90, 90}, kStyleColours[s], 6);
        b->add<FTBBurst>();
        b->setActive(false);
        fxpool::EffectPool::add(b, 0.45f);
        fx.push_back(b);
    }

    // The screen over the world.
    GameObject* ui = GameObject::create("_PlayUI", canvasContainer);
    rectOf(ui)->stretch();
    play->playUI = ui;
    GameObject* loading = ui::makeText(ui, "_Loading", l10n::translate("FTB_Loading"), ui::TextStyle::Heading, {600, 60});
    loading->get<ui::Text>()->color = pal.textOnColor;
    play->loading = loading;

    // The image is there to be touched and not to be seen: alpha 0 hides it, while it still covers
    // the whole screen for dragging.
    GameObject* pad = ui::makeImage(ui, "_Pad", Color{0, 0, 0, 0}, {720, 1280});
    rectOf(pad)->stretch();
    auto* fp = pad->add<FTBPad>();
    fp->SHIPtransform = ship;
    fp->pControl = play;
    play->pad = fp;

    GameObject* gui = GameObject::create("_TheGUI", ui);
    rectOf(gui)->stretch();
    play->theGUI = gui;
    // Opaque, so falling notes pass under the timer and the score.
    GameObject* bar = ui::makeImage(gui, "TopBar", Color::rgba8(20, 14, 44), {720, 130});
    rectOf(bar)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setPosition({0, 0});
    // The anchors already span the width of the parent, so the extra width is set to 0 and only
    // the height of 130 is a real size.
    rectOf(bar)->sizeDelta = {0, 130};
    // The bar itself takes no hits, so it cannot hold back a drag meant for the pad; the quit
    // button on it has its own.
    bar->get<ui::Image>()->raycastTarget = false;
    GameObject* timer = ui::makeText(bar, "_CountdownTimer", "0:00", ui::TextStyle::Title, {220, 70});
    rectOf(timer)->setPosition({0, -6});
    timer->get<ui::Text>()->color = pal.textOnColor;
    play->countdownTimer = timer->get<ui::Text>();
    GameObject* score = ui::makeText(bar, "_ScoreText", "0", ui::TextStyle::Heading, {200, 60},
                                     ui::TextAnchor::MiddleRight);
    rectOf(score)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-36, -6});
    score->get<ui::Text>()->color = pal.accent;
    play->scoreText = score->get<ui::Text>();
    // The buttons of the bar, the result card and the log panel all capture this Ref.
    Ref<FTBPlay> p(play);
    GameObject* quit = ui::makeButton(bar, "ClickQuit()", "\xE2\x9C\x95", [p] { if (p) p->ClickQuit(); },
                                      ui::ButtonStyle::Ghost, {84, 84});
    rectOf(quit)->setAnchor({0, 0.5f}).setPosition({66, -6});

    // The quality words fly out at the ship's height.
    GameObject* words = GameObject::create("_QualityLayer", gui);
    // The ship's y of -180 plus 92 gives -88, which is above the halo: that one reaches 55 units
    // up, to -125. It holds only while the ship stays at -180.
    rectOf(words)->setSize({720, 60}).setPosition({0, -180 + 92});
    std::vector<Ref<ui::Text>> texts;
    for (int i = 0; i < 4; ++i) {
        GameObject* w = ui::makeText(words, "txtQuality[" + std::to_string(i) + "]", "", ui::TextStyle::Heading,
                                     {220, 56});
        w->get<ui::Text>()->bold = true;
        w->setActive(false);
        texts.push_back(w->get<ui::Text>());
    }

    GameObject* intro = GameObject::create("_Instruction", ui);
    rectOf(intro)->stretch();
    // PrepareTheSong shows this at each attempt, and ItsTimeToStartPlay hides it at the first
    // drag.
    play->instruction = intro;
    GameObject* hint = ui::makePanel(intro, "Hint", {560, 150}, ui::PanelStyle::Card);
    rectOf(hint)->setPosition({0, -420});
    // The first drag may well begin on the hint, and it has to reach the pad, or the song would
    // not start.
    hint->get<ui::Image>()->raycastTarget = false;
    GameObject* ht = ui::makeText(hint, "HintText", l10n::translate("FTB_Hint"),
                                  ui::TextStyle::Body, {520, 110});
    ht->get<ui::Text>()->color = pal.text;
    GameObject* arrows = ui::makeText(intro, "HintArrows", "\xE2\x86\x90    \xE2\x86\x92", ui::TextStyle::Title,
                                      {400, 80});
    arrows->get<ui::Text>()->color = {1, 1, 1, 0.8f};
    rectOf(arrows)->setPosition({0, -280});

    // The result.
    GameObject* over = ui::makePanel(ui, "_Over", {720, 1280}, ui::PanelStyle::Overlay);
    play->over = over;
    GameObject* card = ui::makePanel(over, "Card", {600, 560});
    GameObject* logBtn = ui::makeButton(card, "ClickCallShowLog()", l10n::translate("FTB_SongOver"), [p] { if (p) p->ClickCallShowLog(); },
                                        ui::ButtonStyle::Ghost, {400, 80});
    rectOf(logBtn)->setAnchor({0.5f, 1}).setPosition({0, -70});
    logBtn->find("Text")->get<ui::Text>()->color = pal.textMuted;
    // The heading of the card is also the button that opens the log at the fifth press; with a
    // clear image and no shadow it looks like plain text.
    logBtn->get<ui::Image>()->color = {1, 1, 1, 0};
    logBtn->get<ui::Image>()->shadowOffset = 0;
    GameObject* cs = ui::makeText(card, "cScore", "", ui::TextStyle::Title, {540, 80});
    rectOf(cs)->setAnchor({0.5f, 1}).setPosition({0, -180});
    cs->get<ui::Text>()->color = pal.primaryDark;
    cs->get<ui::Text>()->bestFit = true;
    play->cScore = cs->get<ui::Text>();
    GameObject* bs = ui::makeText(card, "bScore", "", ui::TextStyle::Heading, {540, 60});
    rectOf(bs)->setAnchor({0.5f, 1}).setPosition({0, -260});
    bs->get<ui::Text>()->color = pal.text;
    play->bScore = bs->get<ui::Text>();
    // Replay deals the loaded song again, while the button under it goes through the same
    // ClickQuit as the cross in the bar.
    GameObject* replay = ui::makeButton(card, "ClickReplayGame()", l10n::translate("FTB_PlayAgain"), [p] { if (p) p->ClickReplayGame(); },
                                        ui::ButtonStyle::Primary, {440, 96});
    rectOf(replay)->setAnchor({0.5f, 0}).setPosition({0, 190});
    GameObject* back = ui::makeButton(card, "ClickQuit()", l10n::translate("FTB_SongList"), [p] { if (p) p->ClickQuit(); },
                                      ui::ButtonStyle::Secondary, {440, 88});
    rectOf(back)->setAnchor({0.5f, 0}).setPosition({0, 80});

    GameObject* logPanel = ui::makePanel(ui, "_TLog", {660, 1100});
    play->tLog = logPanel;
    GameObject* lt = ui::makeText(logPanel, "_LogText", "", ui::TextStyle::Caption, {600, 940},
                                  ui::TextAnchor::UpperLeft);
    rectOf(lt)->setPosition({0, 50});
    // The log holds file paths and other raw text, which must appear as written.
    lt->get<ui::Text>()->rich = false;
    lt->get<ui::Text>()->color = pal.text;
    lt->get<ui::Text>()->fontSize = 18;
    play->logLabel = lt->get<ui::Text>();
    GameObject* close = ui::makeButton(logPanel, "ClickCloseLog()", l10n::translate("Btn_Close"), [p] { if (p) p->ClickCloseLog(); },
                                       ui::ButtonStyle::Secondary, {300, 80});
    rectOf(close)->setAnchor({0.5f, 0}).setPosition({0, 60});

    // The two catchers.
    auto* shipCatcher = ship->add<FTBCatcher>();
    // The ship and the miss line use the same class, and this flag tells them apart.
    shipCatcher->imTheShip = true;
    shipCatcher->pControl = play;
    // Bursts and words go to the ship's catcher alone; the one on the miss line is left without
    // them.
    shipCatcher->cFX = fx;
    shipCatcher->txtQuality = texts;
    shipCatcher->qCOLOR = kStyleColours;
    // As half sizes these make a box of 80 by 40 units; at 160 units per second a note's centre
    // crosses the 40 in 0.25 s.
    shipCatcher->areaHalfSize = {40, 20};
    play->shipCatcher = shipCatcher;
    auto* missCatcher = missLine->add<FTBCatcher>();
    missCatcher->imTheShip = false;
    missCatcher->pControl = play;
    // The notes stay within 145 units of the middle, so a half width of 2000 leaves only the
    // height to decide.
    missCatcher->areaHalfSize = {2000, 2};
    play->missCatcher = missCatcher;

    // The way back to the list: FTBPlay reports an unreadable song and a quit through this.
    play->cControl = ctrl;
    // Hidden only after everything is wired. LetsPlayThisSong brings back the play screen with the
    // loading text, PrepareTheSong the bar and the hint; the result waits for MakeGameOver and the
    // log for its button. The pad needs no entry, being a child of the play screen.
    for (GameObject* o : {ui, gui, intro, over, logPanel, loading}) o->setActive(false);
    // The world is no child of the canvas, so hiding the play screen does not hide it.
    objs->setActive(false);
}

}  // namespace

void buildFeelTheBeatScene() {
    GameObject* controlObj = GameObject::create("FTBControl");
    auto* ctrl = controlObj->add<FTBControl>();
    GameObject* playObj = GameObject::create("FTBPlay");
    auto* play = playObj->add<FTBPlay>();
    // The source sits on the same object as FTBPlay, which sets its clip in the preload and starts
    // and stops it.
    play->audio = playObj->add<audio::AudioSource>();
    // The two point at each other: control gets play here, and play gets control near the end of
    // buildPlay.
    ctrl->pManager = play;

    GameObject* canvas = ui::makeCanvas("Canvas");
    GameObject* all = GameObject::create("_AllContainer", canvas);
    rectOf(all)->stretch();
    ctrl->allContainer = all;
    buildList(all, ctrl);
    buildDownloadPanel(all, ctrl);
    buildPlay(all, ctrl, play);
    ctrl->calibration = buildCalibrationPanel(all, ctrl);
}

}  // namespace ostrel
