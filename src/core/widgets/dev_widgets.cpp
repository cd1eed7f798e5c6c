/*
 * Builds one scene that puts the wallet, lives, countdown, score combo, level label and remote
 * photo side by side, with buttons that call their methods directly. The controller object is
 * created first, because several widget builders take it as the receiver of their messages; it
 * counts or records what arrives and writes it to the status text. The wallet comes before the
 * lives bar, which is built with it. The button callbacks written here hold references and test
 * them, so a tap after a widget is gone does nothing.
 */
#include "core/widgets/dev_widgets.h"

#include <memory>

#include "core/ads/ads_network.h"
#include "core/lives/life_manager.h"
#include "core/lives/lives_builder.h"
#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "core/wallet/wallet_builder.h"
#include "core/widgets/auto_load_photo.h"
#include "core/widgets/panels.h"
#include "core/widgets/score_combo.h"
#include "core/widgets/timer_control.h"
#include "core/widgets/widget_builders.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {
namespace {
using ui::rectOf;

// Turned into the address to load by services::webPhoto.
const char* kPhoto = "gallery/photo0000.jpg";

// The scene's controller: it receives the widgets' messages and shows them.
class DevWidgetsControl : public Behaviour<DevWidgetsControl, "DevWidgetsControl"> {
public:
    // Each goes up by one per message. The status text is overwritten by the next message, so
    // these keep what it loses.
    int timeUps = 0, resumes = 0, resumeTaps = 0;
    // Width and height of the last photo sent, as in "640 x 480"; empty when the message carried
    // no texture.
    std::string lastFullPhoto;
    Ref<ui::Text> status;
    Ref<TimerControl> timer;

    template <class F>
    void fields(F& f) {
        f.field("timeUps", timeUps);
        f.field("resumes", resumes);
        f.field("resumeTaps", resumeTaps);
        f.field("lastFullPhoto", lastFullPhoto);
        f.refs(status, timer);
    }

    // The countdown runs from the start, so the scene shows it at work.
    void start() override {
        // No countdown begins if buildDevWidgets has not set the timer by the time this runs.
        if (TimerControl* t = timer.get()) t->StartCountDown(30);
    }

    void awake() override {
        onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) {
            ++timeUps;
            say("Time is up!");
        });
        onMessage(LifeManager::kResumeMessage, [this](const MessageArg&) {
            ++resumes;
            say("Lives are back: play on");
        });
        // Counted apart from resumes, which follows the life manager's own message.
        onMessage("clickResume", [this](const MessageArg&) {
            ++resumeTaps;
            say("Resumed");
        });
        onMessage("ViewFullPhoto", [this](const MessageArg& a) {
            // The cast needs exactly the type that AutoLoadPhoto::ClickCallViewFull sends; any
            // other throws std::bad_any_cast. The pointer itself can be null, as a tap before a
            // photo has loaded sends an empty one.
            auto tex = std::any_cast<std::shared_ptr<render::Texture>>(a);
            lastFullPhoto = tex ? std::to_string(tex->width()) + " x " + std::to_string(tex->height()) : "";
            say("Full photo " + lastFullPhoto);
        });
    }
    void say(const std::string& s) {
        if (ui::Text* t = status.get()) t->text = s;
    }
};

// The heading takes 16 to 50 from the top of the card, so callers place their content from 52
// downwards.
GameObject* card(GameObject* parent, const std::string& name, const std::string& heading, float yTop, float h) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* c = ui::makePanel(parent, name, {672, h});
    placeTop(c, 0, yTop);
    GameObject* t = ui::makeText(c, "Heading", heading, ui::TextStyle::Caption, {624, 34}, ui::TextAnchor::MiddleLeft);
    t->get<ui::Text>()->bold = true;
    t->get<ui::Text>()->color = p.secondary;
    placeTop(t, 0, 16);
    return c;
}

