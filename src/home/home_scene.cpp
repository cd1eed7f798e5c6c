/*
 * Assembles the whole home scene in code: one HomeControl, its audio sources, and a canvas with
 * every panel built up front. Each builder creates its objects, binds the buttons to HomeControl
 * or quiz methods, and stores what must later be shown, hidden or rewritten in HomeControl's
 * fields. Those fields are the link between layout and behaviour, so a panel that is not stored
 * there cannot be switched. At the end all panels are hidden, and HomeControl's start-up picks the
 * first one to show.
 */
#include "home/home_scene.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "home/catalogue.h"
#include "home/daily/daily_dialog.h"
#include "home/home_control.h"
#include "home/home_item.h"
#include "home/localized_text.h"
#include "home/promo/banner.h"
#include "home/quiz_content.h"
#include "home/service_templates.h"
#include "home/unlock_game.h"
#include "platform/audio/audio.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"

namespace ostrel::home {
namespace {

using ui::ButtonStyle;
using ui::TextStyle;

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }

// Places an element by its centre, measured from the parent's top centre (y down).
void at(GameObject* o, float x, float yDown) { ui::rectOf(o)->setAnchor({0.5f, 1}).setPosition({x, -yDown}); }

// Gives a container that fills its parent, so children placed with at() measure from the top
// centre of the screen.
GameObject* screen(GameObject* parent, const std::string& name) {
    GameObject* o = GameObject::create(name, parent);
    ui::rectOf(o)->stretch();
    return o;
}

// The text is created empty and bound to a term, so its words come from the current language and
// can be refreshed when that changes.
GameObject* label(GameObject* parent, const std::string& name, const std::string& term, TextStyle style,
                  Vec2 size = {600, 0}) {
    GameObject* o = ui::makeText(parent, name, "", style, size);
    localize(o, term);
    return o;
}

// An empty term leaves the face blank and unbound, for callers that fill it themselves.
GameObject* button(GameObject* parent, const std::string& name, const std::string& term, std::function<void()> fn,
                   ButtonStyle style = ButtonStyle::Primary, Vec2 size = {0, 0}) {
    GameObject* o = ui::makeButton(parent, name, "", std::move(fn), style, size);
    if (!term.empty()) localize(o, term);
    return o;
}

// These three tables share one index, the category number 0 to 3 that is also passed to
// pickAGroup(), so their entries must stay in the same order.
const Color kCategoryColor[4] = {Color::rgba8(255, 79, 139), Color::rgba8(124, 92, 255), Color::rgba8(46, 182, 200),
                                 Color::rgba8(255, 150, 60)};
const Color kCategoryLip[4] = {Color::rgba8(214, 52, 110), Color::rgba8(93, 66, 214), Color::rgba8(30, 140, 160),
                               Color::rgba8(222, 112, 30)};
// Each entry is a game number whose icon stands for the category; 17 loads "Icons/game17".
const int kCategoryIcon[4] = {17, 18, 20, 1};

// --- The language picker -------------------------------------------------

void buildLanguagePicker(GameObject* canvas, HomeControl* hc) {
    GameObject* pick = screen(canvas, "_LangCTN");
    GameObject* logo = ui::makeText(pick, "Logo", "Ostrel", TextStyle::Title, {600, 90});
    logo->get<ui::Text>()->fontSize = 84;
    logo->get<ui::Text>()->color = ui::theme().palette.primary;
    at(logo, 0, 170);
    GameObject* card = ui::makePanel(pick, "Card", {600, 860});
    at(card, 0, 700);
    GameObject* title = ui::makeText(card, "Title", "", TextStyle::Heading, {540, 0});
    localize(title, "Lang_Choose");
    at(title, 0, 70);
    // Button i passes i to ChooseALang(), which saves it as the player's choice. Reordering
    // langList would therefore change the meaning of choices already saved; a new language belongs
    // at the end.
    const auto& codes = hc->langList;
    for (int i = 0; i < int(codes.size()); ++i) {
        GameObject* b = button(card, "ChooseALang(" + std::to_string(i) + ")", "Lang_" + codes[i],
                               [hc, i] { hc->ChooseALang(i); }, i % 2 ? ButtonStyle::Secondary : ButtonStyle::Primary,
                               {480, 96});
        // Rows are 118 apart for buttons 96 high, a gap of 22. Six languages put the last centre
        // at 170 + 5 * 118 = 760, inside the card's 860; a seventh would be centred at 878 and
        // fall outside.
        at(b, 0, 170 + i * 118);
    }
    hc->langCTN = pick;
}

// --- The consent dialog --------------------------------------------------

void buildConsent(GameObject* canvas, HomeControl* hc) {
    GameObject* dlg = ui::makePanel(canvas, "_GDPRDialog", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(dlg, "Card", {620, 780});
    at(card, 0, 640);
    GameObject* shield = ui::makeImage(card, "Icon", sprite("Sprites/heart"), {110, 110});
    at(shield, 0, 96);
    GameObject* title = label(card, "Title", "Consent_Title", TextStyle::Title, {560, 0});
    at(title, 0, 200);
    GameObject* text = label(card, "Text", "Consent_Text", TextStyle::Body, {540, 340});
    // Translations differ in length, so the text is fitted to its fixed 540 by 340 box instead of
    // running into the button below.
    text->get<ui::Text>()->bestFit = true;
    text->get<ui::Text>()->color = ui::theme().palette.textMuted;
    at(text, 0, 430);
    GameObject* ok = button(card, "ClickAcceptGDPR()", "Consent_Accept", [hc] { hc->ClickAcceptGDPR(); },
                            ButtonStyle::Success, {440, 100});
    at(ok, 0, 680);
    hc->gdprDialog = dlg;
}

// --- The main screen -----------------------------------------------------

void buildHeader(GameObject* main, HomeControl* hc) {
    const auto& t = ui::theme();
    GameObject* lang = ui::makeButton(main, "ShowLangPick()", "EN", [hc] { hc->ShowLangPick(); }, ButtonStyle::Ghost,
                                      {116, 72});
    ui::rectOf(lang)->setAnchor({0, 1}).setPosition({82, -70});
    // The label is renamed first and then looked up under the new name; after this line a search
    // for "Text" no longer finds it. The "EN" it starts with is overwritten as soon as the
    // language check is done.
    lang->find("Text")->setName("theCurrentLangDisplay");
    hc->theCurrentLangDisplay = lang->find("theCurrentLangDisplay")->get<ui::Text>();

    GameObject* lb = ui::makeButton(main, "ClickShowLeaderboard()", "", [hc] { hc->ClickShowLeaderboard(); },
                                    ButtonStyle::Ghost, {88, 72});
    ui::rectOf(lb)->setAnchor({1, 1}).setPosition({-66, -70});
    GameObject* lbIcon = ui::makeImage(lb, "Icon", sprite("Sprites/star"), {48, 48});
    // An icon lying on a button must not catch the touch itself, or the tap would miss the button
    // below it. The same holds for the other decorations in this scene that switch this off.
    lbIcon->get<ui::Image>()->raycastTarget = false;
    lbIcon->get<ui::Image>()->color = t.palette.accentDark;

    GameObject* dm = ui::makeButton(main, "ClickOpenDailyMission()", "", [hc] { hc->ClickOpenDailyMission(); },
                                    ButtonStyle::Ghost, {88, 72});
    // The centres of the two right-hand buttons are 100 apart and each is 88 wide, which leaves 12
    // between them.
    ui::rectOf(dm)->setAnchor({1, 1}).setPosition({-166, -70});
    GameObject* dmIcon = ui::makeImage(dm, "Icon", sprite("Sprites/heart"), {48, 48});
    dmIcon->get<ui::Image>()->raycastTarget = false;
    // The count of open missions; the daily-mission dialog keeps it.
    GameObject* badge = ui::makeImage(dm, "hIndi", t.palette.danger, {36, 36});
    badge->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    badge->get<ui::Image>()->raycastTarget = false;
    ui::rectOf(badge)->setAnchor({1, 1}).setPosition({-4, -4});
    GameObject* remain = ui::makeText(badge, "hRemain", "0", TextStyle::Caption, {36, 36});
    remain->get<ui::Text>()->color = t.palette.textOnColor;
    remain->get<ui::Text>()->bold = true;
    // Starts hidden so that the placeholder "0" is not shown before the count is known.
    badge->setActive(false);

    GameObject* logo = ui::makeText(main, "Logo", "Ostrel", TextStyle::Title, {400, 90});
    logo->get<ui::Text>()->fontSize = 76;
    logo->get<ui::Text>()->color = t.palette.primary;
    at(logo, 0, 150);
    GameObject* sub = label(main, "Subtitle", "Home_Subtitle", TextStyle::Body, {600, 0});
    sub->get<ui::Text>()->color = t.palette.textMuted;
    at(sub, 0, 214);
}

void buildHero(GameObject* main) {
    const auto& t = ui::theme();
    GameObject* hero = ui::makePanel(main, "Hero", {648, 180});
    auto* img = hero->get<ui::Image>();
    img->color = t.palette.secondary;
    img->shadowColor = t.palette.secondaryDark;
    img->raycastTarget = false;
    at(hero, 0, 350);
    for (int i = 0; i < tempSave::kMemberCount; ++i) {
        GameObject* ring = ui::makeImage(hero, "Frame" + std::to_string(i), t.palette.surface, {84, 84}, 16);
        ring->get<ui::Image>()->raycastTarget = false;
        // Index 3 is the middle of the row, so seven frames run from -264 to 264. A step of 88
        // leaves 4 between the 84-wide frames. Another member count would need a different middle
        // index to stay centred.
        ui::rectOf(ring)->setAnchor({0.5f, 0.5f}).setPosition({(i - 3) * 88.f, 22});
        GameObject* face = ui::makeImage(ring, "Member" + std::to_string(i), sprite("Members/m" + std::to_string(i)),
                                         {74, 74});
        face->get<ui::Image>()->raycastTarget = false;
    }
    GameObject* line = label(hero, "Tagline", "Home_Hero", TextStyle::Body, {600, 0});
    line->get<ui::Text>()->color = t.palette.textOnColor;
    line->get<ui::Text>()->bold = true;
    ui::rectOf(line)->setAnchor({0.5f, 0}).setPosition({0, 34});
}

// Builds two kinds of tile: numbers 0 to 3 get the category layout with icon and count badge, and
// anything higher the wide layout in the theme's secondary colour. gameCount matters for the first
// kind alone.
GameObject* categoryTile(GameObject* parent, HomeControl* hc, int c, Vec2 size, int gameCount) {
    const auto& t = ui::theme();
    GameObject* tile = ui::makeButton(parent, "pickAGroup(" + std::to_string(c) + ")", "", [hc, c] { hc->pickAGroup(c); },
                                      ButtonStyle::Primary, size);
    auto* img = tile->get<ui::Image>();
    // The test on c also guards the tables, which have four entries, from the wide tile's number
    // 4.
    img->color = c < 4 ? kCategoryColor[c] : t.palette.secondary;
    img->shadowColor = c < 4 ? kCategoryLip[c] : t.palette.secondaryDark;
    img->cornerRadius = t.cornerRadius;
    GameObject* caption = tile->find("Text");
    auto* ct = caption->get<ui::Text>();
    ct->fontSize = 40;
    ct->alignment = ui::TextAnchor::UpperLeft;
    localize(tile, categoryTerm(c));
    // Created without a size because its area depends on the layout; both branches below stretch
    // it within the tile.
    GameObject* sub = ui::makeText(tile, "Sub", "", TextStyle::Body, {0, 0}, ui::TextAnchor::LowerLeft);
    sub->get<ui::Text>()->color = {1, 1, 1, 0.9f};
    sub->get<ui::Text>()->raycastTarget = false;
    if (c < 4) {
        // The title takes the top line; below it the blurb on the left and
        // the icon with its count badge on the right, clear of the title.
        Vec2 sz = ui::rectOf(tile)->size();
        // The bottom inset is derived from the tile's height so the title always ends 62 below the
        // top. For a tile 176 high it is 114, which leaves the title a strip of 176 - 14 - 114 =
        // 48.
        ui::rectOf(caption)->stretch(24, 14, 24, sz.y - 62);
        ct->minSize = 24;
        // The right inset of 114 keeps the blurb off the icon, which is 80 wide, centred 60 from
        // the edge, and so reaches 100 inwards. The top inset of 70 starts it 8 below the title.
        ui::rectOf(sub)->stretch(24, 70, 114, 14);
        sub->get<ui::Text>()->fontSize = 24;
        sub->get<ui::Text>()->minSize = 16;
        // The blurb's term is the title's term with "_Sub" added, so a new category needs both
        // entries in the translations.
        localize(sub, std::string(categoryTerm(c)) + "_Sub");
        GameObject* icon = ui::makeImage(tile, "Icon", sprite("Icons/game" + std::to_string(kCategoryIcon[c])), {80, 80});
        icon->get<ui::Image>()->raycastTarget = false;
        ui::rectOf(icon)->setAnchor({1, 0}).setPosition({-60, 56});
        // How many games the screen holds, on the icon's corner.
        GameObject* count = ui::makeImage(tile, "Count", t.palette.surface, {42, 42});
        count->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
        count->get<ui::Image>()->raycastTarget = false;
        ui::rectOf(count)->setAnchor({1, 0}).setPosition({-24, 92});
        GameObject* n = ui::makeText(count, "Number", std::to_string(gameCount), TextStyle::Caption, {42, 42});
        n->get<ui::Text>()->color = img->shadowColor;
        n->get<ui::Text>()->bold = true;
    } else {
        // The planet is 84 wide and centred at 76, so it ends at 118; the left inset of 150 keeps
        // both lines of text clear of it.
        ui::rectOf(caption)->stretch(150, 12, 24, 60);
        ui::rectOf(sub)->stretch(150, 62, 24, 14);
        localize(sub, "Category_Vibe_Sub");
        GameObject* icon = ui::makeImage(tile, "Icon", sprite("Sprites/planet"), {84, 84});
        icon->get<ui::Image>()->raycastTarget = false;
        ui::rectOf(icon)->setAnchor({0, 0.5f}).setPosition({76, 0});
    }
    return tile;
}

// While the catalogue is locked a tile is veiled and carries a padlock.
void lockMark(GameObject* tile, HomeControl* hc) {
    const auto& t = ui::theme();
    GameObject* veil = ui::makeImage(tile, "LockMark", Color{0.12f, 0.08f, 0.26f, 0.5f}, {0, 0}, t.cornerRadius);
    ui::rectOf(veil)->stretch();
    // The veil lets touches through to the tile, so a locked tile still reacts: pickAGroup()
    // answers with the locked dialog.
    veil->get<ui::Image>()->raycastTarget = false;
    GameObject* lock = GameObject::create("Padlock", veil);
    // Same corner, offset and size as the icon on a category tile, so the padlock sits exactly
    // over it.
    ui::rectOf(lock)->setAnchor({1, 0}).setPosition({-60, 56}).setSize({80, 80});
    GameObject* shackle = ui::makeImage(lock, "Shackle", sprite("Sprites/ring"), {46, 46});
    ui::rectOf(shackle)->setPosition({0, 14});
    GameObject* body = ui::makeImage(lock, "Body", t.palette.surface, {60, 44}, 10);
    ui::rectOf(body)->setPosition({0, -14});
    GameObject* hole = ui::makeImage(body, "Keyhole", t.palette.secondaryDark, {10, 18}, 5);
    for (GameObject* part : {shackle, body, hole}) part->get<ui::Image>()->raycastTarget = false;
    // Storing the veil is enough, because the padlock is its child and is shown or hidden with it.
    hc->lockMarks.push_back(veil);
}

void buildQuizEntry(GameObject* main, HomeControl* hc) {
    const auto& t = ui::theme();
    GameObject* entry = ui::makePanel(main, "_UnlockGame", {648, 262});
    // The quiz entry shares its place with the footer: it covers 1005 to 1267 and the footer 1022
    // to 1222. They do not collide because CheckTheDisplayForLock() shows one or the other.
    at(entry, 0, 1136);
    GameObject* lock = ui::makeImage(entry, "Icon", sprite("Sprites/diamond"), {72, 72});
    lock->get<ui::Image>()->color = t.palette.secondary;
    ui::rectOf(lock)->setAnchor({0, 1}).setPosition({68, -62});
    GameObject* title = label(entry, "Title", "Unlock_Title", TextStyle::Heading, {500, 0});
    title->get<ui::Text>()->alignment = ui::TextAnchor::MiddleLeft;
    // With the pivot on the left edge, 124 is where the text begins, whatever its width. The icon
    // ends at 68 + 36 = 104, so 20 remains between them.
    ui::rectOf(title)->setAnchor({0, 1}).setPivot({0, 0.5f}).setPosition({124, -48});
    GameObject* intro = label(entry, "Intro", "Unlock_Intro", TextStyle::Body, {500, 76});
    intro->get<ui::Text>()->alignment = ui::TextAnchor::UpperLeft;
    intro->get<ui::Text>()->color = t.palette.textMuted;
    intro->get<ui::Text>()->fontSize = 26;
    // The pivot is the top-left corner here, so the box hangs down from 80 below the card's top
    // and lines up with the title's left edge.
    ui::rectOf(intro)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({124, -80});
    GameObject* go = button(entry, "ClickPlayUnlockGame()", "Unlock_Start", [hc] { hc->ClickPlayUnlockGame(); },
                            ButtonStyle::Accent, {400, 80});
    ui::rectOf(go)->setAnchor({0.5f, 0}).setPosition({0, 62});
    hc->unlockGame = entry;
}

void buildFooter(GameObject* main, HomeControl* hc) {
    const auto& t = ui::theme();
    GameObject* footer = ui::makePanel(main, "_HFooter", {648, 200}, ui::PanelStyle::Tinted);
    footer->get<ui::Image>()->raycastTarget = false;
    at(footer, 0, 1122);
    GameObject* heart = ui::makeImage(footer, "Note", sprite("Sprites/note"), {64, 64});
    heart->get<ui::Image>()->color = t.palette.primary;
    ui::rectOf(heart)->setAnchor({0.5f, 1}).setPosition({0, -52});
    GameObject* thanks = label(footer, "Thanks", "Home_Footer", TextStyle::Body, {620, 0});
    thanks->get<ui::Text>()->color = t.palette.textMuted;
    ui::rectOf(thanks)->setAnchor({0.5f, 1}).setPosition({0, -118});
    GameObject* version = ui::makeText(footer, "Version", "v" + std::to_string(tempSave::currentAppVersion),
                                       TextStyle::Caption, {600, 0});
    ui::rectOf(version)->setAnchor({0.5f, 1}).setPosition({0, -160});
    // Kept in a field because the footer is shown only when the catalogue is unlocked.
    hc->hFooter = footer;
}

void buildMain(GameObject* canvas, HomeControl* hc) {
    GameObject* main = screen(canvas, "_CTNMain");
    buildHeader(main, hc);
    buildHero(main);
    for (int c = 0; c < 4; ++c) {
        // The badge counts what the category screen will list, so the scene links of Online and
        // Multi are added to their playable games.
        int count = int(playableGames(Category(c)).size());
        if (c == Online) count += int(onlineScenes().size());
        if (c == Multi) count += int(multiScenes().size());
        GameObject* tile = categoryTile(main, hc, c, {316, 176}, count);
        // c % 2 picks the column and c / 2 the row: tile 3 lands at x 166, y 756. Two 316-wide
        // tiles with 16 between them make 648, the width of the other blocks on this screen.
        at(tile, c % 2 ? 166.f : -166.f, 560 + (c / 2) * 196.f);
        // Added once the tile is complete, so the veil lies over its icon and text.
        lockMark(tile, hc);
    }
    // The wide tile leads straight to a scene instead of a panel, so it has no games to count and
    // passes 0.
    GameObject* vibe = categoryTile(main, hc, HomeControl::kVibeGroup, {648, 120}, 0);
    at(vibe, 0, 928);
    lockMark(vibe, hc);
    buildQuizEntry(main, hc);
    buildFooter(main, hc);
    // The banner covers the footer while it shows an item.
    at(buildBanner(main), 0, 1122);
    hc->ctnMain = main;
}

// --- The category screens and their cards --------------------------------

GameObject* gameCard(GameObject* grid, HomeControl* hc, int n) {
    const auto& t = ui::theme();
    GameObject* card = ui::makePanel(grid, "pickAGame(" + std::to_string(n) + ")", {206, 300});
    // CheckTheDisplayForLock() dims the card through this group; it would add one if it were
    // missing.
    card->add<ui::CanvasGroup>();
    auto* item = card->add<HomeItem>();
    item->hControl = hc;
    // The whole card is the button, and its callback and the item it points to live on the same
    // object. The tap goes through the item because SetMeUp() is what gives it the game number.
    card->add<ui::Button>()->onClick = [item] { item->TapOnMe(); };

    // No sprite yet: SetMeUp() puts in the one stored in gIcon when the catalogue is unlocked.
    GameObject* icon = ui::makeImage(card, "myIcon", std::shared_ptr<render::Sprite>(), {170, 170});
    icon->get<ui::Image>()->color = t.palette.surfaceAlt;
    icon->get<ui::Image>()->raycastTarget = false;
    at(icon, 0, 104);
    item->myIcon = icon->get<ui::Image>();

    // n indexes the name list here and the item and icon arrays below without a test, so
    // playableGames() must yield numbers from 0 up to, but not including, kGameCount.
    GameObject* title = ui::makeText(card, "Title" + std::to_string(n), tempSave::listGameNames[n], TextStyle::Body,
                                     {188, 64});
    auto* tt = title->get<ui::Text>();
    tt->fontSize = 25;
    tt->bold = true;
    tt->bestFit = true;
    tt->minSize = 18;
    // Game names are shown as plain text, so a character in one is not read as markup.
    tt->rich = false;
    at(title, 0, 222);

    for (int s = 0; s < 3; ++s) {
        GameObject* star = ui::makeImage(card, "myStars[" + std::to_string(s) + "]", sprite("Sprites/star"), {38, 38});
        star->get<ui::Image>()->color = item->cForStar[1];
        star->get<ui::Image>()->raycastTarget = false;
        // The stars stand at -42, 0 and 42, leaving 4 between their 38-wide images. They start in
        // the unearned colour and are repainted by SetMeUp().
        at(star, (s - 1) * 42.f, 276);
        item->myStars.push_back(star->get<ui::Image>());
    }

    // A game without levels gets no pill; its stgProgress stays empty and SetMeUp() then skips the
    // percentage.
    if (MyUtils::levelGame(n)) {
        GameObject* pill = ui::makeImage(card, "Progress", t.palette.secondary, {86, 40}, 20);
        pill->get<ui::Image>()->raycastTarget = false;
        at(pill, 52, 34);
        GameObject* pct = ui::makeText(pill, "stgProgress", "0%", TextStyle::Caption, {86, 40});
        pct->get<ui::Text>()->color = t.palette.textOnColor;
        pct->get<ui::Text>()->bold = true;
        item->stgProgress = pct->get<ui::Text>();
    }

    // Card and title are added together because the lock check matches the two lists by position.
    // The item and icon arrays go by game number instead, so a second card for the same game would
    // replace the first there.
    hc->cdGame.push_back(card);
    hc->gNamesTxt.push_back(title);
    hc->gItems[n] = item;
    hc->gIcon[n] = sprite("Icons/game" + std::to_string(n));
    return card;
}

GameObject* sceneLinkButton(GameObject* parent, HomeControl* hc, const SceneLink& link) {
    const auto& t = ui::theme();
    // The callback captures its own copy of the scene name, so it does not depend on the link
    // outliving this call.
    GameObject* b = ui::makeButton(parent, "ClickGoToAScence(" + link.scene + ")", "",
                                   [hc, s = link.scene] { hc->ClickGoToAScence(s); }, ButtonStyle::Secondary,
                                   {648, 112});
    // The name takes the upper part of the 112-high button, from 14 to 62, and the subtitle the
    // part from 58 to 100. Both start at 130, clear of the icon, which ends at 66 + 36 = 102.
    ui::rectOf(b->find("Text"))->stretch(130, 14, 24, 50);
    b->find("Text")->get<ui::Text>()->alignment = ui::TextAnchor::MiddleLeft;
    localize(b, link.term);
    GameObject* sub = label(b, "Sub", link.subTerm, TextStyle::Caption, {0, 0});
    sub->get<ui::Text>()->color = {1, 1, 1, 0.9f};
    sub->get<ui::Text>()->alignment = ui::TextAnchor::MiddleLeft;
    ui::rectOf(sub)->stretch(130, 58, 24, 12);
    // The icon is chosen by scene name; a scene without a case of its own gets the square.
    GameObject* icon = ui::makeImage(b, "Icon", sprite(link.scene == "Voting"     ? "Sprites/heart"
                                                  : link.scene == "SongDuel" ? "Sprites/note"
                                                                             : "Sprites/square"),
                                     {72, 72});
    icon->get<ui::Image>()->raycastTarget = false;
    icon->get<ui::Image>()->color = t.palette.surface;
    ui::rectOf(icon)->setAnchor({0, 0.5f}).setPosition({66, 0});
    return b;
}

// field is the HomeControl member this panel belongs to, passed by reference and filled at the
// end; groupPanel() later maps the category number to that same member. c must be 0 to 3, since it
// indexes the colour table.
void buildCategory(GameObject* canvas, HomeControl* hc, int c, Ref<GameObject>& field, const char* name) {
    const auto& t = ui::theme();
    GameObject* panel = screen(canvas, name);
    GameObject* back = button(panel, "ShowMainSC()", "Btn_Back", [hc] { hc->ShowMainSC(); }, ButtonStyle::Ghost,
                              {180, 72});
    ui::rectOf(back)->setAnchor({0, 1}).setPosition({112, -70});
    GameObject* title = label(panel, "Title", categoryTerm(c), TextStyle::Title, {400, 0});
    title->get<ui::Text>()->color = kCategoryColor[c];
    at(title, 70, 70);

    GameObject* view = ui::makeScrollView(panel, "Games", {684, 1120});
    // The view's own background is made fully transparent so the scene's background shows between
    // the cards.
    view->get<ui::Image>()->color = {1, 1, 1, 0};
    ui::rectOf(view)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 20});
    GameObject* content = ui::scrollContent(view);
    content->get<ui::VerticalLayout>()->padding = {6, 6, 10, 40};

