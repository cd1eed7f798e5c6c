/*
 * Builds the duel's object tree in code and hands the controller its references. The play, ready
 * and end panels each get two halves from the same builders, with player 1's half turned round,
 * while the circle and the shared buttons sit on the middle line. Taps go from the buttons through
 * captured pointers to MT_PlayUI or straight to MT_Control. The order matters in one place above
 * all: the circle must be wired and the scale step computed before the play halves, whose bar
 * tracks take their length from it.
 */
#include "games/music/song_duel/song_duel_scene.h"

#include "core/save/my_utils.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/song_duel/mt_control.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
using ui::rectOf;

constexpr float kCircle = 140;  // the central circle's width
std::string indexed(const char* field, int i) { return std::string(field) + "[" + std::to_string(i) + "]"; }
std::shared_ptr<audio::Clip> clip(const std::string& path) { return Resources::load<audio::Clip>(path); }

// The players' colours: pink at the bottom, violet at the top.
Color playerColour(int p) { return p == 0 ? ui::theme().palette.primary : ui::theme().palette.secondary; }

// A player's half of a full-screen panel: the bottom one as it stands, the
// top one turned to face the player across the phone. Local y up, the
// middle line of the screen at its top edge (+320).
GameObject* half(GameObject* parent, const std::string& name, int player) {
    GameObject* h = GameObject::create(name, parent);
    if (player == 0) {
        rectOf(h)->setAnchors({0, 0}, {1, 0.5f}).setPivot({0.5f, 0.5f});
    } else {
        rectOf(h)->setAnchors({0, 0.5f}, {1, 1}).setPivot({0.5f, 0.5f});
        // With the pivot in the middle, the half turn leaves the rectangle where it is and only
        // reverses its contents, so both halves can be laid out with the same local coordinates.
        h->transform().localRotation = 180;
    }
    // The anchors already span half the parent, so a zero size difference makes the half exactly
    // that large.
    rectOf(h)->sizeDelta = {0, 0};
    rectOf(h)->setPosition({0, 0});
    return h;
}

// Returns the object, so that a newly made one can be placed in the same expression, as endSign
// does.
GameObject* at(GameObject* o, float x, float y) {
    rectOf(o)->setPosition({x, y});
    return o;
}

GameObject* text(GameObject* parent, const std::string& name, const std::string& term, ui::TextStyle style, Vec2 size,
                 Color c) {
    // An empty term skips the translation; callers use it for texts they fill in themselves, such
    // as points, the count and glyphs.
    GameObject* t = ui::makeText(parent, name, term.empty() ? "" : l10n::translate(term), style, size);
    t->get<ui::Text>()->color = c;
    return t;
}

GameObject* disc(GameObject* parent, const std::string& name, float size, Color c) {
    GameObject* d = ui::makeImage(parent, name, music::discSprite(), {size, size});
    d->get<ui::Image>()->color = c;
    // Discs are decoration and must not catch taps meant for something else.
    d->get<ui::Image>()->raycastTarget = false;
    return d;
}

// The central circle on the middle line.
GameObject* centreMark(GameObject* parent, const std::string& name) {
    const auto& pal = ui::theme().palette;
    GameObject* c = disc(parent, name, kCircle, pal.surface);
    c->get<ui::Image>()->shadowOffset = 4;
    // 20 less in width leaves a rim of 10 of the outer disc visible all round.
    GameObject* ring = disc(c, "Ring", kCircle - 20, pal.accent);
    GameObject* note = ui::makeText(ring, "Note", "\xE2\x99\xAB", ui::TextStyle::Title, {100, 100});
    note->get<ui::Text>()->color = pal.textOnColor;
    return c;
}

