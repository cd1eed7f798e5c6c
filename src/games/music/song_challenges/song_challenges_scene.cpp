/*
 * Builds the Song Challenges scene and wires the controller, the listener and their displays to
 * each other. Inside the play screen sit three parts that the controller shows in turn: the choice
 * of a challenge, the listening card and the answers with their bonus dial. The index k of a
 * challenge is shared by its button, its display and the listener's theChalID, so the orders must
 * agree. Widths on the song bar are in units of 30 a second and must match the timings in
 * SCLListen.
 */
#include "games/music/song_challenges/song_challenges_scene.h"

#include "core/save/temp_save.h"
#include "games/music/frame/ans_options_panel.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/song_challenges/scl_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
constexpr int kGameNumber = 38;
constexpr int kOptions = 4;
constexpr float kBarHeight = 34;
constexpr float kBarScale = 2;  // the 300-unit bar is drawn 600 wide
using ui::rectOf;

// Gives names such as "C5_Fill[3]".
std::string indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// An element on the song bar, from `x` (song-bar units) and `width` wide;
// one that fills backwards ends at `x` and is mirrored, so its fill grows
// from there to the left.
GameObject* onBar(GameObject* bar, const std::string& name, float x, float width, Color c, bool fillsBackwards = false) {
    GameObject* o = ui::makeImage(bar, name, c, {width, kBarHeight}, 0);
    auto* r = rectOf(o);
    // Anchor and pivot both sit at the left, so x is the distance from the parent's left end to
    // the element's own left edge. SCLListen relies on this when it moves a marker by writing 30 ×
    // seconds into anchoredPosition.x.
    r->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setPosition({x, 0});
    o->get<ui::Image>()->raycastTarget = false;
    if (fillsBackwards) {
        // The flip turns about the left pivot, so the element lies to the left of x: x 300 and
        // width 150 cover 300 down to 150.
        o->transform().localScale = {-1, 1, 1};
    }
    return o;
}

// Expects an object that already has an Image. It starts empty, and SCLListen later drives
// fillAmount from 0 to 1.
ui::Image* fillOf(GameObject* o, Color c) {
    auto* img = o->get<ui::Image>();
    img->color = c;
    img->fillMethod = ui::FillMethod::Horizontal;
    img->fillAmount = 0;
    return img;
}

GameObject* songBar(GameObject* display) {
    const auto& pal = ui::theme().palette;
    GameObject* holder = GameObject::create("BarHolder", display);
    rectOf(holder)->setSize({SCLListen::kWidOfSongBack, kBarHeight}).setPosition({0, -40});
    // Scaling the holder lets everything inside keep song-bar units; the tick font of 12 is
    // doubled along with the bar.
    holder->transform().localScale = {kBarScale, kBarScale, 1};
    GameObject* bar = ui::makeImage(holder, "SongBar", pal.outline, {SCLListen::kWidOfSongBack, kBarHeight}, 8);
    bar->get<ui::Image>()->raycastTarget = false;
    for (int s : {0, 5, 10}) {
        GameObject* tick = ui::makeText(holder, "Tick" + std::to_string(s), std::to_string(s) + "s",
                                        ui::TextStyle::Caption, {40, 20});
        // The same 30 units a second as the markers, so the labels stand at 0, 150 and 300.
        rectOf(tick)->setAnchor({0, 0.5f}).setPosition({30.f * s, -30});
        tick->get<ui::Text>()->fontSize = 12;
    }
    // The bar is returned, not the holder, so that x = 0 for the markers is the bar's left end.
    return bar;
}

