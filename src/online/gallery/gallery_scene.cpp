/*
 * Assembles the gallery's objects in code and stores references to them in one GLRControl. That
 * control is created first because the button and dropdown callbacks need it; buildGrid and
 * buildPhotoView then fill in its fields, and the wallet and loading panel follow. Nothing is
 * loaded from the network here: the controller's start() reads the list and fills the slots. Child
 * order matters, since later siblings are drawn over earlier ones.
 */
#include "online/gallery/gallery_scene.h"

#include <string>

#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"
#include "core/widgets/panels.h"
#include "online/common/loading_ring.h"
#include "online/gallery/glr_control.h"
#include "online/gallery/glr_item.h"
#include "platform/engine/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::gallery {
namespace {

using namespace ui;

constexpr Vec2 kCell{200, 150};    // a thumbnail slot, 4:3
constexpr float kCellGap = 12;
constexpr int kColumns = 3;

// Names an object like an array element, for example _GITems[3].
std::string idx(const std::string& field, int k) { return field + "[" + std::to_string(k) + "]"; }

// Builds one thumbnail slot: a rounded, masked background that carries the GLRItem and the button,
// with the thumbnail and loading ring as children. The returned item goes into giTems at the same
// index k, which is also its myIDInGallery.
GLRItem* buildSlot(GameObject* grid, GLRControl* gc, int k) {
    const Palette& p = theme().palette;
    GameObject* slot = GameObject::create(idx("_GITems", k), grid);
    rectOf(slot)->setSize(kCell);
    auto* bg = slot->add<Image>();
    bg->color = p.surfaceAlt;
    bg->cornerRadius = 14;
    slot->add<Mask>();
    auto* item = slot->add<GLRItem>();
    item->theControl = gc;
    item->myIDInGallery = k;
    GameObject* thumb = GameObject::create("theThumbnail", slot);
    rectOf(thumb)->setSize(kCell);
    auto* ti = thumb->add<Image>();
    // Transparent until there is a picture, so the slot's background shows through.
    ti->color = {1, 1, 1, 0};
    ti->raycastTarget = false;
    item->theThumbnail = ti;
    item->myLoadingSign = online::makeLoadingRing(slot, "myLoadingSign", 56);
    // The callback holds a Ref and tests it, so a tap after the item is gone does nothing. The
    // other callbacks in this scene follow the same pattern.
    Ref<GLRItem> self(item);
    slot->add<Button>()->onClick = [self] {
        if (self) self->TapOnMe();
    };
    return item;
}

void buildGrid(GameObject* canvas, GLRControl* gc) {
    GameObject* panel = GameObject::create("_CTNGallery", canvas);
    rectOf(panel)->stretch(0, 124, 0, 0);
    gc->ctnGallery = panel;

    // The picker starts without options, because the page count is known only after the list is
    // read; SetUpPages adds them.
    std::vector<std::string> none;
    Ref<GLRControl> self(gc);
    GameObject* picker = makeDropdown(panel, "pDropdown", none, [self](int) {
        if (self) self->LoadANewPage();
    }, {360, 84});
    placeTop(picker, 0, 0);
    gc->pDropdown = picker->get<Dropdown>();

    // Sized to the grid plus a margin of 20 on each side: 3 * 200 + 2 * 12 + 40 = 664 wide and 6 *
    // 150 + 5 * 12 + 40 = 1000 high. The 6 is the row count, 18 slots in 3 columns, so it must
    // change together with iAmountPerPage or kColumns.
    GameObject* card = makePanel(panel, "Photos", {kColumns * kCell.x + (kColumns - 1) * kCellGap + 40, 6 * kCell.y + 5 * kCellGap + 40});
    placeTop(card, 0, 104);
    GameObject* grid = GameObject::create("Grid", card);
    rectOf(grid)->stretch(20, 20, 20, 20);
    auto* g = grid->add<GridLayout>();
    g->cellSize = kCell;
    g->spacing = {kCellGap, kCellGap};
    g->constraint = GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = kColumns;
    g->childAlignment = TextAnchor::UpperCenter;
    // Creation order is grid order, so slot 0, the newest photo of the page, comes first.
    for (int k = 0; k < GLRControl::iAmountPerPage; ++k) gc->giTems[std::size_t(k)] = buildSlot(grid, gc, k);
}

// Builds the overlay for one large photo: the picture, its loading ring and the close, previous,
// next and save buttons. The controller switches the parts it holds on and off as photos load, so
// their state here is not what the player sees.
void buildPhotoView(GameObject* canvas, GLRControl* gc) {
    const Palette& p = theme().palette;
    GameObject* dim = makePanel(canvas, "_CTNPhoto", {0, 0}, PanelStyle::Overlay);
    dim->get<Image>()->color = {0.05f, 0.03f, 0.12f, 0.94f};
    gc->ctnPhoto = dim;
    Ref<GLRControl> self(gc);
    // Wraps a member function of the controller in a checked callback; op is captured by value
    // because the wrapper outlives this call.
    auto call = [self](void (GLRControl::*op)()) {
        return [self, op] {
            if (self) (self.get()->*op)();
        };
    };

    // The size is a 4:3 starting value; showFullPhoto replaces it with one that fits the loaded
    // photo.
    GameObject* photo = makeImage(dim, "_FullPhoto", Color{1, 1, 1, 0}, {648, 486});
    rectOf(photo)->setPosition({0, 40});
    photo->get<Image>()->raycastTarget = false;
    gc->fullPhoto = photo->get<Image>();
    gc->ldSign = online::makeLoadingRing(dim, "_LDSign", 96);
    // Same offset as the photo, so the ring turns at the middle of the space the picture will
    // fill.
    rectOf(gc->ldSign.get())->setPosition({0, 40});

    GameObject* close = makeButton(dim, "ClickCloseFullPhoto()", "Close", call(&GLRControl::ClickCloseFullPhoto),
                                   ButtonStyle::Ghost, {180, 76});
    rectOf(close)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({20, -44});

    // One builder for both buttons, mirrored by next: it picks the side, the sign of the offset
    // and the direction passed on. The click handler copies self and next, as it is called after
    // this function has returned.
    auto jump = [&](bool next) {
        GameObject* b = makeButton(dim, std::string("ClickJumpToOtherPhoto(") + (next ? "true" : "false") + ")",
                                   next ? "Next >" : "< Prev", [self, next] {
                                       if (self) self->ClickJumpToOtherPhoto(next);
                                   },
                                   ButtonStyle::Secondary, {200, 96});
        rectOf(b)->setAnchor({next ? 1.f : 0.f, 0}).setPivot({next ? 1.f : 0.f, 0}).setPosition({next ? -24.f : 24.f, 60});
        return b;
    };
    gc->btnPrev = jump(false);
    gc->btnNext = jump(true);

    GameObject* save = makeButton(dim, "ClickDownloadPhoto()", "", call(&GLRControl::ClickDownloadPhoto),
                                  ButtonStyle::Accent, {220, 96});
    rectOf(save)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 60});
    // The wide right inset keeps the label clear of the coin and the price, which are placed from
    // the button's right edge.
    rectOf(save->find("Text"))->stretch(16, 4, 110, 4);
    save->find("Text")->get<Text>()->text = "Save";
    GameObject* coin = makeImage(save, "Coin", Resources::load<render::Sprite>("Sprites/coin"), {44, 44});
    coin->get<Image>()->raycastTarget = false;
    rectOf(coin)->setAnchor({1, 0.5f}).setPosition({-76, 0});
    GameObject* cost = makeText(save, "_CostDisplay", "", TextStyle::Button, {56, 60}, TextAnchor::MiddleLeft);
    boldLabel(cost, p.text);
    rectOf(cost)->setAnchor({1, 0.5f}).setPosition({-24, 0});
    // Left blank here; SetUp writes costDownload into it, so the price has one source.
    gc->costDisplay = cost->get<Text>();
    gc->btnSave = save;
}

}  // namespace