void buildPlayHalf(GameObject* playUI, MT_Control* control, int p, audio::AudioSource* player) {
    const auto& pal = ui::theme().palette;
    GameObject* h = half(playUI, "PlayUI" + std::to_string(p), p);
    auto* ui = h->add<MT_PlayUI>();
    // The half keeps a plain pointer to the controller, so the controller has to live as long as
    // the half can be tapped.
    ui->mControl = control;
    ui->myID = p;
    // The ids are 0 and 1, so 1 - p is the other player; AnUserAnswer uses both as indexes.
    ui->otID = 1 - p;
    // The order is fixed by use: resetForNext takes entry 0, markAnswer takes 1 for a right pick
    // and 2 for a wrong one.
    ui->ansColor = {pal.surface, pal.success, pal.danger};
    control->uiManagers[p] = ui;

    // The score bar grows from the circle toward this player's right.
    GameObject* track = ui::makeImage(h, "Track", pal.outline, {control->scStep * MT_Control::thePointOfWinning, 30}, 15);
    track->get<ui::Image>()->raycastTarget = false;
    // The left end sits at 140 * 0.5 - 24 = 46 from the middle, inside the circle's radius of 70,
    // so the circle laid over it later hides the join.
    rectOf(track)->setAnchor({0.5f, 1}).setPivot({0, 0.5f}).setPosition({kCircle * 0.5f - 24, -34});
    GameObject* bar = ui::makeImage(h, "_ScoreScale", playerColour(p), {0, 30}, 15);
    bar->get<ui::Image>()->raycastTarget = false;
    // Same place as the track, with the pivot at the left end, so that setWidth extends the bar in
    // one direction only. On the turned half that direction is the screen's left, and the two bars
    // grow away from each other.
    rectOf(bar)->setAnchor({0.5f, 1}).setPivot({0, 0.5f}).setPosition({kCircle * 0.5f - 24, -34});
    ui->scoreScale = rectOf(bar);
    GameObject* pill = ui::makeImage(h, "PointsPill", playerColour(p), {150, 70}, 35);
    pill->get<ui::Image>()->raycastTarget = false;
    rectOf(pill)->setAnchor({0.5f, 1}).setPosition({-190, -50});
    GameObject* points = text(pill, "sTxt", "", ui::TextStyle::Heading, {140, 64}, pal.textOnColor);
    points->get<ui::Text>()->text = "0";
    ui->sTxt = points->get<ui::Text>();

    GameObject* record = music::makeListeningDisc(h, "Record", 130, {player});
    at(record, 0, 170);

    // The count before a question.
    GameObject* count = GameObject::create("_NextAlertGroup", h);
    rectOf(count)->setSize({400, 300});
    at(count, 0, -70);
    text(count, "GetReady", "MT_GetReady", ui::TextStyle::Heading, {500, 60}, pal.textMuted);
    at(count->find("GetReady"), 0, 110);
    GameObject* dial = disc(count, "Dial", 180, playerColour(p));
    at(dial, 0, -30);
    GameObject* number = text(dial, "nextCountdown", "", ui::TextStyle::Title, {180, 180}, pal.textOnColor);
    number->get<ui::Text>()->fontSize = 110;
    number->get<ui::Text>()->text = "3";
    ui->nextCountdown = number->get<ui::Text>();
    ui->nextAlertGroup = count;
    // Hidden until resetForNext shows it at the start of a count.
    count->setActive(false);

    // The question: four titles near this player's edge.
    GameObject* question = GameObject::create("_SongQuestion", h);
    rectOf(question)->stretch();
    GameObject* ask = text(question, "Ask", "MT_WhichSong", ui::TextStyle::Heading, {620, 60}, pal.text);
    at(ask, 0, 70);
    for (int i = 0; i < MT_PlayUI::kOptions; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a button
        // is tapped.
        GameObject* b = ui::makeButton(question, "UserAnswer(" + std::to_string(i) + ")", "",
                                       [ui, i] { ui->UserAnswer(i); }, ui::ButtonStyle::Ghost, {330, 120});
        // Fills two rows from left to right: options 0 and 1 at y -40, options 2 and 3 at y -180.
        // The centres are 344 and 140 apart, which leaves gaps of 14 and 20 between buttons of 330
        // by 120.
        at(b, i % 2 ? 172.f : -172.f, i < 2 ? -40.f : -180.f);
        auto* back = b->get<ui::Image>();
        back->color = pal.surface;
        back->cornerRadius = 26;
        back->shadowOffset = 5;
        back->shadowColor = pal.shadow;
        GameObject* label = b->find("Text");
        label->setName(indexed("_SAnswer", i));
        rectOf(label)->stretch(14, 8, 14, 8);
        auto* t = label->get<ui::Text>();
        t->color = pal.text;
        t->fontSize = 30;
        t->bestFit = true;
        t->minSize = 18;
        // Titles are data, so their characters are shown as they stand and not read as text
        // markup.
        t->rich = false;
        ui->sAnswer[i] = t;
        // The button's own background is what markAnswer colours and resetForNext turns back to
        // neutral.
        ui->sAns[i] = back;
    }
    ui->songQuestion = question;
    question->setActive(false);

    // The other player was quicker: this half is closed for the question.
    GameObject* loss = ui::makeImage(h, "_LossTurn", Color{0.17f, 0.14f, 0.31f, 0.55f}, {0, 0});
    rectOf(loss)->stretch(0, 110, 0, 0);  // the points and the bar stay in sight
    GameObject* lossCard = ui::makePanel(loss, "Card", {420, 120});
    at(lossCard, 0, -90);
    // Takes the colour of the other player, the one who answered first.
    text(lossCard, "Text", "MT_TooSlow", ui::TextStyle::Heading, {400, 100}, playerColour(1 - p));
    ui->lossTurn = loss;
    loss->setActive(false);
}

