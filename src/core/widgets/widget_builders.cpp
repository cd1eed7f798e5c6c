/*
 * Assembles the shared widgets from basic UI elements and wires them to the components that drive
 * them. The builders create a root or frame, add the children, and store references to the texts,
 * images and rectangles that the component updates later. Colours come from the current theme's
 * palette. Click handlers outlive the builder call, so they capture copies and Ref handles, and
 * look the objects up when the tap happens.
 */
#include "core/widgets/widget_builders.h"

#include "core/widgets/auto_load_photo.h"
#include "core/widgets/auto_ratio_photo.h"
#include "core/widgets/lvl_display.h"
#include "core/widgets/my_ui_common.h"
#include "core/widgets/score_combo.h"
#include "core/widgets/spins.h"
#include "core/widgets/timer_control.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {
namespace {
using ui::rectOf;

// Falls back to a plain ellipse of the same size when no sprite loads from path, so the widget
// keeps its shape without the artwork. Both variants are tinted with c and left out of ray casts,
// so they do not take taps meant for a button.
GameObject* spriteOrDisc(GameObject* parent, const std::string& name, const std::string& path, Vec2 size, Color c) {
    GameObject* o;
    if (auto s = Resources::load<render::Sprite>(path)) {
        o = ui::makeImage(parent, name, s, size);
    } else {
        o = ui::makeImage(parent, name, Color{1, 1, 1, 1}, size);
        o->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    }
    o->get<ui::Image>()->color = c;
    o->get<ui::Image>()->raycastTarget = false;
    return o;
}

// Supplies the first part of a button's object name. The switch has no default, so a compiler can
// warn when a new action lacks a name here.
const char* actionName(CommonAction a) {
    switch (a) {
        case CommonAction::quitApp: return "quitApp";
        case CommonAction::toHome: return "toHome";
        case CommonAction::replay: return "replay";
        case CommonAction::toAScene: return "toAScene";
        case CommonAction::toFacebook: return "toFacebook";
        case CommonAction::toURL: return "toURL";
        case CommonAction::URLByInappBrowser: return "URLByInappBrowser";
        case CommonAction::sendResumeTheMess: return "sendResumeTheMess";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
}  // namespace

GameObject* buildTimer(GameObject* parent, GameObject* control, Vec2 size) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* root = GameObject::create("TimerControl", parent);
    rectOf(root)->setSize(size);
    auto* tc = root->add<TimerControl>();
    tc->theControl = control;

    // The ring: a faint full ring, the shrinking fill over it, the count inside.
    float d = size.y;
    GameObject* ring = spriteOrDisc(root, "Ring", "Sprites/ring", {d, d}, p.outline);
    rectOf(ring)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({0, 0});
    // A child of the ring with the same size, so it covers the ring exactly and moves with it.
    GameObject* fill = spriteOrDisc(ring, "radialTimer", "Sprites/ring", {d, d}, p.primary);
    auto* fi = fill->get<ui::Image>();
    fi->fillMethod = ui::FillMethod::Radial360;
    fi->fillAmount = 1;
    tc->radialTimer = fi;
    GameObject* count = ui::makeText(ring, "txtCount", "", ui::TextStyle::Heading, {d, d});
    tc->txtCount = ui::boldLabel(count, p.text);
    // At the default height of 112 this gives 38, as 38.08 is cut to a whole number.
    tc->txtCount->fontSize = int(d * 0.34f);

    // The bar: a rounded track with the fill anchored on its left.
    float barLeft = d + 24;
    // At the default size of 600 by 112 the track starts at 136 (112 for the ring plus a gap of
    // 24) and is 464 wide.
    GameObject* track = ui::makeImage(root, "Track", p.outline, {size.x - barLeft, 28}, 14);
    rectOf(track)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({barLeft, 0});
    GameObject* bar = ui::makeImage(track, "theScale", p.primary, {size.x - barLeft, 28}, 14);
    bar->get<ui::Image>()->gradient = true;
    bar->get<ui::Image>()->gradientTop = p.accent;
    // With the pivot on the left edge, a change of width moves only the right end, so the bar
    // shrinks towards the ring.
    rectOf(bar)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({0, 0});
    tc->theScale = rectOf(bar);
    tc->fullScale = size.x - barLeft;  // also right for a countdown started before the first frame
    return root;
}

GameObject* buildScoreCombo(GameObject* parent, Vec2 size) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* root = GameObject::create("ScoreCombo", parent);
    rectOf(root)->setSize(size);
    auto* sc = root->add<ScoreCombo>();
    // The starting text matches what ScoreCombo writes for zero points, since the component does
    // not write the label until a right answer or a reset.
    GameObject* score = ui::makeText(root, "txtScore", "score: 0", ui::TextStyle::Heading, {size.x * 0.6f, size.y},
                                     ui::TextAnchor::MiddleLeft);
    rectOf(score)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({0, 0});
    sc->txtScore = ui::boldLabel(score, p.text);
    // Takes the remaining 40 percent from the right edge: at a width of 600 the score has 360 and
    // the streak 240, so the two boxes do not overlap.
    GameObject* combo = ui::makeText(root, "txtCombo", "", ui::TextStyle::Heading, {size.x * 0.4f, size.y},
                                     ui::TextAnchor::MiddleRight);
    rectOf(combo)->setAnchor({1, 0.5f}).setPivot({1, 0.5f}).setPosition({0, 0});
    sc->txtCombo = ui::boldLabel(combo, p.primary);
    return root;
}

