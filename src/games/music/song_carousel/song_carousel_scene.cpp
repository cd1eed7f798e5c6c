/*
 * Builds the carousel's object tree in code and gives the controller references to the parts it
 * drives: the audio source, the colours, the timer, the score, the cards and two panels. The
 * controller is created first because the timer, the card buttons and the panel buttons are handed
 * it or capture it. Inside the ring, one loop sets a card's place, its button callback and its
 * position in the controller's lists, so a single index means the same card everywhere. Play
 * begins when a panel button calls MakeANewGame.
 */
#include "games/music/song_carousel/song_carousel_scene.h"

#include "core/save/temp_save.h"
#include "core/widgets/widget_builders.h"
#include "games/music/frame/quiz_panels.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/song_carousel/gmt_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
constexpr int kGameNumber = 30;
constexpr int kCards = 6;
// The loop the cards turn on, clockwise from the top left: two columns of
// three places, spaced so that two cards on their way never overlap.
constexpr float kColumn = 190, kRow = 290, kRingCentreFromTop = 630;
constexpr Vec2 kCardSize{240, 104};
// Neighbours in the array are neighbours on the ring, and the last place (-190, 0) leads back to
// the first (-190, 290). Columns are 380 apart and cards 240 wide, leaving 140 between them; rows
// are 290 apart and cards 104 high, leaving 186.
const Vec2 kPlaces[kCards] = {{-kColumn, kRow}, {kColumn, kRow},   {kColumn, 0},
                              {kColumn, -kRow}, {-kColumn, -kRow}, {-kColumn, 0}};
using ui::rectOf;

}  // namespace

void buildSongCarouselScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("GMTControl");
    auto* control = controlObj->add<GMTControl>();
    auto* player = controlObj->add<audio::AudioSource>();
    control->mPlayer = player;
    control->aColor = {pal.surface, pal.success, pal.danger};

    const std::string& title = tempSave::listGameNames[kGameNumber];
    GameObject* canvas = music::makeQuizCanvas(title);
    GameObject* playUI = music::makePlayScreen(canvas);
    control->playUI = playUI;
    GameObject* timer = buildTimer(playUI, controlObj, {600, 100});
    rectOf(timer)->setAnchor({0.5f, 1}).setPosition({0, -70});
    control->theTimer = timer->get<TimerControl>();
    control->sCombo = music::makeQuizScore(playUI);
    rectOf(&control->sCombo->gameObject())->setAnchor({0.5f, 1}).setPosition({0, -165});

    // The ring: the record in the middle, the cards at their home places,
    // clockwise from the top.
    GameObject* ring = GameObject::create("Carousel", playUI);
    rectOf(ring)->setSize({680, 720});
    // Anchored to the top edge, so the offset down is negative. The top row's centres lie 630 -
    // 290 = 340 below that edge.
    rectOf(ring)->setAnchor({0.5f, 1}).setPosition({0, -kRingCentreFromTop});
    // 440 by 640, so its edge runs 30 units outside the card centres. It is decoration and must
    // not catch taps.
    GameObject* track = ui::makeImage(ring, "Track", Color{pal.secondary.r, pal.secondary.g, pal.secondary.b, 0.12f},
                                      {kColumn * 2 + 60, kRow * 2 + 60}, 60);
    track->get<ui::Image>()->raycastTarget = false;
    GameObject* disc = music::makeListeningDisc(ring, "Record", 130, {player});
    (void)disc;
    for (int i = 0; i < kCards; ++i) {
        // i is captured by value so that each button keeps its own index; a reference would dangle
        // once the loop ends. The control pointer is raw, so the controller must outlive the
        // buttons.
        GameObject* card = ui::makeButton(ring, "UserAnswer(" + std::to_string(i) + ")", "",
                                          [control, i] { control->UserAnswer(i); }, ui::ButtonStyle::Ghost,
                                          kCardSize);
        rectOf(card)->setPosition(kPlaces[i]);
        auto* back = card->get<ui::Image>();
        back->color = pal.surface;
        back->cornerRadius = 28;
        back->shadowOffset = 6;
        back->shadowColor = pal.shadow;
        GameObject* label = card->find("Text");
        label->setName("sNames[" + std::to_string(i) + "]");
        rectOf(label)->stretch(16, 8, 16, 8);
        auto* t = label->get<ui::Text>();
        t->color = pal.text;
        t->fontSize = 28;
        t->bestFit = true;
        t->minSize = 18;
        // Song titles are data: with rich text off, characters that look like markup stay plain
        // text.
        t->rich = false;
        // The three lists grow together; an entry missing from one would shift the later cards
        // against their UserAnswer index.
        control->sGroup.push_back(card);
        control->sNames.push_back(t);
        control->sBacks.push_back(back);
    }

    control->pregame = music::makeQuizPregame(canvas, "_Pregame", title, l10n::translate("GMT_HowTo"), "MakeANewGame()",
                                             [control] { control->MakeANewGame(); });
    control->youWin = music::makeQuizEndPanel("_YouWin", [control] { control->MakeANewGame(); }, "MakeANewGame()");
}

}  // namespace ostrel