void buildPregameHalf(GameObject* pregame, MT_Control* control, int p) {
    const auto& pal = ui::theme().palette;
    GameObject* h = half(pregame, "PregameHalf" + std::to_string(p), p);
    GameObject* card = ui::makePanel(h, "Card", {640, 520});
    at(card, 0, -20);
    GameObject* title = text(card, "Title", "MT_Title", ui::TextStyle::Title, {560, 70}, playerColour(p));
    rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -60});
    GameObject* how = text(card, "HowTo", "MT_HowTo", ui::TextStyle::Body, {580, 170}, pal.text);
    rectOf(how)->setAnchor({0.5f, 1}).setPosition({0, -190});
    how->get<ui::Text>()->bestFit = true;
    how->get<ui::Text>()->minSize = 18;
    // The button stays in use after a tap, since ClickPreReady toggles the player's report.
    GameObject* ready = ui::makeButton(card, "ClickPreReady(" + std::to_string(p) + ")", l10n::translate("MT_Ready"),
                                       [control, p] { control->ClickPreReady(p); },
                                       p == 0 ? ui::ButtonStyle::Primary : ui::ButtonStyle::Secondary, {360, 104});
    rectOf(ready)->setAnchor({0.5f, 0}).setPosition({0, 130});
    GameObject* no = text(card, indexed("_PNot", p), "MT_NotReady", ui::TextStyle::Body, {400, 50}, pal.textMuted);
    rectOf(no)->setAnchor({0.5f, 0}).setPosition({0, 46});
    // Both signs stand in the same spot; showReady keeps exactly one of them active, beginning
    // with the "not ready" one when the controller starts.
    GameObject* yes = text(card, indexed("_PReady", p), "MT_IsReady", ui::TextStyle::Heading, {400, 50}, pal.success);
    rectOf(yes)->setAnchor({0.5f, 0}).setPosition({0, 46});
    control->pNot[p] = no;
    control->pReady[p] = yes;
}

// The end on a player's half: the winner's sign or the other one, and the
// points as this player sees them.
GameObject* endSign(GameObject* h, const std::string& name, const char* glyph, const std::string& term, Color c) {
    const auto& pal = ui::theme().palette;
    GameObject* sign = ui::makePanel(h, name, {560, 300});
    at(sign, 0, -40);
    GameObject* mark = text(sign, "Mark", "", ui::TextStyle::Title, {200, 120}, pal.accent);
    // Set directly because the glyph is a character to show, not a term to look up in the
    // translations.
    mark->get<ui::Text>()->text = glyph;
    mark->get<ui::Text>()->fontSize = 110;
    at(mark, 0, 60);
    at(text(sign, "Text", term, ui::TextStyle::Title, {520, 90}, c), 0, -70);
    // ResetStats also hides the signs, and TheGameOver turns on the one that applies.
    sign->setActive(false);
    return sign;
}