// The parameter x is the shift from the middle. Four buttons of the default width at -234, -78, 78
// and 234 stand 8 apart and span -308 to 308, inside the card's 672.
GameObject* smallButton(GameObject* parent, const std::string& name, const std::string& label,
                        std::function<void()> fn, ui::ButtonStyle style, float x, float yTop, float w = 148) {
    GameObject* b = ui::makeButton(parent, name, label, std::move(fn), style, {w, 68});
    placeTop(b, x, yTop);
    return b;
}
}  // namespace

// The cards are stacked by hand, 16 apart: 252 to 484, 500 to 712, 728 to 878 and 894 to 1256.
// Changing the height of one means moving those below it.
void buildDevWidgets() {
    const ui::Palette& p = ui::theme().palette;
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);
    GameObject* ctl = GameObject::create("DevWidgetsControl");
    auto* dev = ctl->add<DevWidgetsControl>();

    // Adverts come from the home screen's service object; a scene opened on
    // its own gets one of its own that ends with the scene.
    if (!AdsNetwork::find()) GameObject::create("Adnetworks")->add<AdsNetwork>();

    GameObject* title = ui::makeText(canvas, "Title", "Widgets", ui::TextStyle::Title, {640, 70});
    placeTop(title, 0, 36);
    GameObject* sub = ui::makeText(canvas, "Subtitle", "coins · lives · countdown · combo · photo",
                                   ui::TextStyle::Caption, {640, 32});
    placeTop(sub, 0, 104);

    // Top bar: lives on the left, coins on the right.
    GameObject* coins = buildWallet(canvas);
    // The counter is 76 high and so takes 150 to 226 from the top, between the subtitle, which
    // ends at 136, and the first card at 252.
    rectOf(coins)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-24, -150});
    FlowerManager* wallet = coins->get<FlowerManager>();
    GameObject* lives = buildLivesBar(canvas, wallet, ctl);
    rectOf(lives)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -150});
    // The callbacks below outlive this function, so they capture references that can be tested
    // instead of raw pointers.
    Ref<LifeManager> lm(lives->get<LifeManager>());
    Ref<FlowerManager> fm(wallet);

    // Countdown.
    GameObject* tcard = card(canvas, "TimerCard", "COUNTDOWN", 252, 232);
    // The controller is passed as the receiver, which is how the time-up message reaches its
    // counter.
    GameObject* timer = buildTimer(tcard, ctl, {624, 96});
    placeTop(timer, 0, 58);
    Ref<TimerControl> tc(timer->get<TimerControl>());
    // Lets the controller's start set the opening countdown of 30 seconds.
    dev->timer = tc;
    smallButton(tcard, "StartCountDown(10)", "Start", [tc] { if (tc) tc->StartCountDown(10); },
                ui::ButtonStyle::Primary, -234, 150);
    smallButton(tcard, "onPause()", "Pause", [tc] { if (tc) tc->onPause(); }, ui::ButtonStyle::Ghost, -78, 150);
    smallButton(tcard, "onResume()", "Resume", [tc] { if (tc) tc->onResume(); }, ui::ButtonStyle::Success, 78, 150);
    smallButton(tcard, "penaltyTime(3)", "-3 s", [tc] { if (tc) tc->penaltyTime(3); }, ui::ButtonStyle::Danger,
                234, 150);

    // Score with streaks.
    GameObject* scard = card(canvas, "ScoreCard", "SCORE COMBO", 500, 212);
    GameObject* score = buildScoreCombo(scard, {624, 80});
    placeTop(score, 0, 52);
    Ref<ScoreCombo> sc(score->get<ScoreCombo>());
    // Three buttons of 200 at steps of 208 give the same gap of 8 and the same span of -308 to 308
    // as a row of four.
    smallButton(scard, "onAnswer(true)", "Right", [sc] { if (sc) sc->onAnswer(true); }, ui::ButtonStyle::Success,
                -208, 132, 200);
    smallButton(scard, "onAnswer(false)", "Wrong", [sc] { if (sc) sc->onAnswer(false); }, ui::ButtonStyle::Danger, 0,
                132, 200);
    smallButton(scard, "CallReset()", "Reset", [sc] { if (sc) sc->CallReset(); }, ui::ButtonStyle::Ghost, 208, 132,
                200);

    // Lives and coins at work, with the level label.
    GameObject* lcard = card(canvas, "LivesCard", "LIVES · COINS · LEVEL", 728, 150);
    smallButton(lcard, "LivesToChange(-1)", "- Life", [lm] { if (lm) lm->LivesToChange(-1); },
                ui::ButtonStyle::Danger, -234, 62);
    smallButton(lcard, "LivesToChange(1)", "+ Life", [lm] { if (lm) lm->LivesToChange(1); },
                ui::ButtonStyle::Success, -78, 62);
    // Goes through the real payment: from a balance of 100, three taps leave 10, and the fourth is
    // refused with the alert and the coin dialog.
    smallButton(lcard, "SpendCash(30)", "Pay 30", [fm] { if (fm) fm->SpendCash(30); }, ui::ButtonStyle::Accent, 78,
                62);
    GameObject* lvl = buildLevelDisplay(lcard, MyUtils::prKeyDifferences,
                                        std::to_string(MyUtils::stageAmountDiffe));
    // The builder returns an object inside the widget, so it is the parent that is placed and
    // sized. It fills the fourth column of the button row.
    placeTop(lvl->parent(), 234, 64);
    rectOf(lvl->parent())->setSize({148, 64});

    // A remote photo that covers its frame.
    GameObject* pcard = card(canvas, "PhotoCard", "REMOTE PHOTO", 894, 362);
    // The controller is passed along as the receiver, and its "ViewFullPhoto" handler reports the
    // size of the photo.
    GameObject* photo = buildRemotePhoto(pcard, "AutoLoadPhoto", {288, 288}, services::webPhoto(kPhoto), ctl);
    rectOf(photo)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({24, -58});
    Ref<AutoLoadPhoto> alp(photo->get<AutoLoadPhoto>());
    GameObject* statusCaption = ui::makeText(pcard, "StatusCaption", "Messages", ui::TextStyle::Caption, {320, 30},
                                             ui::TextAnchor::MiddleLeft);
    rectOf(statusCaption)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({336, -66});
    GameObject* status = ui::makeText(pcard, "Status", "Tap the photo to view it", ui::TextStyle::Body, {312, 120},
                                      ui::TextAnchor::UpperLeft);
    status->get<ui::Text>()->color = p.text;
    // The photo ends at 24 + 288 = 312, so this column starts at 336 and its 312 wide parts end at
    // 648, 24 short of the card's edge.
    rectOf(status)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({336, -100});
    dev->status = status->get<ui::Text>();
    // The address is the one already set, so CallToLoadPhoto keeps the present picture while the
    // new request runs; true has the photo fitted to its frame again.
    GameObject* reload = ui::makeButton(pcard, "CallToLoadPhoto()", "Load again",
                                        [alp] { if (alp) alp->CallToLoadPhoto(alp->theURL, true); },
                                        ui::ButtonStyle::Secondary, {312, 72});
    rectOf(reload)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({336, -188});
    // Built with the controller as its target, while the home button below gets none.
    GameObject* resume = buildCommonButton(pcard, CommonAction::sendResumeTheMess, "Resume", "", ctl,
                                           ui::ButtonStyle::Ghost, {148, 64});
    rectOf(resume)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({336, -276});
    GameObject* home = buildCommonButton(pcard, CommonAction::toHome, "Home", "", nullptr, ui::ButtonStyle::Primary,
                                         {148, 64});
    // Resume takes 336 to 484 and this one 500 to 648, so the pair is as wide as the reload button
    // above.
    rectOf(home)->setAnchor({0, 1}).setPivot({0, 1}).setPosition({500, -276});
}

}  // namespace ostrel
