/*
 * Puts the two-player match scene together in code: the controller, the timer, the two challenge
 * objects and the canvas come first, then the panels are built and wired to them. The order of the
 * calls matters, because the builders read what was set before them: the avatars become pick
 * buttons, and the song's audio source goes to the listening disc. Taps leave the widgets through
 * lambdas that hold plain pointers to the controller, a player or a challenge. Panels of a later
 * phase are built inactive, which leaves the boards, the avatar choice and the intro active.
 */
#include "games/music/song_marathon/song_marathon_scene.h"

#include <string>

#include "core/save/temp_save.h"
#include "core/widgets/timer_control.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/song_marathon/mtm_birth.h"
#include "games/music/song_marathon/mtm_control.h"
#include "games/music/song_marathon/mtm_player.h"
#include "games/music/song_marathon/mtm_song.h"
#include "platform/engine/resources.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel {

namespace {
using ui::rectOf;
// PlayerPickAMovement is called with 0 to 4, and movementBack and movementPick get one entry per
// card in the same order.
constexpr int kCards = 5;
constexpr int kOptions = 4;
// A step of 96 leaves 8 units between squares of 88. The rows are 168 - 64 = 104 apart, which
// leaves 16 between them.
constexpr float kSquare = 88, kSquareGap = 96;
constexpr float kRowStart = 64, kRowGoal = 168;

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }
std::shared_ptr<audio::Clip> sound(const std::string& path) { return Resources::load<audio::Clip>(path); }

const ui::Palette& pal() { return ui::theme().palette; }

GameObject* label(GameObject* parent, const std::string& name, const std::string& text, ui::TextStyle style,
                  Vec2 size, Color color) {
    GameObject* o = ui::makeText(parent, name, text, style, size);
    ui::boldLabel(o, color);
    return o;
}

// A picture that is a button.
GameObject* pictureButton(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> picture,
                          Vec2 size, std::function<void()> onClick) {
    GameObject* o = ui::makeImage(parent, name, std::move(picture), size);
    o->add<ui::Button>()->onClick = std::move(onClick);
    return o;
}

// Where square i of a board lies: the start at the lower left, the first
// row to the right, the second back to the goal at the upper left.
Vec2 squarePosition(int i) {
    // Square 0 gets x = (0 - 3) * 96 = -288 and square 6 gets 288. Square 7 begins the upper row
    // with col = 6 - 0 = 6, so it lies straight above square 6, and square 13 ends at -288 above
    // the start. The formula holds for i from 0 to 13; from 14 on, col repeats while y stays at
    // kRowGoal, so squares would land on each other.
    const int row = i / 7, col = row == 0 ? i % 7 : 6 - i % 7;
    return {(float(col) - 3) * kSquareGap, row == 0 ? kRowStart : kRowGoal};
}

// The board of one player: fourteen squares, the icons of the challenge
// squares, the character.
void buildBoard(GameObject* half, MTMPlayer* p, int index) {
    GameObject* map = GameObject::create("_CTNMap", half);
    rectOf(map)->stretch();
    p->ctnMap = map;
    GameObject* name = label(map, "PlayerName", "PLAYER " + std::to_string(index + 1), ui::TextStyle::Heading,
                             {400, 50}, index == 0 ? pal().primary : pal().secondary);
    rectOf(name)->setAnchor({0.5f, 0}).setPosition({0, 250});
    for (int i = 0; i < MTMPlayer::kSquares; ++i) {
        const bool start = i == 0, goal = i == MTMPlayer::kSquares - 1;
        Color fill = start ? pal().success : goal ? pal().accent : pal().surface;
        GameObject* sq = ui::makeImage(map, "_MapSteps[" + std::to_string(i) + "]", fill, {kSquare, kSquare}, 18);
        auto* img = sq->get<ui::Image>();
        img->shadowOffset = 4;
        img->shadowColor = pal().shadow;
        img->raycastTarget = false;
        rectOf(sq)->setAnchor({0.5f, 0}).setPosition(squarePosition(i));
        p->mapSteps.push_back(sq);
        const std::string caption = start ? l10n::translate("MTM_Start") : goal ? l10n::translate("MTM_Goal")
                                                                                 : std::to_string(i);
        GameObject* num = label(sq, "Number", caption, ui::TextStyle::Caption, {kSquare - 8, 26},
                                start || goal ? pal().textOnColor : pal().textMuted);
        rectOf(num)->setAnchor({0.5f, 0}).setPosition({0, 14});
        if (!start && !goal) {
            // The icon index is one less than the square's: square 1 holds mapGameIcon[0]. The
            // start and the goal have no icon, so going from a square to its icon means
            // subtracting one and leaving out both ends.
            GameObject* icon = ui::makeImage(sq, "_MapGameIcon[" + std::to_string(i - 1) + "]", nullptr, {50, 50});
            rectOf(icon)->setPosition({0, 10});
            icon->get<ui::Image>()->raycastTarget = false;
            icon->setActive(false);
            p->mapGameIcon.push_back(icon->get<ui::Image>());
        }
    }
    GameObject* ch = ui::makeImage(map, "_Character", nullptr, {72, 72});
    ch->get<ui::Image>()->raycastTarget = false;
    // The character has the same parent and anchor as the squares, so a square's position fits it
    // unchanged.
    rectOf(ch)->setAnchor({0.5f, 0});
    p->character = ch->get<ui::Image>();
}

