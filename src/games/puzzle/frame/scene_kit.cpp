/*
 * Builds the bar, panels and buttons of the level games in code, placing each piece by anchor,
 * pivot and position. makeScreenPanel is the base of the pre-game and no-more-level panels; these
 * and the loading sign start hidden, so the caller must activate the one it wants seen. Click
 * callbacks are moved into the buttons, and inner objects a game needs later come back through
 * LevelTopBar or an out pointer. Where a decorative sprite is missing, its piece is left out or
 * drawn plain and the rest is built as usual.
 */
#include "games/puzzle/frame/scene_kit.h"

#include "core/lives/life_manager.h"
#include "core/lives/lives_builder.h"
#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"
#include "core/widgets/spins.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ostrel::puzzle {
namespace {
using ui::rectOf;

// The object must carry a ui::Text, as the pointer is used unchecked. Returning the text lets a
// caller set one more property in the same statement, as the how-to text does with bestFit.
ui::Text* styled(GameObject* o, Color c, bool bold) {
    auto* t = o->get<ui::Text>();
    t->color = c;
    t->bold = bold;
    return t;
}
}  // namespace

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }

LevelTopBar makeTopBar(GameObject* canvas, GameObject* control) {
    LevelTopBar top;
    top.bar = GameObject::create("TopBar", canvas);
    // Anchored to both top corners, the bar follows the canvas width; the size delta therefore
    // adds 0 to the width and gives the height alone.
    rectOf(top.bar)->setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1}).setSizeDelta({0, kTopBarHeight}).setPosition({0, 0});
    GameObject* coins = buildWallet(top.bar);
    rectOf(coins)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({-24, -6});
    top.wallet = coins->get<FlowerManager>();
    // The wallet has to be built first, because the lives bar is given its FlowerManager.
    GameObject* lives = buildLivesBar(top.bar, top.wallet, control);
    rectOf(lives)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({24, -6});
    top.lives = lives->get<LifeManager>();
    return top;
}

GameObject* makeScreenPanel(GameObject* canvas, const std::string& name) {
    GameObject* panel = GameObject::create(name, canvas);
    // The insets run left, top, right, bottom; the top one keeps the panel from covering the bar.
    rectOf(panel)->stretch(0, kTopBarHeight, 0, 0);
    panel->setActive(false);
    return panel;
}

// Title, picture and how-to text are placed down from the card's top edge, the caption and both
// buttons up from its bottom edge. The two runs meet by arithmetic: on the 900-unit card the
// how-to's -560 is 340 above the bottom, 90 over the caption at 250. A change to the card's height
// shifts the runs against each other.
GameObject* makeLevelPregame(GameObject* canvas, const std::string& name, const std::string& title,
                             const std::string& howTo, std::shared_ptr<render::Sprite> picture,
                             const std::string& startName, std::function<void()> onStart,
                             std::function<void()> onReset, GameObject** levelCaption) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* panel = makeScreenPanel(canvas, name);
    GameObject* card = ui::makePanel(panel, "Card", {640, 900});
    rectOf(card)->setPosition({0, 10});

    GameObject* head = ui::makeText(card, "Title", title, ui::TextStyle::Title, {600, 80});
    rectOf(head)->setAnchor({0.5f, 1}).setPosition({0, -74});
    styled(head, p.text, true);
    // Without a picture its space stays empty; the pieces below keep their fixed places.
    if (picture) {
        GameObject* pic = ui::makeImage(card, "Picture", picture, {440, 330});
        pic->get<ui::Image>()->preserveAspect = true;
        pic->get<ui::Image>()->raycastTarget = false;
        rectOf(pic)->setAnchor({0.5f, 1}).setPosition({0, -310});
    }
    GameObject* how = ui::makeText(card, "HowTo", howTo, ui::TextStyle::Body, {560, 150});
    rectOf(how)->setAnchor({0.5f, 1}).setPosition({0, -560});
    // The how-to text differs in length from game to game, so its font size adapts to the box.
    styled(how, p.textMuted, false)->bestFit = true;

    GameObject* caption = ui::makeText(card, "_LevelCaption", "", ui::TextStyle::Heading, {560, 56});
    rectOf(caption)->setAnchor({0.5f, 0}).setPosition({0, 250});
    styled(caption, p.secondary, true);
    // The caption is created empty, and this pointer is how the caller gets to write the level
    // into it; null is accepted from a caller that doesn't need it.
    if (levelCaption) *levelCaption = caption;

    GameObject* start = ui::makeButton(card, startName, l10n::translate("Puzzle_Play"), std::move(onStart),
                                       ui::ButtonStyle::Primary, {400, 104});
    rectOf(start)->setAnchor({0.5f, 0}).setPosition({0, 150});
    GameObject* reset = ui::makeButton(card, "ProgressToReset()", l10n::translate("Puzzle_Reset"),
                                       std::move(onReset), ui::ButtonStyle::Ghost, {320, 68});
    rectOf(reset)->setAnchor({0.5f, 0}).setPosition({0, 60});
    return panel;
}