void buildOverHalf(GameObject* overPanel, MT_Control* control, int p) {
    const auto& pal = ui::theme().palette;
    GameObject* h = half(overPanel, "OverHalf" + std::to_string(p), p);
    // Each half gets both signs in the same place, as either player can win: if player 1 wins,
    // half 0 shows its loser sign and half 1 its winner sign.
    control->winner[p] = endSign(h, indexed("_Winner", p), "\xE2\x98\x85", "MT_YouWin", playerColour(p));
    control->loser[p] = endSign(h, "Loser", "\xE2\x99\xAA", "MT_SoClose", pal.textMuted);
    GameObject* pill = ui::makeImage(h, "FinalPill", playerColour(p), {220, 76}, 38);
    pill->get<ui::Image>()->raycastTarget = false;
    at(pill, 0, 180);
    GameObject* points = text(pill, "FinalScore", "", ui::TextStyle::Heading, {210, 70}, pal.textOnColor);
    // Left empty here; TheGameOver writes the points from this player's side.
    control->finalScore[p] = points->get<ui::Text>();
}

}  // namespace

void buildSongDuelScene() {
    const auto& pal = ui::theme().palette;
    GameObject* controlObj = GameObject::create("MT_Control");
    auto* control = controlObj->add<MT_Control>();
    auto* player = controlObj->add<audio::AudioSource>();
    control->mPlayer = player;
    // The order is the index playSound is called with: 0 right, 1 wrong, 2 match won. A clip that
    // is null is passed over there.
    control->sFX = {clip("Sounds/right"), clip("Sounds/wrong"), clip("Sounds/win")};
    control->qControl = GameObject::create("MT_Question")->add<MT_Question>();

    GameObject* canvas = ui::makeCanvas("DuelCanvas");
    ui::makeBackground(canvas);
    GameObject* line = ui::makeImage(canvas, "MiddleLine", pal.outline, {720, 6});
    line->get<ui::Image>()->raycastTarget = false;

    GameObject* playUI = GameObject::create("_PlayUI", canvas);
    rectOf(playUI)->stretch();
    control->playUI = playUI;
    GameObject* circle = centreMark(canvas, "_WNCircle");
    // Must come before CalcuScaleStep, which subtracts the circle's width and would count it as 0
    // without this reference. The controller's start computes the step again.
    control->wnCircle = rectOf(circle);
    control->CalcuScaleStep();  // the bar tracks are as long as five points
    for (int p = 0; p < 2; ++p) buildPlayHalf(playUI, control, p, player);
    // Moved only now, so that it becomes the last child and is drawn above the bars' inner ends.
    // As a child of the play panel it is also hidden together with it.
    circle->setParent(playUI, false);  // over both halves

    GameObject* pregame = GameObject::create("_Pregame", canvas);
    rectOf(pregame)->stretch();
    for (int p = 0; p < 2; ++p) buildPregameHalf(pregame, control, p);
    centreMark(pregame, "Mark");
    GameObject* home = ui::makeButton(pregame, "toHome()", "\xE2\x86\x90", [] { MyUtils::toHome(); },
                                      ui::ButtonStyle::Ghost, {88, 88});
    // On the middle line, left of the mark, so that both players can reach the one button.
    at(home, -300, 0);
    control->pregame = pregame;

    GameObject* over = GameObject::create("_Over", canvas);
    rectOf(over)->stretch();
    for (int p = 0; p < 2; ++p) buildOverHalf(over, control, p);
    GameObject* retry = ui::makeButton(over, "ClickRetry()", l10n::translate("MT_Retry"),
                                       [control] { control->ClickRetry(); }, ui::ButtonStyle::Primary, {260, 96});
    // The two buttons are 260 wide and centred 300 apart, leaving 40 between them. They stand
    // upright for player 0 only, as they belong to neither half.
    at(retry, -150, 0);
    GameObject* quit = ui::makeButton(over, "ClickQuit()", l10n::translate("MT_Quit"),
                                      [control] { control->ClickQuit(); }, ui::ButtonStyle::Secondary, {260, 96});
    at(quit, 150, 0);
    control->over = over;
}

}  // namespace ostrel
