/*
 * Builds the lives bar and its dialog and wires both to one LifeManager added to the bar. The bar
 * comes first, because the hearts, the labels and the button callbacks all need that component.
 * The dialog hangs in the dialog layer instead of under the bar, and the manager reaches it
 * through myDialog. Taps run from the buttons into the manager's Click methods; texts and colours
 * go the other way, through the references stored here.
 */
#include "core/lives/lives_builder.h"

#include "core/lives/life_manager.h"
#include "core/wallet/flower_manager.h"
#include "core/widgets/panels.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// Uses the heart sprite when it loads; otherwise draws an ellipse in the palette's danger colour,
// so the bar still has five shapes to tint when the sprite is absent.
GameObject* heartImage(GameObject* parent, const std::string& name, float size) {
    if (auto s = Resources::load<render::Sprite>("Sprites/heart")) return ui::makeImage(parent, name, s, {size, size});
    GameObject* o = ui::makeImage(parent, name, ui::theme().palette.danger, {size, size});
    o->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    return o;
}

}  // namespace

GameObject* buildLivesBar(GameObject* parent, FlowerManager* wallet, GameObject* gameControl) {
    const ui::Palette& p = ui::theme().palette;

    // The bar: a pill of five hearts; a tap on it opens the dialog.
    GameObject* bar = ui::makePanel(parent, "LifeManager", {340, 76}, ui::PanelStyle::Card);
    bar->get<ui::Image>()->cornerRadius = 38;
    auto* lm = bar->add<LifeManager>();
    // Order matters: full first, then empty. These replace the defaults in the class, and the
    // empty colour is also faded to alpha 0.38.
    lm->clForHeart = {Color{1, 1, 1, 1}, Color{0.62f, 0.58f, 0.72f, 0.38f}};
    // The button callbacks hold this reference and test it before calling, so a tap that comes
    // when the manager is gone does nothing.
    Ref<LifeManager> self(lm);
    GameObject* tapArea = GameObject::create("ClickShowDialog()", bar);
    rectOf(tapArea)->stretch();
    // Alpha 0 keeps the image invisible while it still gives the button a surface to be tapped
    // across the whole bar.
    tapArea->add<ui::Image>()->color = {1, 1, 1, 0};
    tapArea->add<ui::Button>()->onClick = [self] {
        if (self) self->ClickShowDialog();
    };

    GameObject* hearts = GameObject::create("Hearts", bar);
    rectOf(hearts)->stretch(14, 6, 14, 6);
    for (int i = 0; i < LifeManager::theMaxLives; ++i) {
        GameObject* h = heartImage(hearts, "_HeartHeader[" + std::to_string(i) + "]", 56);
        // The hearts lie over the tap area, so they must not catch the tap themselves.
        h->get<ui::Image>()->raycastTarget = false;
        // Centres the row on index 2: x runs -124, -62, 0, 62, 124. With 56-wide hearts the row
        // spans 304 of the bar's 340. The 2 is tied to theMaxLives being 5.
        rectOf(h)->setAnchor({0.5f, 0.5f}).setPosition({(i - 2) * 62.f, 0});
        lm->heartHeader[i] = h->get<ui::Image>();
    }
    GameObject* restore = ui::makeText(hearts, "_LifeRestore", "", ui::TextStyle::Caption, {72, 32});
    ui::boldLabel(restore, p.text)->fontSize = 19;
    lm->lifeRestore = restore->get<ui::Text>();

    // The dialog.
    GameObject* dialog = makeDialog(dialogLayerFor(parent), "myDialog", {560, 740});
    // The content goes into the child named "Card" that makeDialog supplies; the result is used
    // without a null test, so that name has to stay the same.
    GameObject* card = dialog->find("Card");
    lm->myDialog = dialog;
    GameObject* title = ui::makeText(card, "Title", l10n::translate("Lives_Title"), ui::TextStyle::Title, {500, 70});
    ui::boldLabel(title, p.text);
    // The vertical offsets are fixed and follow from the heights: the title ends at 98, the heart
    // at 276, the caption at 330, the countdown at 400, the buttons at 508, 612 and 708, inside
    // the card's 740. Changing one height means moving what lies below it.
    placeTop(title, 0, 28);
    GameObject* big = heartImage(card, "Heart", 168);
    placeTop(big, 0, 108);
    GameObject* next = ui::makeText(card, "NextLife", l10n::translate("Lives_Next"), ui::TextStyle::Body, {480, 40});
    next->get<ui::Text>()->color = p.textMuted;
    placeTop(next, 0, 290);
    lm->nextLifeLabel = next;
    GameObject* status = ui::makeText(card, "_StatusDialog", "", ui::TextStyle::Title, {300, 70});
    ui::boldLabel(status, p.primary);
    placeTop(status, 0, 330);
    lm->statusDialog = status->get<ui::Text>();

    // The price in the caption comes from costForRestoreFull, so the label follows that constant.
    GameObject* spend = ui::makeButton(card, "ClickSpendToRestore()",
                                       l10n::translate("Lives_Refill") + "   " +
                                           std::to_string(LifeManager::costForRestoreFull),
                                       [self] {
                                           if (self) self->ClickSpendToRestore();
                                       },
                                       ui::ButtonStyle::Accent, {400, 88});
    placeTop(spend, 0, 420);
    if (auto s = Resources::load<render::Sprite>("Sprites/coin")) {
        GameObject* coin = ui::makeImage(spend, "Coin", s, {44, 44});
        // Lets a tap on the coin reach the button beneath it.
        coin->get<ui::Image>()->raycastTarget = false;
        rectOf(coin)->setAnchor({1, 0.5f}).setPosition({-48, 2});
    }
    GameObject* watch = ui::makeButton(card, "ClickWatchAds()", l10n::translate("Lives_Watch"),
                                       [self] {
                                           if (self) self->ClickWatchAds();
                                       },
                                       ui::ButtonStyle::Secondary, {400, 88});
    placeTop(watch, 0, 524);
    GameObject* close = ui::makeButton(card, "CLickCLose()", l10n::translate("Btn_Close"),
                                       [self] {
                                           if (self) self->CLickCLose();
                                       },
                                       ui::ButtonStyle::Ghost, {240, 64});
    placeTop(close, 0, 644);

    lm->fManager = wallet;
    lm->theGameControl = gameControl;
    return bar;
}

}  // namespace ostrel