    // Scene links go into the content before the grid, which puts them above the game cards in the
    // vertical layout.
    if (c == Online)
        for (const auto& link : onlineScenes()) sceneLinkButton(content, hc, link);
    if (c == Multi)
        for (const auto& link : multiScenes()) sceneLinkButton(content, hc, link);

    const auto games = playableGames(Category(c));
    if (!games.empty()) {
        GameObject* grid = GameObject::create("Grid", content);
        ui::rectOf(grid)->setSize({672, 300});
        auto* g = grid->add<ui::GridLayout>();
        g->cellSize = {206, 300};
        g->spacing = {18, 20};
        // Cards fill rows of three, so seven games take three rows with one card in the last.
        g->constraint = ui::GridLayout::Constraint::FixedColumnCount;
        g->constraintCount = 3;
        g->fitContent = true;
        g->padding = {12, 12, 12, 12};
        for (int n : games) gameCard(grid, hc, n);
    } else if (c != Online || onlineScenes().empty()) {
        GameObject* soon = ui::makePanel(content, "ComingSoon", {640, 260}, ui::PanelStyle::Tinted);
        GameObject* note = ui::makeImage(soon, "Icon", sprite("Sprites/note"), {84, 84});
        note->get<ui::Image>()->color = kCategoryColor[c];
        at(note, 0, 80);
        GameObject* text = label(soon, "Text", "Home_Soon", TextStyle::Body, {560, 0});
        text->get<ui::Text>()->color = t.palette.textMuted;
        at(text, 0, 180);
    }
    field = panel;
}