// The avatar choice and the waiting panel at one player's end.
void buildPick(GameObject* half, MTMPlayer* p, int index) {
    GameObject* pick = ui::makePanel(half, "_CTNPick", {690, 250});
    rectOf(pick)->setAnchor({0.5f, 0}).setPosition({0, 150});
    GameObject* title = label(pick, "PickTitle",
                              "PLAYER " + std::to_string(index + 1) + " \xC2\xB7 " + l10n::translate("MTM_PickAvatar"),
                              ui::TextStyle::Heading, {640, 56}, index == 0 ? pal().primary : pal().secondary);
    rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -50});
    // The index a is captured by value, so a button sends the index of its own picture in
    // p->avatars. The row is centred on index 3: with steps of 94, index 0 lies at -282 and index
    // 6 at 282. A number of avatars other than seven would sit off centre.
    for (int a = 0; a < int(p->avatars.size()); ++a) {
        GameObject* b = pictureButton(pick, "UserPickAvatar(" + std::to_string(a) + ")", p->avatars[std::size_t(a)],
                                      {86, 104}, [p, a] { p->UserPickAvatar(a); });
        rectOf(b)->setPosition({(float(a) - 3) * 94, -34});
    }
    p->ctnPick = pick;
    GameObject* waiting = ui::makePanel(half, "_CTNWaiting", {600, 120});
    rectOf(waiting)->setAnchor({0.5f, 0}).setPosition({0, 150});
    label(waiting, "WaitingText", l10n::translate("MTM_Waiting"), ui::TextStyle::Body, {560, 60}, pal().textMuted);
    p->ctnWaiting = waiting;
    // Both panels have the same anchor and position and would overlap, so the waiting panel stays
    // hidden while the avatar choice is open.
    waiting->setActive(false);
}

MTMPlayer* buildPlayer(GameObject* playUI, MTMControl* control, int index,
                       const std::vector<std::shared_ptr<render::Sprite>>& avatars) {
    // The MTMPlayer sits on an object of its own and not on its half, so hiding or turning the
    // half does not touch the component's object.
    GameObject* obj = GameObject::create("Player" + std::to_string(index));
    auto* p = obj->add<MTMPlayer>();
    p->playerIndex = index;
    p->theControl = control;
    // Must be set before buildPick runs, which makes one button per entry; with an empty list the
    // panel would have none.
    p->avatars = avatars;
    p->stepSound = obj->add<audio::AudioSource>();
    p->stepClip = sound("Sounds/tap");
    // Each half faces its player: the top one is turned half a turn.
    GameObject* half = GameObject::create("Half" + std::to_string(index), playUI);
    // Player 0 gets the height from 0 to 0.5 and player 1 from 0.5 to 1, so the halves meet in the
    // middle. The zero size delta keeps the rectangle exactly as large as its anchors span.
    rectOf(half)->setAnchors({0, index == 0 ? 0.f : 0.5f}, {1, index == 0 ? 0.5f : 1.f});
    rectOf(half)->setSizeDelta({0, 0});
    // The turn is set on the half itself, so everything built under it turns along, and the same
    // builders serve both players without a mirrored layout.
    if (index == 1) half->transform().localRotation = 180;
    buildBoard(half, p, index);
    buildPick(half, p, index);
    return p;
}