// Creates the controller, then the canvas from back to front. The controller sits on its own
// object outside the canvas, so hiding a panel does not affect it.
void buildGalleryScene() {
    GameObject* ctl = GameObject::create("GLRControl");
    auto* gc = ctl->add<GLRControl>();

    GameObject* canvas = makeCanvas("Canvas");
    makeBackground(canvas);
    GameObject* title = makeText(canvas, "Title", "GALLERY", TextStyle::Title, {260, 80});
    boldLabel(title, theme().palette.primary)->bestFit = true;
    placeTop(title, -40, 40);
    Ref<GLRControl> self(gc);
    GameObject* home = makeButton(canvas, "QuitToHome()", "Home", [self] {
        if (self) self->QuitToHome();
    }, ButtonStyle::Ghost, {120, 72});
    rectOf(home)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({20, -44});

    buildGrid(canvas, gc);
    buildPhotoView(canvas, gc);

    GameObject* wallet = buildWallet(canvas);
    rectOf(wallet)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-20, -42});
    gc->fManager = wallet->get<FlowerManager>();

    // Added after the gallery and photo panels so that it covers them.
    GameObject* loading = makePanel(canvas, "_Loading", {0, 0}, PanelStyle::Overlay);
    makeText(loading, "Text", "Loading...", TextStyle::Heading, {440, 120});
    gc->loading = loading;
    // The wallet's coin dialog stays above the scene's panels.
    if (GameObject* dialog = canvas->find("_DialogCollect")) dialog->setSiblingIndex(canvas->children().size() - 1);
}

}  // namespace ostrel::gallery