// --- The entrance quiz ---------------------------------------------------

void buildQuiz(GameObject* canvas, HomeControl* hc, GameObject* sounds) {
    const auto& t = ui::theme();
    GameObject* panel = screen(canvas, "myDisplay");
    // The quiz component sits on the panel it shows, and HomeControl reaches that panel through
    // ulControl->myDisplay when it hides everything.
    auto* quiz = panel->add<UnlockGame>();
    quiz->hControl = hc;
    quiz->myDisplay = panel;
    loadQuizContent(*quiz);
    // The order matters to the quiz, which knows the clips by index: 0 is the right answer, 1 the
    // wrong one.
    quiz->sFX = {Resources::load<audio::Clip>("Sounds/right"), Resources::load<audio::Clip>("Sounds/wrong")};
    // The source sits on an object outside this panel, so hiding the panel does not deactivate it,
    // and it is separate from the looping home music.
    quiz->sfxSource = sounds->get<audio::AudioSource>();

    GameObject* close = button(panel, "QuitToMenu()", "Btn_Back", [quiz] { quiz->QuitToMenu(); }, ButtonStyle::Ghost,
                               {180, 72});
    ui::rectOf(close)->setAnchor({0, 1}).setPosition({112, -70});
    GameObject* title = label(panel, "Title", "Unlock_Title", TextStyle::Heading, {420, 0});
    at(title, 80, 70);

    for (int i = 0; i < UnlockGame::kQuestions; ++i) {
        GameObject* mark = ui::makeImage(panel, "_IndiPro[" + std::to_string(i) + "]", quiz->clr[2], {64, 64});
        mark->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
        mark->get<ui::Image>()->raycastTarget = false;
        // The fourth mark is the middle one, so seven questions run from -252 to 252, with 20
        // between the 64-wide circles.
        at(mark, (i - 3) * 84.f, 190);
        // Questions are indexed from 0 but numbered from 1 for the player.
        GameObject* num = ui::makeText(mark, "Number", std::to_string(i + 1), TextStyle::Body, {64, 64});
        num->get<ui::Text>()->color = t.palette.textOnColor;
        num->get<ui::Text>()->bold = true;
        quiz->indiPro[i] = mark->get<ui::Image>();
    }

    GameObject* card = ui::makePanel(panel, "QuestionCard", {648, 330});
    at(card, 0, 430);
    GameObject* frame = ui::makeImage(card, "HostFrame", t.palette.backgroundTop, {112, 112}, 28);
    at(frame, 0, 76);
    // The portrait is drawn at random once, when the scene is built, so the same host stays for
    // all questions of this visit.
    GameObject* host = ui::makeImage(frame, "Host", sprite("Members/m" + std::to_string(Random::range(0, 7))),
                                     {98, 98});
    host->get<ui::Image>()->raycastTarget = false;
    GameObject* q = ui::makeText(card, "_TxtQuestion", "", TextStyle::Heading, {580, 180});
    // Question lengths vary, so the text is fitted to its fixed box on the card.
    q->get<ui::Text>()->bestFit = true;
    q->get<ui::Text>()->rich = false;
    at(q, 0, 220);
    quiz->txtQuestion = q->get<ui::Text>();

    for (int i = 0; i < UnlockGame::kAnswers; ++i) {
        GameObject* b = ui::makeButton(panel, "UserAnswer(" + std::to_string(i) + ")", "",
                                       [quiz, i] { quiz->UserAnswer(i); }, ButtonStyle::Primary, {600, 108});
        // Answers are 134 apart and 108 high, a gap of 26; the first is centred at 690 and the
        // second at 824.
        at(b, 0, 690 + i * 134.f);
        GameObject* txt = b->find("Text");
        txt->setName("_TxtAnswer[" + std::to_string(i) + "]");
        txt->get<ui::Text>()->rich = false;
        // The image, the text and the number passed to UserAnswer() share the index i, so the quiz
        // can mark the very button that was pressed.
        quiz->imgAnswer[i] = b->get<ui::Image>();
        quiz->txtAnswer[i] = txt->get<ui::Text>();
    }
    // The link that ClickPlayUnlockGame() needs to start the quiz; without it that button would
    // leave every panel hidden.
    hc->ulControl = quiz;
}

