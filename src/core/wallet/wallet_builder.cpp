/*
 * Builds the coin counter and its dialog and ties both to one FlowerManager. The manager sits on
 * the counter while the dialog hangs on another layer, so they are joined by references: the
 * manager receives the labels, marker and video button, and the offer buttons call back into it.
 * makeOffer builds either offer card and returns the parts that buildWallet then connects. Balance
 * and bonus texts are created empty and filled by the manager's start, so the wiring has to be
 * complete before that runs.
 */
#include "core/wallet/wallet_builder.h"

#include "core/wallet/countdown_txt.h"
#include "core/wallet/flower_manager.h"
#include "core/widgets/panels.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

std::shared_ptr<render::Sprite> coinSprite() { return Resources::load<render::Sprite>("Sprites/coin"); }

// When the sprite cannot be loaded, an ellipse in the accent colour of the same size takes its
// place, so the layout around it does not change.
GameObject* coinIcon(GameObject* parent, const std::string& name, float size) {
    if (auto s = coinSprite()) return ui::makeImage(parent, name, s, {size, size});
    GameObject* o = ui::makeImage(parent, name, ui::theme().palette.accent, {size, size});
    o->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    return o;
}

// One offer: its name, the amount with a coin, the earn button and the
// countdown label under it.
struct Offer {
    // Kept so that buildWallet can find the halo inside it and add the play badge.
    GameObject* card;
    ui::Text* amount;
    GameObject* button;
    CountdownTxt* waiting;
};

// The parameter x is the card's sideways shift. buildWallet passes -136 and 136, so the centres
// lie 272 apart and the 252 wide cards keep a gap of 20.
Offer makeOffer(GameObject* parent, const std::string& cardName, const std::string& title, float x,
                const std::string& amountName, const std::string& buttonName, const std::string& buttonLabel,
                ui::ButtonStyle style, const std::string& waitingName, std::function<void()> click) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* card = ui::makePanel(parent, cardName, {252, 372}, ui::PanelStyle::Tinted);
    placeTop(card, x, 196);
    GameObject* head = ui::makeText(card, "Title", title, ui::TextStyle::Body, {220, 44});
    ui::boldLabel(head, p.text)->bestFit = true;
    // The rows are placed by hand from the top of the card: title 18 to 62, halo 70 to 194, amount
    // 200 to 248, button 258 to 330, countdown 338 to 368, out of 372. A taller row means moving
    // those below it.
    placeTop(head, 0, 18);

    GameObject* halo = ui::makeImage(card, "Halo", p.surface, {124, 124});
    halo->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    placeTop(halo, 0, 70);
    coinIcon(halo, "Coin", 96);

    GameObject* amountRow = GameObject::create("Amount", card);
    rectOf(amountRow)->setSize({200, 48});
    placeTop(amountRow, 0, 200);
    GameObject* plus = ui::makeText(amountRow, "Plus", "+", ui::TextStyle::Heading, {40, 48},
                                    ui::TextAnchor::MiddleRight);
    ui::boldLabel(plus, p.accentDark);
    // The plus is 40 wide around -40 and the number 80 wide around 20, so they meet at -20. With
    // one aligned right and the other left they read as one amount, such as +10.
    rectOf(plus)->setPosition({-40, 0});
    GameObject* value = ui::makeText(amountRow, amountName, "", ui::TextStyle::Heading, {80, 48},
                                     ui::TextAnchor::MiddleLeft);
    ui::Text* amount = ui::boldLabel(value, p.accentDark);
    rectOf(value)->setPosition({20, 0});

    GameObject* button = ui::makeButton(card, buttonName, buttonLabel, std::move(click), style, {212, 72});
    placeTop(button, 0, 258);
    GameObject* label = ui::makeText(card, waitingName, "", ui::TextStyle::Caption, {232, 30});
    auto* lt = ui::boldLabel(label, p.textMuted);
    // The text varies in length, from a countdown to "watch video for reward", so it is fitted to
    // the label's width.
    lt->bestFit = true;
    lt->minSize = 14;
    placeTop(label, 0, 338);
    // The label does not know its manager or its offer yet; buildWallet sets cManager and imFree.
    auto* waiting = label->add<CountdownTxt>();
    return {card, amount, button, waiting};
}
}  // namespace