// Four options in two rows of two, the count and its dial in the corner.
void buildOptions(GameObject* display, MTMQuestionDisplay& q, const std::function<void(int)>& onAnswer) {
    for (int i = 0; i < kOptions; ++i) {
        GameObject* back = ui::makeImage(display, "_ABacks[" + std::to_string(i) + "]", pal().surfaceAlt, {300, 84}, 22);
        // Even i goes to the left column, and the first two go to the upper row: i = 1 lands at
        // (156, 142) and i = 2 at (-156, 46). aBacks and txtOption are filled in the same order,
        // so one index names the back, its text and the answer sent.
        rectOf(back)->setAnchor({0.5f, 0}).setPosition({i % 2 == 0 ? -156.f : 156.f, i < 2 ? 142.f : 46.f});
        back->setName("UserAnwer(" + std::to_string(i) + ")");
        // The lambda takes its own copy of onAnswer. The callers pass a temporary, so a captured
        // reference would dangle once buildOptions has returned.
        back->add<ui::Button>()->onClick = [onAnswer, i] { onAnswer(i); };
        GameObject* t = ui::makeText(back, "_txtOption[" + std::to_string(i) + "]", "", ui::TextStyle::Body, {284, 76});
        t->get<ui::Text>()->color = pal().text;
        q.aBacks.push_back(back->get<ui::Image>());
        q.txtOption.push_back(t->get<ui::Text>());
    }
    q.clForBacks = {pal().surfaceAlt, pal().accent, pal().danger};
    GameObject* dial = ui::makeImage(display, "CountDial", music::discSprite(), {96, 96});
    rectOf(dial)->setAnchor({1, 1}).setPosition({-70, -70});
    auto* fill = dial->get<ui::Image>();
    fill->color = pal().primary;
    fill->fillMethod = ui::FillMethod::Radial360;
    // The smaller disc covers the middle of the dial, so a ring (96 - 72) / 2 = 12 units wide is
    // what remains to be seen of the radial fill.
    GameObject* inner = ui::makeImage(dial, "DialInner", music::discSprite(), {72, 72});
    inner->get<ui::Image>()->color = pal().surface;
    GameObject* count = label(inner, "CountText", "10", ui::TextStyle::Heading, {72, 72}, pal().text);
    q.countDial = fill;
    q.countText = count->get<ui::Text>();
}

GameObject* buildDisplay(GameObject* turn, const std::string& name) {
    GameObject* d = GameObject::create(name, turn);
    rectOf(d)->stretch(0, 130, 0, 0);
    // The displays fill the same area of the turn panel and would overlap if shown together, so
    // each starts hidden.
    d->setActive(false);
    return d;
}