GameObject* buildLevelDisplay(GameObject* parent, const std::string& progressKey, const std::string& totalLevel) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* root = ui::makeImage(parent, "LVLDisplayChip", p.secondary, {200, 64}, 32);
    root->get<ui::Image>()->shadowOffset = 4;
    root->get<ui::Image>()->shadowColor = p.secondaryDark;
    GameObject* label = ui::makeText(root, "LVLDisplay", "", ui::TextStyle::Heading, {0, 0});
    // The insets from the chip's edges decide the label's area, which is why it is created with
    // size zero.
    rectOf(label)->stretch(12, 4, 12, 4);
    ui::boldLabel(label, p.textOnColor)->bestFit = true;
    auto* lv = label->add<LVLDisplay>();
    lv->theProgressKey = progressKey;
    lv->totalLevel = totalLevel;
    // ShowLevel() returns early while the key is empty, so the label is written here, after both
    // fields are set.
    lv->ShowLevel();
    // The label is returned because it carries LVLDisplay; the chip around it is its parent.
    return label;
}

GameObject* buildCommonButton(GameObject* parent, CommonAction action, const std::string& label,
                              const std::string& arg, GameObject* receiver, ui::ButtonStyle style, Vec2 size) {
    // For sendResumeTheMess a receiver named "Game" gives "sendResumeTheMess(Game)"; without a
    // receiver, arg goes between the brackets as for the other actions.
    std::string name = std::string(actionName(action)) + "(" +
                       (action == CommonAction::sendResumeTheMess && receiver ? receiver->name() : arg) + ")";
    GameObject* b = ui::makeButton(parent, name, label, nullptr, style, size);
    Ref<MyUICommon> common(b->add<MyUICommon>());
    Ref<GameObject> rcv(receiver);
    b->get<ui::Button>()->onClick = [common, action, arg, rcv] {
        MyUICommon* c = common.get();
        // A tap does nothing once the component is gone.
        if (!c) return;
        switch (action) {
            case CommonAction::quitApp: c->quitApp(); break;
            case CommonAction::toHome: c->toHome(); break;
            case CommonAction::replay: c->replay(); break;
            case CommonAction::toAScene: c->toAScene(arg); break;
            case CommonAction::toFacebook: c->toFacebook(); break;
            case CommonAction::toURL: c->toURL(arg); break;
            case CommonAction::URLByInappBrowser: c->URLByInappBrowser(arg); break;
            case CommonAction::sendResumeTheMess: c->sendResumeTheMess(rcv.get()); break;
        }
    };
    return b;
}