GameObject* makeNoMoreLevelPanel(GameObject* canvas, const std::string& name, const std::string& message,
                                 std::function<void()> onReset) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* panel = makeScreenPanel(canvas, name);
    GameObject* card = ui::makePanel(panel, "Card", {600, 720});
    // Glow and star depend on the same sprite, so a missing star doesn't leave a bare ellipse. At
    // 230 against 170 units the glow reaches 30 beyond the star's box on each side.
    if (auto star = sprite("Sprites/star")) {
        GameObject* glow = ui::makeImage(card, "Glow", p.accent, {230, 230});
        glow->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
        glow->get<ui::Image>()->color = {p.accent.r, p.accent.g, p.accent.b, 0.25f};
        rectOf(glow)->setAnchor({0.5f, 1}).setPosition({0, -160});
        GameObject* s = ui::makeImage(card, "Trophy", star, {170, 170});
        rectOf(s)->setAnchor({0.5f, 1}).setPosition({0, -160});
    }
    GameObject* head = ui::makeText(card, "Title", l10n::translate("Puzzle_AllDone"), ui::TextStyle::Title, {560, 80});
    rectOf(head)->setAnchor({0.5f, 1}).setPosition({0, -330});
    styled(head, p.text, true);
    GameObject* text = ui::makeText(card, "Message", message, ui::TextStyle::Body, {520, 120});
    rectOf(text)->setAnchor({0.5f, 1}).setPosition({0, -440});
    styled(text, p.textMuted, false);
    GameObject* again = ui::makeButton(card, "ProgressToReset()", l10n::translate("Puzzle_PlayAgain"),
                                       std::move(onReset), ui::ButtonStyle::Primary, {500, 96});
    rectOf(again)->setAnchor({0.5f, 0}).setPosition({0, 166});
    GameObject* home = ui::makeButton(card, "toHome()", l10n::translate("Btn_Home"), [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {300, 72});
    rectOf(home)->setAnchor({0.5f, 0}).setPosition({0, 56});
    return panel;
}

GameObject* makeLoadingSign(GameObject* parent, const std::string& name, Vec2 size) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* sign = ui::makePanel(parent, name, size);
    sign->get<ui::Image>()->color = {1, 1, 1, 0.94f};
    GameObject* ring = ui::makeImage(sign, "Ring", p.primary, {72, 72});
    // If the sprite is missing, the ring stays a plain image in the primary colour and still
    // turns.
    if (auto r = sprite("Sprites/ring")) ring->get<ui::Image>()->sprite = r;
    ring->get<ui::Image>()->fillMethod = ui::FillMethod::Radial360;
    // A quarter of the ring is left open; on a closed, even ring the turning would not be visible.
    ring->get<ui::Image>()->fillAmount = 0.75f;
    rectOf(ring)->setPosition({0, 26});
    auto* spin = ring->add<LiteRotate>();
    spin->keepMoving = true;
    // A full turn takes 90 frames, so the speed follows the frame rate: 1.5 seconds at 60 frames a
    // second.
    spin->theAng = -4;  // degrees a frame
    GameObject* txt = ui::makeText(sign, "Text", l10n::translate("Loading"), ui::TextStyle::Body, {size.x - 20, 44});
    rectOf(txt)->setPosition({0, -50});
    styled(txt, p.text, true);
    sign->setActive(false);
    return sign;
}

GameObject* makeHelpButton(GameObject* parent, const std::string& name, const std::string& label, int price,
                           std::function<void()> onClick, Vec2 size) {
    // The price is joined to the label in one caption, so a later price change means writing the
    // whole text again; makePricedHelp keeps the price in a text of its own.
    GameObject* b = ui::makeButton(parent, name, label + "  " + std::to_string(price), std::move(onClick),
                                   ui::ButtonStyle::Accent, size);
    if (auto c = sprite("Sprites/coin")) {
        // The label keeps clear of the coin at the right end.
        if (GameObject* t = b->find("Text")) rectOf(t)->stretch(20, 6, 72, 6);
        GameObject* coin = ui::makeImage(b, "Coin", c, {46, 46});
        coin->get<ui::Image>()->raycastTarget = false;
        // With a centred pivot the 46-unit coin covers 23 to 69 units from the right edge, inside
        // the 72 the label leaves free.
        rectOf(coin)->setAnchor({1, 0.5f}).setPosition({-46, 3});
    }
    return b;
}

}  // namespace ostrel::puzzle