void buildDisplays(GameObject* card, SCLListen* listen) {
    const auto& pal = ui::theme().palette;
    const Color mark{pal.accent.r, pal.accent.g, pal.accent.b, 0.45f};
    // The six displays are stretched over the same card and left inactive; ShowTheMusic switches
    // on the one that was picked.
    for (int k = 0; k < SCLListen::kKinds; ++k) {
        GameObject* display = GameObject::create(indexed("_CContainers", k), card);
        rectOf(display)->stretch();
        listen->cContainers[k] = display;
        GameObject* name = ui::makeText(display, "Name", l10n::translate("SCL_Kind" + std::to_string(k)),
                                        ui::TextStyle::Title, {560, 70});
        rectOf(name)->setAnchor({0.5f, 1}).setPosition({0, -70});
        name->get<ui::Text>()->color = pal.primary;
        GameObject* what = ui::makeText(display, "What", l10n::translate("SCL_What" + std::to_string(k)),
                                        ui::TextStyle::Body, {560, 80});
        rectOf(what)->setAnchor({0.5f, 1}).setPosition({0, -140});
        what->get<ui::Text>()->color = pal.textMuted;
        GameObject* bar = songBar(display);
        switch (k) {
            case 0: {
                // 30 units are the one second heard. The fill is a child of the marker, so moving
                // the marker to the drawn start carries the fill with it.
                GameObject* back = onBar(bar, "C0_ActiveBack", 0, 30, mark);
                listen->c0ActiveBack = rectOf(back);
                listen->c0Fill = fillOf(onBar(back, "C0_Fill", 0, 30, pal.primary), pal.primary);
                break;
            }
            case 1: {
                // Two seconds at pitch 3 cover six seconds of song, hence 6 × 30 = 180 units. With
                // the latest start of 4 s the marker spans 120 to 300 and just reaches the bar's
                // end.
                GameObject* back = onBar(bar, "C1_ActiveBack", 0, 180, mark);
                listen->c1ActiveBack = rectOf(back);
                listen->c1Fill = fillOf(onBar(back, "C1_Fill", 0, 180, pal.primary), pal.primary);
                break;
            }
            case 2:
                // Five seconds are 150 units. The forward fill covers 0 to 150 and the mirrored
                // one 300 down to 150, so they close on each other at the middle.
                listen->c2Forth = fillOf(onBar(bar, "C2_Forth", 0, 150, pal.success), pal.success);
                listen->c2Back = fillOf(onBar(bar, "C2_Back", 300, 150, pal.secondary, true), pal.secondary);
                break;
            case 3:
                // Here both fills start at 150 and move apart, one to 300 and the other to 0.
                listen->c3Forth = fillOf(onBar(bar, "C3_Forth", 150, 150, pal.success), pal.success);
                listen->c3Back = fillOf(onBar(bar, "C3_Back", 150, 150, pal.secondary, true), pal.secondary);
                break;
            case 4:
                listen->c4Fill = fillOf(onBar(bar, "C4_Fill", 300, 150, pal.secondary, true), pal.secondary);
                break;
            // Reached by kind 5. Each marker is 15 units wide, half a second of song; all are
            // built at 0 and placed when ShowTheMusic has shuffled the seconds.
            default: {
                for (int i = 0; i < SCLListen::kPieces; ++i) {
                    GameObject* back = onBar(bar, indexed("C5_Backs", i), 0, 15, mark);
                    listen->c5Backs[i] = rectOf(back);
                    listen->c5Fill[i] = fillOf(onBar(back, indexed("C5_Fill", i), 0, 15, pal.primary), pal.primary);
                }
                GameObject* counter = ui::makeText(display, "C5_Counter", "", ui::TextStyle::Heading, {300, 60});
                rectOf(counter)->setPosition({0, -130});
                // Empty until the first piece starts, when it reads "1 / 6".
                listen->c5Counter = counter->get<ui::Text>();
                break;
            }
        }
        display->setActive(false);
    }
}

}  // namespace

void buildSongChallengesScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("SCLControl");
    auto* control = controlObj->add<SCLControl>();
    GameObject* listenObj = GameObject::create("_ListenManager");
    auto* listen = listenObj->add<SCLListen>();
    auto* first = listenObj->add<audio::AudioSource>();
    auto* second = listenObj->add<audio::AudioSource>();
    // Two sources are needed because kinds 2 and 3 play forwards and backwards at once. The order
    // counts: index 0 is the one used by the other kinds and by the reveal.
    listen->mPlayers = {first, second};
    // The link goes both ways: the controller starts a listening, and the listener reports its end
    // through this pointer. Without it the game would stay in Listening.
    listen->control = control;
    control->listenManager = listen;

    const std::string& title = tempSave::listGameNames[kGameNumber];
    GameObject* canvas = music::makeQuizCanvas(title);
    GameObject* playUI = music::makePlayScreen(canvas);
    control->playUI = playUI;
    control->roundTxt = music::makeRoundLabel(playUI, "_RoundTxt", 70)->get<ui::Text>();
    GameObject* scoreText = ui::makeText(playUI, "txtScore", "score: 0", ui::TextStyle::Heading, {600, 50});
    rectOf(scoreText)->setAnchor({0.5f, 1}).setPosition({0, -150});
    scoreText->get<ui::Text>()->color = pal.text;
    control->txtScore = scoreText->get<ui::Text>();

    // The choice of a challenge: six buttons, used ones pale.
    GameObject* intro = GameObject::create("_RoundIntro", playUI);
    rectOf(intro)->stretch();
    GameObject* pick = ui::makeText(intro, "Pick", l10n::translate("SCL_Pick"), ui::TextStyle::Heading, {620, 60});
    rectOf(pick)->setAnchor({0.5f, 1}).setPosition({0, -240});
    // The "3" is a literal of its own because a hex escape takes in all the hex digits that
    // follow; joined up, it would become part of \x97. The entries follow the order of the kinds.
    const char* glyphs[SCLListen::kKinds] = {"1s", "\xC3\x97" "3", "\xE2\x87\x86", "\xE2\x87\x84", "\xE2\x97\x80\xE2\x97\x80",
                                             "\xE2\x9C\x82"};
    // Used in rotation by k % 3, so kinds 0 and 3 share a style, as do 1 and 4, and 2 and 5.
    const ui::ButtonStyle styles[3] = {ui::ButtonStyle::Primary, ui::ButtonStyle::Secondary, ui::ButtonStyle::Success};
    for (int k = 0; k < SCLListen::kKinds; ++k) {
        // k is captured by value, so each button reports its own kind after the loop has moved on.
        GameObject* b = ui::makeButton(intro, "AChallengePick(" + std::to_string(k) + ")", "",
                                       [control, k] { control->AChallengePick(k); }, styles[k % 3], {300, 170});
        // Two columns, with the row from integer division: k = 3 gives x 165 and y -380 - 200 =
        // -580. Steps of 330 across and 200 down leave 30 units between buttons of 300 by 170.
        rectOf(b)->setAnchor({0.5f, 1}).setPosition({k % 2 ? 165.f : -165.f, -380.f - (k / 2) * 200.f});
        // The controller fades the button, glyph and label together through this group's alpha.
        b->add<ui::CanvasGroup>();
        // The used look comes from that alpha of 0.3; a wash-out on top would change it a second
        // time.
        b->get<ui::Button>()->disabledWashOut = 0;
        GameObject* glyph = ui::makeText(b, "Glyph", glyphs[k], ui::TextStyle::Title, {280, 80});
        rectOf(glyph)->setPosition({0, 28});
        glyph->get<ui::Text>()->color = pal.textOnColor;
        GameObject* label = b->find("Text");
        label->get<ui::Text>()->text = l10n::translate("SCL_Kind" + std::to_string(k));
        rectOf(label)->stretch(12, 100, 12, 12);
        // Must land at index k, because CallANewRound pairs this array with avaiChallenges entry
        // by entry.
        control->challOBJs[k] = b->get<ui::Button>();
    }

    control->roundIntro = intro;

    // The listening: the chosen challenge's display and the record.
    GameObject* play = ui::makePanel(playUI, "_RoundPlay", {660, 620});
    rectOf(play)->setPosition({0, -100});
    buildDisplays(play, listen);
    GameObject* disc = music::makeListeningDisc(play, "Record", 200, {first, second});
    rectOf(disc)->setAnchor({0.5f, 0}).setPosition({0, 150});
    control->roundPlay = play;

    // The answers under the bonus dial.
    GameObject* answerBox = GameObject::create("_AnswerContainer", playUI);
    rectOf(answerBox)->stretch();
    // The dial is three discs stacked: a grey base, the accent fill and a smaller disc over the
    // middle. What stays visible is a ring (170 - 124) / 2 = 23 units wide, with the points inside
    // it.
    GameObject* dialBack = ui::makeImage(answerBox, "BonusBack", music::discSprite(), {170, 170});
    dialBack->get<ui::Image>()->color = pal.outline;
    rectOf(dialBack)->setAnchor({0.5f, 1}).setPosition({0, -310});
    GameObject* dial = ui::makeImage(dialBack, "_FillBonus", music::discSprite(), {170, 170});
    auto* dialImg = dial->get<ui::Image>();
    dialImg->color = pal.accent;
    // showBonus sets the fill to the share of time left, so half the ring remains after 5 of the
    // 10 seconds.
    dialImg->fillMethod = ui::FillMethod::Radial360;
    GameObject* inner = ui::makeImage(dialBack, "Inner", music::discSprite(), {124, 124});
    inner->get<ui::Image>()->color = pal.surface;
    GameObject* bonus = ui::makeText(dialBack, "txtBonusPoint", "100", ui::TextStyle::Title, {124, 80});
    bonus->get<ui::Text>()->color = pal.accentDark;
    control->fillBonus = dialImg;
    control->txtBonusPoint = bonus->get<ui::Text>();
    // The panel reports whether the choice was right, not which song was chosen. It is built
    // inside the answer box, so one setActive shows or hides it with the dial.
    control->optionsManager = buildAnswerPanel(answerBox, kOptions, [control](bool right) { control->UserAnswer(right); });
    control->answerContainer = answerBox;

    // The start panel and the end panel call the same method, so PrepareANewGame has to clear
    // whatever a finished game left behind.
    control->pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("SCL_HowTo"),
                                             "PrepareANewGame()", [control] { control->PrepareANewGame(); });
    control->over = music::makeQuizEndPanel("_Over", [control] { control->PrepareANewGame(); }, "PrepareANewGame()");
}

}  // namespace ostrel