GameObject* buildRemotePhoto(GameObject* parent, const std::string& name, Vec2 size, const std::string& url,
                             GameObject* viewFullTarget) {
    const ui::Palette& p = ui::theme().palette;
    // Built hidden, so that enabling it runs with every field set.
    GameObject* frame = ui::makeImage(parent, name, p.surfaceAlt, size);
    frame->setActive(false);
    frame->add<ui::Mask>();
    auto* photo = frame->add<AutoLoadPhoto>();
    auto* fit = frame->add<AutoRatioPhoto>();
    fit->theMaskRect = rectOf(frame);

    // Alpha 0 keeps the image from showing as a white square while it has no photo.
    GameObject* img = ui::makeImage(frame, "thePhoto", Color{1, 1, 1, 0}, size);
    photo->thePhoto = img->get<ui::Image>();
    fit->thePhotoRect = rectOf(img);
    Ref<AutoLoadPhoto> self(photo);
    if (viewFullTarget) {
        img->setName("ClickCallViewFull()");
        img->add<ui::Button>()->onClick = [self] {
            // Taps are ignored until a texture is there to show.
            if (self && self->theTexture2D) self->ClickCallViewFull();
        };
        photo->fullTargetOBJ = viewFullTarget;
    } else {
        img->get<ui::Image>()->raycastTarget = false;
    }

    // Loading: a spinning arc over a soft veil.
    GameObject* loading = ui::makeImage(frame, "_CTNLoading", p.surfaceAlt, {0, 0});
    rectOf(loading)->stretch();
    GameObject* track = spriteOrDisc(loading, "Track", "Sprites/ring", {88, 88}, p.outline);
    GameObject* arc = spriteOrDisc(track, "Arc", "Sprites/ring", {88, 88}, p.primary);
    arc->get<ui::Image>()->fillMethod = ui::FillMethod::Radial360;
    // An arc of 0.28 of the ring is about 101 degrees.
    arc->get<ui::Image>()->fillAmount = 0.28f;
    auto* spin = arc->add<LiteUIRotate>();
    spin->theRect = rectOf(arc);
    // Six degrees a frame clockwise, so a full turn takes 60 frames.
    spin->theAng = -6;
    GameObject* loadText = ui::makeText(loading, "Label", l10n::translate("Photo_Loading"), ui::TextStyle::Caption,
                                        {size.x - 24, 34});
    rectOf(loadText)->setPosition({0, -76});
    photo->ctnLoading = loading;
    loading->setActive(false);

    // Failure: a tap anywhere on it tries again.
    GameObject* fail = ui::makeImage(frame, "_CTNFail", p.surfaceAlt, {0, 0});
    rectOf(fail)->stretch();
    GameObject* retry = GameObject::create("TapOnReload()", fail);
    rectOf(retry)->stretch();
    // The transparent image gives the button a tap area as large as the overlay.
    retry->add<ui::Image>()->color = {1, 1, 1, 0};
    retry->add<ui::Button>()->onClick = [self] {
        if (self) self->TapOnReload();
    };
    GameObject* icon = ui::makeImage(retry, "Icon", p.danger, {88, 88});
    icon->get<ui::Image>()->shape = ui::ImageShape::Ellipse;
    // Keeps the icon from catching the tap in place of the retry button beneath it.
    icon->get<ui::Image>()->raycastTarget = false;
    rectOf(icon)->setPosition({0, 24});
    GameObject* mark = ui::makeText(icon, "Mark", "\xE2\x86\xBB", ui::TextStyle::Title, {88, 88});
    ui::boldLabel(mark, p.textOnColor);
    GameObject* failText = ui::makeText(retry, "Label", l10n::translate("Photo_Retry"), ui::TextStyle::Body,
                                        {size.x - 24, 40});
    ui::boldLabel(failText, p.text);
    rectOf(failText)->setPosition({0, -52});
    photo->ctnFail = fail;
    fail->setActive(false);

    frame->setActive(true);
    // Requested last, when the overlays are wired and the frame has been set active; with an empty
    // url the caller starts the load later.
    if (!url.empty()) photo->CallToLoadPhoto(url, true);
    return frame;
}

}  // namespace ostrel