// The turn panel in the middle: whose turn, the cards, and the displays of
// the two questions, all turned towards the player whose turn it is.
void buildTurnPanel(GameObject* playUI, MTMControl* c, MTMSong* song, MTMBirth* birth, TimerControl* timer) {
    GameObject* turn = ui::makePanel(playUI, "_CTNTurn", {690, 560});
    c->ctnTurn = turn;
    GameObject* ava = ui::makeImage(turn, "_PLava", nullptr, {96, 116});
    rectOf(ava)->setAnchor({0, 1}).setPosition({80, -74});
    c->plAva = ava->get<ui::Image>();
    GameObject* info = label(turn, "_PLInfo", "", ui::TextStyle::Title, {420, 80}, pal().secondary);
    rectOf(info)->setAnchor({0.5f, 1}).setPosition({40, -74});
    c->plInfo = info->get<ui::Text>();

    GameObject* cards = GameObject::create("_TWheel", turn);
    rectOf(cards)->stretch(0, 150, 0, 0);
    GameObject* hint = label(cards, "PickHint", l10n::translate("MTM_PickCard"), ui::TextStyle::Body, {620, 44},
                             pal().textMuted);
    rectOf(hint)->setAnchor({0.5f, 1}).setPosition({0, -20});
    for (int i = 0; i < kCards; ++i) {
        GameObject* back = ui::makeImage(cards, "_MovementBack[" + std::to_string(i) + "]", pal().secondary, {112, 160}, 20);
        back->setName("PlayerPickAMovement(" + std::to_string(i) + ")");
        back->add<ui::Button>()->onClick = [c, i] { c->PlayerPickAMovement(i); };
        // The five cards are centred on index 2, with centres from -248 to 248. The step of 124
        // leaves 12 between cards 112 wide, and the row takes 608 of the panel's 690.
        rectOf(back)->setPosition({(float(i) - 2) * 124, -30});
        GameObject* t = label(back, "_MovementPick[" + std::to_string(i) + "]", "?", ui::TextStyle::Title, {100, 100},
                              pal().textOnColor);
        // movementBack[i], movementPick[i] and the i sent with the tap all name the same card, so
        // the three must stay in step.
        c->movementBack.push_back(back->get<ui::Image>());
        c->movementPick.push_back(t->get<ui::Text>());
    }
    c->movementColors = {pal().secondary, pal().primary, pal().textMuted};
    c->tWheel = cards;

    GameObject* songDisplay = buildDisplay(turn, "SongDisplay");
    // The disc is handed the audio source here, so song->mPlayer must already be set when this
    // builder runs.
    GameObject* disc = music::makeListeningDisc(songDisplay, "Record", 150, {song->mPlayer.get()});
    rectOf(disc)->setAnchor({0.5f, 1}).setPosition({0, -86});
    buildOptions(songDisplay, song->display, [song](int i) { song->UserAnwer(i); });
    song->display.myDisplay = songDisplay;

    GameObject* birthDisplay = buildDisplay(turn, "BirthDisplay");
    GameObject* photo = ui::makeImage(birthDisplay, "MemberPhoto", nullptr, {132, 160});
    rectOf(photo)->setAnchor({0.5f, 1}).setPosition({0, -96});
    birth->memberPhoto = photo->get<ui::Image>();
    buildOptions(birthDisplay, birth->display, [birth](int i) { birth->UserAnwer(i); });
    birth->display.myDisplay = birthDisplay;

    // Both questions are given the same timer, so a count started for one is the other's count
    // too, and they cannot be timed side by side.
    for (MTMQuestionDisplay* q : {&song->display, &birth->display}) {
        q->theTimer = timer;
        q->theControl = c;
    }
    turn->setActive(false);
}

// The winner's panel: a sign at each end (only the winner's is shown), a
// new match or the way home in the middle.
void buildGameOver(GameObject* canvas, MTMControl* c) {
    // The panel hangs on the canvas and not on playUI, so the result can be shown while playUI is
    // hidden.
    GameObject* over = GameObject::create("_GameOver", canvas);
    rectOf(over)->stretch();
    for (int i = 0; i < 2; ++i) {
        // The same split and half turn as in buildPlayer, so sign i appears at player i's end.
        // wonSigns and winnerAvatars are both indexed by the player.
        GameObject* half = GameObject::create("WinHalf" + std::to_string(i), over);
        rectOf(half)->setAnchors({0, i == 0 ? 0.f : 0.5f}, {1, i == 0 ? 0.5f : 1.f});
        rectOf(half)->setSizeDelta({0, 0});
        if (i == 1) half->transform().localRotation = 180;
        GameObject* sign = ui::makePanel(half, "wonSigns[" + std::to_string(i) + "]", {600, 300});
        rectOf(sign)->setAnchor({0.5f, 0}).setPosition({0, 200});
        GameObject* ava = ui::makeImage(sign, "WinnerAvatar", nullptr, {112, 136});
        rectOf(ava)->setAnchor({0.5f, 1}).setPosition({0, -100});
        c->winnerAvatars[std::size_t(i)] = ava->get<ui::Image>();
        for (float side : {-1.f, 1.f}) {
            GameObject* star = ui::makeImage(sign, "Star", sprite("Sprites/star"), {80, 80});
            rectOf(star)->setAnchor({0.5f, 1}).setPosition({side * 130, -110});
        }
        GameObject* text = label(sign, "WinText", "PLAYER " + std::to_string(i + 1) + " \xC2\xB7 " + l10n::translate("MTM_Wins"),
                                 ui::TextStyle::Title, {540, 80}, pal().primary);
        rectOf(text)->setAnchor({0.5f, 0}).setPosition({0, 60});
        c->wonSigns[std::size_t(i)] = sign;
    }
    GameObject* middle = ui::makePanel(over, "OverButtons", {520, 290});
    GameObject* badge = label(middle, "_DLCompletion", l10n::translate("Over_Mission"), ui::TextStyle::Body, {480, 50},
                              pal().success);
    rectOf(badge)->setAnchor({0.5f, 1}).setPosition({0, 30});
    // The badge is hidden on its own, so activating the result panel does not bring it up; it has
    // to be activated through missionBadge.
    badge->setActive(false);
    c->missionBadge = badge;
    GameObject* again = ui::makeButton(middle, "MakeTheGameStart()", l10n::translate("Btn_Replay"),
                                       [c] { c->MakeTheGameStart(); });
    rectOf(again)->setPosition({0, 55});
    GameObject* home = ui::makeButton(middle, "toHome()", l10n::translate("Btn_Home"), [c] { c->toHome(); },
                                      ui::ButtonStyle::Secondary);
    rectOf(home)->setPosition({0, -55});
    over->setActive(false);
    c->gameOver = over;
}