GameObject* buildWallet(GameObject* parent) {
    const ui::Theme& t = ui::theme();
    const ui::Palette& p = t.palette;

    // The counter: a pill with the coin, the balance and a "+".
    GameObject* counter = ui::makePanel(parent, "FlowerManager", {252, 76}, ui::PanelStyle::Card);
    // Half of the height of 76, which makes the ends fully round.
    counter->get<ui::Image>()->cornerRadius = 38;
    auto* fm = counter->add<FlowerManager>();
    GameObject* coin = coinIcon(counter, "Coin", 60);
    rectOf(coin)->setAnchor({0, 0.5f}).setPosition({40, 0});
    GameObject* cash = ui::makeText(counter, "displayCash[0]", "", ui::TextStyle::Heading, {104, 60},
                                    ui::TextAnchor::MiddleLeft);
    auto* cashText = ui::boldLabel(cash, p.text);
    cashText->bestFit = true;
    // Measured from the left edge, the coin takes 10 to 70, the balance 78 to 182 and the "+"
    // button 186 to 242 of the 252. A long balance is therefore shrunk by bestFit instead of
    // running under the button.
    rectOf(cash)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({78, 0});
    fm->displayCash.push_back(cashText);

    // The coin dialog, on the canvas above the scene.
    GameObject* layer = dialogLayerFor(parent);
    GameObject* dialog = makeDialog(layer, "_DialogCollect", {600, 720});
    // The card comes from makeDialog; the title, balance, offers and close button all go inside
    // it.
    GameObject* card = dialog->find("Card");
    fm->dialogCollect = dialog;

    GameObject* open = ui::makeButton(counter, "OpenCoinDialog()", "+",
                                      [d = Ref<GameObject>(dialog)] { showPanelOnTop(d.get()); }, ui::ButtonStyle::Accent, {56, 56});
    open->get<ui::Image>()->cornerRadius = 28;
    open->get<ui::Image>()->shadowOffset = 3;
    rectOf(open)->setAnchor({1, 0.5f}).setPosition({-38, 2});
    GameObject* sign = ui::makeImage(open, "_SignCollect", p.danger, {22, 22});
    sign->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    // The marker overlaps the corner of the button, and a tap on it has to reach the button.
    sign->get<ui::Image>()->raycastTarget = false;
    rectOf(sign)->setAnchor({1, 1}).setPosition({-4, -4});
    fm->signCollect = sign;

    GameObject* title = ui::makeText(card, "Title", l10n::translate("Wallet_Title"), ui::TextStyle::Title, {520, 70});
    ui::boldLabel(title, p.text);
    placeTop(title, 0, 28);
    GameObject* balance = GameObject::create("Balance", card);
    rectOf(balance)->setSize({220, 64});
    placeTop(balance, 0, 108);
    GameObject* bcoin = coinIcon(balance, "Coin", 52);
    rectOf(bcoin)->setPosition({-58, 0});
    GameObject* bcash = ui::makeText(balance, "displayCash[1]", "", ui::TextStyle::Heading, {130, 56},
                                     ui::TextAnchor::MiddleLeft);
    // The second label of the same balance; showCash writes both, so the counter and the dialog
    // agree.
    fm->displayCash.push_back(ui::boldLabel(bcash, p.text));
    rectOf(bcash)->setPosition({42, 0});

    // Both offer buttons hold this reference and test it, so a click after the manager is gone
    // does nothing.
    Ref<FlowerManager> self(fm);
    Offer free = makeOffer(card, "FreeGift", l10n::translate("Wallet_Free"), -136, "_ValOfFree",
                           "ClickCollectFree()", l10n::translate("Btn_Get"), ui::ButtonStyle::Success, "_WaitingFree",
                           [self] {
                               if (self) self->ClickCollectFree();
                           });
    Offer video = makeOffer(card, "VideoReward", l10n::translate("Wallet_Video"), 136, "_ValOfRew",
                            "ClickRewardWatch()", l10n::translate("Btn_Watch"), ui::ButtonStyle::Secondary,
                            "_WaitingReward", [self] {
                                if (self) self->ClickRewardWatch();
                            });
    // A play badge on the video offer's coin.
    GameObject* badge = ui::makeImage(video.card->find("Halo"), "Play", p.secondary, {44, 44});
    badge->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    rectOf(badge)->setAnchor({1, 0}).setPosition({-12, 12});
    GameObject* tri = ui::makeText(badge, "Icon", "\xE2\x96\xB6", ui::TextStyle::Caption, {44, 44});
    ui::boldLabel(tri, p.textOnColor)->fontSize = 20;

    fm->valOfFree = free.amount;
    fm->valOfRew = video.amount;
    fm->waitingFree = free.waiting;
    fm->waitingReward = video.waiting;
    // One label class serves both offers, and this flag tells it which of them it counts for.
    free.waiting->imFree = true;
    video.waiting->imFree = false;
    free.waiting->cManager = fm;
    video.waiting->cManager = fm;
    fm->btnReward = video.button;
    // Dimmed until ShowVideoOffer finds the offer ready and sets alpha to 1. It looks for the
    // group on the button itself, so the group belongs there.
    video.button->add<ui::CanvasGroup>()->alpha = 0.5f;

    // Closing hides the dialog and destroys nothing, so the manager's references into it hold for
    // the next opening.
    GameObject* close = ui::makeButton(card, "CloseCoinDialog()", l10n::translate("Btn_Close"),
                                       [d = Ref<GameObject>(dialog)] {
                                           if (d) d->setActive(false);
                                       }, ui::ButtonStyle::Ghost, {240, 76});
    // Anchored to the bottom edge: the button begins 608 from the top (720 - 36 - 76), which
    // leaves 40 below the offers, as they end at 568.
    rectOf(close)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 36});
    return counter;
}

}  // namespace ostrel
