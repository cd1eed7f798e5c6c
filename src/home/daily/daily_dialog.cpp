/*
 * Builds the daily-mission dialog as one overlay container with two cards, the mission list and
 * the photo view, and wires their buttons to the DailyDisplay on that container. The card builders
 * also fill in the references through which DailyDisplay later writes texts and switches objects
 * on and off. buildDailyDialog adds the display first, since both builders and their click
 * handlers need its pointer, then links the main screen's badge and hands the hidden dialog to
 * HomeControl.
 */
#include "home/daily/daily_dialog.h"

#include "home/daily/daily_display.h"
#include "home/home_control.h"
#include "home/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::home {
namespace {

using ui::ButtonStyle;
using ui::TextStyle;

// Places an element by its centre, measured from the parent's top centre (y down).
void at(GameObject* o, float x, float yDown) { ui::rectOf(o)->setAnchor({0.5f, 1}).setPosition({x, -yDown}); }

// The text is made empty because localize supplies the words; callers pass a translation term, not
// finished text.
GameObject* label(GameObject* parent, const std::string& name, const std::string& term, TextStyle style, Vec2 size) {
    GameObject* o = ui::makeText(parent, name, "", style, size);
    localize(o, term);
    return o;
}

// A coloured pill with a word on it: the play and completed markers.
GameObject* marker(GameObject* parent, const std::string& name, Color fill, const std::string& icon,
                   const std::string& term) {
    const auto& t = ui::theme();
    // A corner radius of 30 is half the height of 60, which makes the ends fully round.
    GameObject* pill = ui::makeImage(parent, name, fill, {136, 60}, 30);
    // The pill lies on top of a mission's button; as a raycast target it would take clicks meant
    // for the line.
    pill->get<ui::Image>()->raycastTarget = false;
    // Measured from the line's right edge: a centre at -84 and a width of 136 put the pill between
    // 16 and 152 units from it, clear of the mission text, which stops 170 short.
    ui::rectOf(pill)->setAnchor({1, 0.5f}).setPosition({-84, 0});
    GameObject* glyph = ui::makeImage(pill, "Icon", Resources::load<render::Sprite>(icon), {30, 30});
    glyph->get<ui::Image>()->color = t.palette.textOnColor;
    glyph->get<ui::Image>()->raycastTarget = false;
    ui::rectOf(glyph)->setAnchor({0, 0.5f}).setPosition({32, 0});
    if (icon == "Sprites/triangle") glyph->transform().localRotation = -90;  // points to the right: play
    GameObject* word = label(pill, "Text", term, TextStyle::Caption, {84, 50});
    auto* w = word->get<ui::Text>();
    w->color = t.palette.textOnColor;
    w->bold = true;
    // Translations differ in length, so the font size adapts to the 84 by 50 box.
    w->bestFit = true;
    ui::rectOf(word)->setAnchor({1, 0.5f}).setPosition({-50, 0});
    return pill;
}

// Each view closes the dialog from inside its own card.
void closeButton(GameObject* card, DailyDisplay* dd, float yDown) {
    // The handler keeps a plain pointer to the display, which sits on the container above this
    // card, so button and display belong to one object tree.
    GameObject* close = ui::makeButton(card, "ClickClose()", "", [dd] { dd->ClickClose(); }, ButtonStyle::Secondary,
                                       {300, 88});
    localize(close, "Btn_Close");
    at(close, 0, yDown);
}

void buildMissionList(GameObject* container, DailyDisplay* dd) {
    const auto& t = ui::theme();
    GameObject* card = ui::makePanel(container, "_DialogCTN", {640, 900});
    at(card, 0, 620);
    GameObject* ribbon = ui::makeImage(card, "Ribbon", t.palette.primary, {640, 150}, t.cornerRadius);
    ribbon->get<ui::Image>()->raycastTarget = false;
    ribbon->get<ui::Image>()->gradient = true;
    ribbon->get<ui::Image>()->gradientTop = t.palette.secondary;
    // Half the ribbon's height of 150, so its top edge meets the card's.
    at(ribbon, 0, 75);
    GameObject* heart = ui::makeImage(ribbon, "Icon", Resources::load<render::Sprite>("Sprites/heart"), {70, 70});
    heart->get<ui::Image>()->raycastTarget = false;
    ui::rectOf(heart)->setAnchor({0, 0.5f}).setPosition({70, 0});
    GameObject* title = label(ribbon, "Title", "Daily_Title", TextStyle::Title, {480, 70});
    title->get<ui::Text>()->color = t.palette.textOnColor;
    title->get<ui::Text>()->bestFit = true;
    ui::rectOf(title)->setAnchor({0.5f, 0.5f}).setPosition({40, 0});
    GameObject* sub = label(card, "Sub", "Daily_Sub", TextStyle::Body, {560, 90});
    sub->get<ui::Text>()->color = t.palette.textMuted;
    sub->get<ui::Text>()->bestFit = true;
    at(sub, 0, 210);

    for (int i = 0; i < DailyMission::amountOfMission; ++i) {
        // i is captured by value, so each line keeps its own mission number after the loop has
        // moved on.
        GameObject* line = ui::makeButton(card, "ClickOnMission(" + std::to_string(i) + ")", "",
                                          [dd, i] { dd->ClickOnMission(i); }, ButtonStyle::Ghost, {580, 150});
        // With three missions the centres are at 340, 508 and 676, which leaves 18 units between
        // lines of 150. A fourth, at 844, would cover the close button centred at 836.
        at(line, 0, 340 + i * 168.f);
        // The button's own label becomes the mission text. Its left margin of 148 clears the icon
        // frame, which ends at 136 (78 plus half of 116).
        ui::rectOf(line->find("Text"))->stretch(148, 10, 170, 10);
        GameObject* text = line->find("Text");
        // Both lookups by "Text" have to come before this rename.
        text->setName("_txtMissions[" + std::to_string(i) + "]");
        auto* tx = text->get<ui::Text>();
        // Markup characters in a game title show as plain characters.
        tx->rich = false;
        tx->bestFit = true;
        tx->minSize = 18;
        tx->fontSize = 30;
        tx->alignment = ui::TextAnchor::MiddleLeft;
        tx->color = t.palette.text;
        dd->_txtMissions[i] = tx;
        GameObject* frame = ui::makeImage(line, "IconFrame", t.palette.surface, {116, 116}, 24);
        frame->get<ui::Image>()->raycastTarget = false;
        ui::rectOf(frame)->setAnchor({0, 0.5f}).setPosition({78, 0});
        // Has no sprite yet: CallShowDialog loads the icon of the day's game each time the dialog
        // opens.
        GameObject* icon = ui::makeImage(frame, "GameIcon", std::shared_ptr<render::Sprite>(), {104, 104});
        icon->get<ui::Image>()->raycastTarget = false;
        dd->gameIcons[i] = icon->get<ui::Image>();
        // Both markers take the same place on the line; CallShowDialog shows one and hides the
        // other.
        dd->iconPlay[i] = marker(line, "_IconPlay[" + std::to_string(i) + "]", t.palette.primary, "Sprites/triangle",
                                  "Daily_Play");
        dd->iconCompletes[i] = marker(line, "_IconCompletes[" + std::to_string(i) + "]", t.palette.success,
                                       "Sprites/star", "Daily_Photo");
    }
    closeButton(card, dd, 836);
    dd->dialogCTN = card;
}

void buildPhotoView(GameObject* container, DailyDisplay* dd) {
    const auto& t = ui::theme();
    GameObject* card = ui::makePanel(container, "_RewardCTN", {640, 1080});
    at(card, 0, 640);
    GameObject* title = label(card, "Title", "Daily_RewardTitle", TextStyle::Heading, {560, 0});
    title->get<ui::Text>()->color = t.palette.primary;
    at(title, 0, 56);
    // The photos are portrait (2:3).
    GameObject* frame = ui::makeImage(card, "PhotoFrame", t.palette.backgroundTop, {472, 700}, 24);
    frame->get<ui::Image>()->raycastTarget = false;
    // The frame reaches from 100 to 800 units down the card, and the save and share buttons below
    // it begin at 834 (880 minus half of 92).
    at(frame, 0, 450);
    GameObject* waiting = label(frame, "_PhotoLoading", "Loading", TextStyle::Heading, {400, 0});
    waiting->get<ui::Text>()->color = t.palette.textMuted;
    dd->photoLoading = waiting;
    GameObject* photo = ui::makeImage(frame, "thePhoto", std::shared_ptr<render::Sprite>(), {452, 680});
    // The photo fits inside 452 by 680 without being stretched, since that box is only close to
    // 2:3. The box leaves a border of 10 units inside the frame.
    photo->get<ui::Image>()->preserveAspect = true;
    photo->get<ui::Image>()->raycastTarget = false;
    // Stays hidden until loadThePhoto has a sprite for it; the waiting text is shown in the
    // meantime.
    photo->setActive(false);
    dd->thePhoto = photo->get<ui::Image>();
    GameObject* save = ui::makeButton(card, "ClickSavePhoto()", "", [dd] { dd->ClickSavePhoto(); },
                                      ButtonStyle::Success, {270, 92});
    localize(save, "Daily_Save");
    // Centres at -145 and 145 with a width of 270 leave a gap of 20 between the two buttons.
    at(save, -145, 880);
    GameObject* share = ui::makeButton(card, "ClickSharePhoto()", "", [dd] { dd->ClickSharePhoto(); },
                                       ButtonStyle::Secondary, {270, 92});
    localize(share, "Daily_Share");
    at(share, 145, 880);
    closeButton(card, dd, 1000);
    dd->rewardCTN = card;
}

}  // namespace

void buildDailyDialog(GameObject* canvas, HomeControl* hc) {
    GameObject* container = ui::makePanel(canvas, "myContainer", {0, 0}, ui::PanelStyle::Overlay);
    auto* dd = container->add<DailyDisplay>();
    dd->hControl = hc;
    dd->myContainer = container;
    buildMissionList(container, dd);
    buildPhotoView(container, dd);
    // The badge belongs to the main screen's mission button.
    if (GameObject* badge = World::get().findIncludingInactive("hIndi")) {
        // CheckIndicators tests both references, so the dialog also works where no badge or number
        // is found.
        dd->hIndi = badge;
        if (GameObject* n = badge->findDeep("hRemain")) dd->hRemain = n->get<ui::Text>();
    }
    // CallShowDialog turns the container on again once the lines are filled.
    container->setActive(false);
    hc->dlDisplay.reset(container, dd);
}

}  // namespace ostrel::home