// The middle while the players choose: the title and how to play.
void buildIntro(GameObject* playUI, MTMControl* c) {
    // The intro and the turn panel share the middle of playUI. The intro is left active and the
    // turn panel is not, so the intro has to be hidden when the first turn is shown.
    GameObject* intro = ui::makePanel(playUI, "_Intro", {660, 330});
    GameObject* title = label(intro, "Title", tempSave::listGameNames[MTMControl::kGameNumber], ui::TextStyle::Title,
                              {600, 80}, pal().primary);
    rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -60});
    GameObject* how = ui::makeText(intro, "HowTo", l10n::translate("MTM_HowTo"), ui::TextStyle::Body, {600, 150});
    rectOf(how)->setPosition({0, -10});
    GameObject* home = ui::makeButton(intro, "toHome()", l10n::translate("Btn_Home"), [c] { c->toHome(); },
                                      ui::ButtonStyle::Ghost, {220, 64});
    rectOf(home)->setAnchor({0.5f, 0}).setPosition({0, 50});
    c->intro = intro;
}
}  // namespace

void buildSongMarathonScene() {
    GameObject* controlObj = GameObject::create("MTMControl");
    auto* control = controlObj->add<MTMControl>();
    control->sfx = controlObj->add<audio::AudioSource>();
    control->wonSound = sound("Sounds/win");
    control->mvmSound = sound("Sounds/whoosh");
    control->qSounds = {sound("Sounds/right"), sound("Sounds/wrong")};
    // The index in the list is the number in the picture's path. The list must be full before the
    // players and the birthday challenge are given it, as the pick buttons are made from it during
    // the build.
    for (int m = 0; m < tempSave::kMemberCount; ++m) control->avatars.push_back(sprite("Members/m" + std::to_string(m)));
    // Slot 0 holds no picture and slots 1 to 4 do, so code that takes an icon by index has to
    // expect the null entry.
    control->iconsOfGame = {nullptr, sprite("Icons/game1"), sprite("Icons/game16"), sprite("Sprites/star"),
                            sprite("Sprites/triangle")};

    GameObject* timerObj = GameObject::create("theTimer");
    auto* timer = timerObj->add<TimerControl>();

    GameObject* songObj = GameObject::create("MTMSong");
    auto* song = songObj->add<MTMSong>();
    song->mPlayer = songObj->add<audio::AudioSource>();
    control->miniSong = song;
    GameObject* birthObj = GameObject::create("MTMBirth");
    auto* birth = birthObj->add<MTMBirth>();
    birth->iPhotos = control->avatars;
    control->miniBirth = birth;

    GameObject* canvas = ui::makeCanvas("MarathonCanvas");
    ui::makeBackground(canvas);
    GameObject* playUI = GameObject::create("_PlayUI", canvas);
    rectOf(playUI)->stretch();
    control->playUI = playUI;
    for (int i = 0; i < 2; ++i) control->playerControls[std::size_t(i)] = buildPlayer(playUI, control, i, control->avatars);
    buildIntro(playUI, control);
    // The displays and tap handlers keep pointers to control, song, birth and timer, so these four
    // have to live as long as the panel does.
    buildTurnPanel(playUI, control, song, birth, timer);
    buildGameOver(canvas, control);
}

}  // namespace ostrel