// --- Loading -------------------------------------------------------------

void buildLoading(GameObject* canvas, HomeControl* hc) {
    GameObject* loading = ui::makePanel(canvas, "_Loading", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* card = ui::makePanel(loading, "Card", {400, 220});
    at(card, 0, 640);
    GameObject* note = ui::makeImage(card, "Icon", sprite("Sprites/note"), {72, 72});
    note->get<ui::Image>()->color = ui::theme().palette.primary;
    at(note, 0, 70);
    GameObject* text = label(card, "Text", "Loading", TextStyle::Heading, {360, 0});
    at(text, 0, 160);
    // Stored apart from the other panels: toAScene() puts it up just before a scene load.
    hc->loading = loading;
}

}  // namespace

void buildHomeScene() {
    // Has to come first, because the three loadTemplate() calls below look the templates up by
    // name.
    registerServiceTemplates();

    GameObject* root = GameObject::create("HomeControl");
    auto* hc = root->add<HomeControl>();
    hc->prfAds = Resources::loadTemplate(kAdsTemplate);
    hc->prfPromo = Resources::loadTemplate(kPromoTemplate);
    hc->prfDaily = Resources::loadTemplate(kDailyTemplate);

    GameObject* music = GameObject::create("HomeMusic", root);
    auto* src = music->add<audio::AudioSource>();
    // The source gets no clip here; HomeControl chooses a song and starts it after a few visits.
    src->setLoop(true);
    hc->homeMusic = src;
    GameObject* sounds = GameObject::create("QuizSounds", root);
    // buildQuiz() takes its source from this object, so the component must be added before that
    // call.
    sounds->add<audio::AudioSource>();

    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);
    // Each builder hands its panel to hc. All of them run before the hide call below, which works
    // from those fields; a panel built after it would stay visible.
    buildMain(canvas, hc);
    buildCategory(canvas, hc, Casual, hc->ctnCasual, "_CTNCasual");
    buildCategory(canvas, hc, Goodies, hc->ctnGoodies, "_CTNGoodies");
    buildCategory(canvas, hc, Online, hc->ctnOnline, "_CTNOnline");
    buildCategory(canvas, hc, Multi, hc->ctnMulti, "_CTNMulti");
    buildQuiz(canvas, hc, sounds);
    buildLanguagePicker(canvas, hc);
    buildConsent(canvas, hc);
    buildDailyDialog(canvas, hc);
    buildLoading(canvas, hc);

    // Everything starts hidden; the start-up shows what it decides.
    hc->CallAllContainerToBeHided();
    // The shared hide call leaves the loading panel alone, so it is switched off on its own.
    hc->loading->setActive(false);
}

}  // namespace ostrel::home
