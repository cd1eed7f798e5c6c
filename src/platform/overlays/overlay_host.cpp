/*
 * Reconciles the overlay canvas with the services once a frame. The toast and the vibration pulse
 * are built once, hidden, and later only switched on and off by time; the dialog, advert and
 * leaderboard panels are destroyed and built anew when the state remembered here differs from what
 * the service reports. Buttons change nothing on screen themselves: they call the service, and the
 * next sync that sees the new state replaces the panel. The toast is synced last, so panels
 * rebuilt in the same frame already exist when it looks for a free spot.
 */
#include "platform/overlays/overlay_host.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/ads/ads.h"
#include "platform/engine/engine.h"
#include "platform/l10n/l10n.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/game_services.h"
#include "platform/utility/notices.h"

namespace ostrel::overlays {
namespace {
using utility::Dialogs;
using utility::GameServices;

std::string rewardIn(int seconds) {
    std::string t = l10n::translate("Ad_RewardIn");
    auto at = t.find("{0}");
    // The 3 is the length of "{0}". "Reward in {0} s" with 4 seconds gives "Reward in 4 s"; a
    // translation without the placeholder gets the number appended after a space.
    return at == std::string::npos ? t + " " + std::to_string(seconds) : t.replace(at, 3, std::to_string(seconds));
}

// A full-screen shade that catches every tap, so nothing below is touched.
GameObject* makeShade(GameObject* parent, const std::string& name, float alpha) {
    GameObject* shade = ui::makeImage(parent, name, Color{0.08f, 0.05f, 0.2f, alpha});
    ui::rectOf(shade)->stretch();
    return shade;
}

void setText(GameObject* o, const std::string& s) {
    // A missing object or one without a Text is skipped, so callers can pass the result of a
    // lookup unchecked.
    if (!o) return;
    if (auto* t = o->get<ui::Text>()) t->text = s;
}
}  // namespace

void OverlayHost::awake() {
    GameObject* toast = ui::makePanel(&gameObject(), "_Toast", {640, 96}, ui::PanelStyle::Sheet);
    // Anchored to the middle of the bottom edge, so the y values that placeToast sets later are
    // heights above that edge.
    ui::rectOf(toast)->setAnchor({0.5f, 0.f}).setSize({640, 96}).setPosition({0, 140});
    GameObject* label = ui::makeText(toast, "Text", "", ui::TextStyle::Caption, {600, 80});
    if (auto* t = label->get<ui::Text>()) {
        t->rich = false;
        t->color = ui::theme().palette.textOnColor;
    }
    if (auto* img = toast->get<ui::Image>()) {
        // Taps go through the toast to whatever lies beneath it.
        img->raycastTarget = false;
        img->color = Color{0.12f, 0.09f, 0.24f, 0.94f};  // readable over any picture
        img->cornerRadius = 48;
        img->shadowOffset = 0;
    }
    toast->setActive(false);
    toast_ = toast;

    GameObject* pulse = makeShade(&gameObject(), "_VibratePulse", 0.f);
    if (auto* img = pulse->get<ui::Image>()) {
        img->color = Color{1, 1, 1, 0.35f};
        // Unlike the shades behind panels, the pulse must not catch taps: it spans the whole
        // screen while play goes on.
        img->raycastTarget = false;
    }
    pulse->setActive(false);
    pulse_ = pulse;
}

void OverlayHost::update() {
    syncLeaderboards();
    syncDialog();
    syncAdvert();
    syncToast();
}

// --- alert dialogs ---------------------------------------------------------

void OverlayHost::syncDialog() {
    const utility::AlertDialog* d = Dialogs::current();
    // 0 stands for no dialog. Comparing ids rather than mere presence also replaces the panel when
    // one dialog directly follows another.
    uint64_t want = d ? d->id : 0;
    if (want == shownDialog_) return;
    if (dialog_) destroy(dialog_.get());
    dialog_ = nullptr;
    shownDialog_ = want;
    if (d) buildDialog();
}

// Needs a current dialog, as d is used without a check; syncDialog calls this only when there is
// one.
void OverlayHost::buildDialog() {
    const utility::AlertDialog* d = Dialogs::current();
    GameObject* root = GameObject::create("_AlertDialog", &gameObject());
    ui::rectOf(root)->stretch();
    makeShade(root, "Shade", 0.55f);
    // The card grows with its message, so a long one never runs into the
    // title or the buttons.
    constexpr float kWidth = 600, kTextWidth = 540, kTitleBand = 110, kButtonBand = 150, kPad = 30;
    GameObject* card = ui::makePanel(root, "AlertCard", {kWidth, 400});
    GameObject* title = ui::makeText(card, "Title", d->title, ui::TextStyle::Heading, {kTextWidth, 64});
    GameObject* msg = ui::makeText(card, "Message", d->message, ui::TextStyle::Body, {kTextWidth, 60});
    for (auto* o : {title, msg})
        if (auto* t = o->get<ui::Text>()) t->rich = false;  // texts may come from outside
    float msgHeight = 60;
    // The text is measured at the width set above, then held between 40 and 700 so that the card
    // neither collapses nor grows without bound.
    if (auto* t = msg->get<ui::Text>()) msgHeight = std::clamp(t->preferredSize().y, 40.f, 700.f);
    ui::rectOf(msg)->setSize({kTextWidth, msgHeight});
    // Positions below are measured from the card's centre, y up. A message 200 high gives a card
    // of 110 + 200 + 150 + 30 = 490: the title sits at 180, the message at 35 (from 135 down to
    // -65) and the buttons at -165, so their top edge at -121 stays clear of the text.
    float height = kTitleBand + msgHeight + kButtonBand + kPad;
    ui::rectOf(card)->setSize({kWidth, height});
    ui::rectOf(title)->setPosition({0, height / 2 - kTitleBand / 2 - 10});
    ui::rectOf(msg)->setPosition({0, height / 2 - kTitleBand - msgHeight / 2});
    size_t n = d->buttons.size();
    for (size_t i = 0; i < n; ++i) {
        // Captured by value, since the press comes long after this loop has ended.
        int index = static_cast<int>(i);
        auto style = (n == 2 && i == 1) ? ui::ButtonStyle::Ghost : ui::ButtonStyle::Primary;
        float width = n == 2 ? 250.f : 360.f;
        GameObject* b = ui::makeButton(card, "DialogButton(" + std::to_string(i) + ")", d->buttons[i],
                                       [index] { Dialogs::press(index); }, style, {width, 88});
        // Two buttons of 250 centred at -135 and 135 span -260 to -10 and 10 to 260, which leaves
        // a gap of 20 and stays within the text width.
        float x = n == 2 ? (i == 0 ? -135.f : 135.f) : 0.f;
        ui::rectOf(b)->setPosition({x, -height / 2 + kButtonBand / 2 + 5});
    }
    dialog_ = root;
}

// --- adverts -----------------------------------------------------------------

void OverlayHost::syncAdvert() {
    bool up = ads::showing();
    // Rebuilding happens only when the advert appears or goes; the code after this block runs
    // every frame to keep the countdown or the close hint current, including the frame in which
    // the panel was built.
    if (up != advertUp_) {
        advertUp_ = up;
        if (advert_) destroy(advert_.get());
        advert_ = nullptr;
        if (up) buildAdvert();
    }
    if (!up || !advert_) return;
    GameObject* a = advert_.get();
    float shown = ads::secondsShown();
    if (ads::showingKind() == ads::Kind::Rewarded) {
        // Rounded up, so 3.8 seconds left reads 4 and the count reaches 0 only when the full time
        // has been shown; max keeps it at 0 afterwards.
        int left = std::max(0, static_cast<int>(std::ceil(ads::kRewardedSeconds - shown)));
        setText(a->findDeep("Countdown"), left > 0 ? rewardIn(left) : l10n::translate("Ad_RewardEarned"));
    } else {
        bool closable = shown >= ads::kInterstitialMinSeconds;
        if (GameObject* hint = a->findDeep("CloseHint")) hint->setActive(closable);
    }
}

void OverlayHost::buildAdvert() {
    GameObject* root = GameObject::create("_Advert", &gameObject());
    ui::rectOf(root)->stretch();
    GameObject* shade = makeShade(root, "Shade", 0.92f);
    if (auto* img = shade->get<ui::Image>()) {
        img->gradient = true;
        img->color = ui::theme().palette.secondaryDark;
        img->gradientTop = ui::theme().palette.primary;
    }
    GameObject* card = ui::makePanel(root, "AdCard", {600, 600});
    ui::makeText(card, "AdTitle", l10n::translate("Ad_Title"), ui::TextStyle::Caption, {540, 40});
    ui::rectOf(card->find("AdTitle"))->setPosition({0, 250});
    GameObject* pitch = ui::makeText(card, "AdPitch", l10n::translate("Ad_Pitch"), ui::TextStyle::Title,
                                     {540, 260});
    ui::rectOf(pitch)->setPosition({0, 40});
    if (ads::showingKind() == ads::Kind::Rewarded) {
        // The 5 is only a first text: syncAdvert writes the real remaining seconds in the same
        // call. It finds this object, and CloseHint below, by name, so a rename here would
        // silently stop the updates.
        GameObject* count = ui::makeText(card, "Countdown", rewardIn(5), ui::TextStyle::Heading, {540, 60});
        ui::rectOf(count)->setPosition({0, -150});
        GameObject* skip = ui::makeButton(root, "SkipAd()", l10n::translate("Ad_Skip"), [] { ads::skipRewarded(); },
                                          ui::ButtonStyle::Ghost, {200, 80});
        ui::rectOf(skip)->setAnchor({1, 1}).setPosition({-130, -90});
    } else {
        // The whole screen closes it, once it has been up for a second.
        GameObject* closer = ui::makeButton(root, "CloseAd()", "", [] { ads::tapInterstitial(); },
                                            ui::ButtonStyle::Ghost, {720, 1280});
        ui::rectOf(closer)->stretch();
        // Fully transparent, so the advert stays visible through the button that spans it.
        if (auto* img = closer->get<ui::Image>()) img->color = Color{0, 0, 0, 0};
        GameObject* hint = ui::makeText(card, "CloseHint", l10n::translate("Ad_TapToClose"), ui::TextStyle::Body, {540, 50});
        ui::rectOf(hint)->setPosition({0, -200});
        // Hidden until syncAdvert sees that the minimum showing time has passed.
        hint->setActive(false);
    }
    advert_ = root;
}

// --- leaderboards ------------------------------------------------------------

void OverlayHost::syncLeaderboards() {
    int want = static_cast<int>(GameServices::view());
    // The panel is built once per change of view, so its texts are read from the services at that
    // moment and not every frame.
    if (want == boardsView_) return;
    boardsView_ = want;
    if (boards_) destroy(boards_.get());
    boards_ = nullptr;
    if (want != static_cast<int>(GameServices::View::None)) buildLeaderboards();
}

void OverlayHost::buildLeaderboards() {
    GameObject* root = GameObject::create("_Leaderboards", &gameObject());
    ui::rectOf(root)->stretch();
    makeShade(root, "Shade", 0.6f);
    GameObject* card = ui::makePanel(root, "BoardCard", {640, 1000});
    std::string heading = l10n::translate("Board_Title");
    std::vector<std::string> lines;
    switch (GameServices::view()) {
        case GameServices::View::OneLeaderboard: {
            heading = GameServices::boardTitle(GameServices::viewedBoard());
            int rank = 1;
            // The rank is just the position in the order received, so two equal scores still get
            // different numbers.
            for (auto s : GameServices::topScores(GameServices::viewedBoard(), 10))
                lines.push_back(std::to_string(rank++) + ".  " + std::to_string(s));
            break;
        }
        case GameServices::View::Achievements:
            heading = l10n::translate("Board_Achievements");
            lines.push_back(l10n::translate("Board_AchievementsHint"));
            break;
        // Any other view lists the boards with the best score of each. None does not get here,
        // because syncLeaderboards builds nothing for it.
        default:
            for (auto& e : GameServices::leaderboards())
                lines.push_back(GameServices::boardTitle(e.board) + ":  " + std::to_string(e.best));
    }
    if (lines.empty()) lines.push_back(l10n::translate("Board_NoScores"));
    GameObject* title = ui::makeText(card, "Title", heading, ui::TextStyle::Heading, {580, 64});
    ui::rectOf(title)->setPosition({0, 430});
    std::string body;
    // The list box has a fixed height, so at most 16 lines go in; of 20 boards the last four are
    // left out. The line break goes before each line but the first.
    for (size_t i = 0; i < lines.size() && i < 16; ++i) body += (i ? "\n" : "") + lines[i];
    GameObject* list = ui::makeText(card, "Scores", body, ui::TextStyle::Body, {560, 720});
    ui::rectOf(list)->setPosition({0, 20});
    if (auto* t = list->get<ui::Text>()) t->rich = false;
    GameObject* close = ui::makeButton(card, "CloseLeaderboards()", l10n::translate("Btn_Close"), [] { GameServices::closeView(); },
                                       ui::ButtonStyle::Primary, {300, 88});
    ui::rectOf(close)->setPosition({0, -420});
    boards_ = root;
}

// --- toasts and the vibration pulse ------------------------------------------

namespace {
// The canvas box (y up) that an element covers, its corners through its
// canvas's matrix.
std::optional<render::Rect> canvasBoxOf(const GameObject* o) {
    Affine2 m;
    auto* rt = o->get<ui::RectTransform>();
    if (!rt || !ui::canvasMatrixOf(o, m)) return std::nullopt;
    auto c = render::corners(m, rt->rect());
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Taking the extremes of all corners gives an upright box that encloses the element even when
    // its matrix rotates or flips it.
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return render::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const render::Rect& a, const render::Rect& b) {
    // Strict comparisons: a box ending at x = 100 and one starting there only touch, and do not
    // count as overlapping.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A toast never covers a button: low on the screen, else high, else in the middle.
void placeToast(GameObject* toast) {
    // Boxes are computed from laid-out rectangles, so the layout is brought up to date before the
    // buttons are measured, and again after each move of the toast.
    ui::updateLayout();
    std::vector<render::Rect> buttons;
    World::get().forEachObject([&](GameObject& o) {
        auto* b = o.get<ui::Button>();
        // Hidden or disabled buttons do not take up a spot.
        if (!b || !b->isActiveAndEnabled()) return;
        if (auto box = canvasBoxOf(&o)) buttons.push_back(*box);
    });
    float h = render::Display::canvasSize().y;
    // Tried in this order; a canvas 1280 high gives 140, 1080, 640 and finally 60.
    const float spots[] = {140, h - 200, h * 0.5f, 60};
    for (float y : spots) {
        ui::rectOf(toast)->setPosition({0, y});
        ui::updateLayout();
        auto box = canvasBoxOf(toast);
        // A toast whose box cannot be determined stays at the spot being tried.
        if (!box || std::none_of(buttons.begin(), buttons.end(), [&](auto& b) { return overlaps(*box, b); })) return;
    }
    // With every spot taken, the toast goes to the first one all the same.
    ui::rectOf(toast)->setPosition({0, spots[0]});
}
}  // namespace

void OverlayHost::syncToast() {
    double now = Time::unscaledTime();
    if (utility::lastToast() != toastText_ && !utility::lastToast().empty()) {
        toastText_ = utility::lastToast();
        // A text that arrives at 10.0 is shown while the time is below 13.0. The place is chosen
        // once, on arrival, and kept for that span.
        toastUntil_ = now + 3.0;
        setText(toast_ ? toast_->find("Text") : nullptr, toastText_);
        if (GameObject* t = toast_.get()) {
            t->setActive(true);
            placeToast(t);
        }
    }
    if (toast_) toast_->setActive(now < toastUntil_);
    // Compares a running count, so several vibrations between two frames make one pulse, and
    // another during a pulse restarts its 0.12 seconds.
    if (utility::vibrations() != vibrationsSeen_) {
        vibrationsSeen_ = utility::vibrations();
        pulseUntil_ = now + 0.12;
    }
    if (pulse_) pulse_->setActive(now < pulseUntil_);
}

}  // namespace ostrel::overlays
