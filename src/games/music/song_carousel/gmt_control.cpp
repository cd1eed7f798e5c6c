/*
 * Moves a ring of song cards round while one card's song plays and the player picks the card that
 * matches. Two sequences run side by side: CallTheMovement shifts the cards, and CheckTheAnswer
 * marks an answer, swaps songs and draws the next right card. Both depend on wePlaying, which
 * onTimeUp clears before it stops them and starts the end sequence. Cards are known by their index
 * in sGroup, which stays the same wherever they stand.
 */
#include "games/music/song_carousel/gmt_control.h"

#include "core/endgame/end_game.h"
#include "core/save/temp_save.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "games/music/frame/song_playback.h"
#include "platform/engine/random.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"

namespace ostrel {

namespace {
// Seconds for half a flip; the turn to nothing and the turn back take this long each.
constexpr float kFlip = 0.3f;
}

const char* nameOf(GMTState s) {
    switch (s) {
        case GMTState::Ready: return "Ready";
        case GMTState::Playing: return "Playing";
        case GMTState::Checking: return "Checking";
        case GMTState::Over: return "Over";
    }
    return "?";
}

void GMTControl::awake() {
    onMessage(TimerControl::kTimeUpMessage, [this](const MessageArg&) { onTimeUp(); });
}

void GMTControl::start() { InitStuffs(); }

void GMTControl::InitStuffs() {
    for (auto* p : {pregame.get(), playUI.get(), youWin.get()})
        if (p) p->setActive(false);
    if (sCombo) sCombo->pointBase = kBasePoints;
    // Makes this object the timer's control, so that the time-up message handled in awake() can
    // reach it.
    if (theTimer) theTimer->theControl = &gameObject();
    order.rdArray = std::vector<int>(tempSave::kSongCount);
    for (int i = 0; i < tempSave::kSongCount; ++i) order.rdArray[i] = i;
    order.qCount = 0;
    if (mPlayer) mPlayer->setLoop(true);
    // The home places are where the cards stand in the scene.
    posiForIdols.clear();
    // Has to be read before any movement starts, or a place on the way would become a home. A
    // missing card still adds an entry, so places and cards keep the same index.
    for (auto& card : sGroup) posiForIdols.push_back(card ? ui::rectOf(card.get())->anchoredPosition : Vec2{});
    optInt.assign(sGroup.size(), -1);
    if (pregame) pregame->setActive(true);
}

void GMTControl::MakeANewGame() {
    // A new game can start from Ready or Over; during a round the call does nothing, so a running
    // movement sequence is not doubled.
    if (currentState == GMTState::Playing || currentState == GMTState::Checking) return;
    // Without this, an end panel still waiting out its half second would open over the new game.
    stopSequence(end_);
    music::clearEndPanel(youWin.get());
    for (auto* p : {pregame.get(), youWin.get()})
        if (p) p->setActive(false);
    if (playUI) playUI->setActive(true);
    order.reset(tempSave::kSongCount);
    currentRollCount = 0;
    lastUserPick = -1;
    if (sCombo) sCombo->CallReset();
    if (theTimer) theTimer->StartCountDown(totalTime);
    for (int i = 0; i < cardCount(); ++i) {
        GameObject* card = sGroup[i].get();
        // Old tweens go first, since one still running would overwrite the position and scale set
        // below.
        tween::kill(card);
        ui::rectOf(card)->anchoredPosition = posiForIdols[i];
        card->transform().localScale = {1, 1, 1};
        if (sBacks[i]) sBacks[i]->color = aColor[0];
        showCard(i, nextSong());
    }
    canClick = true;
    wePlaying = true;
    currentState = GMTState::Playing;
    // Needs the song of every card in place, because the right card's song is read from optInt.
    drawRightCard();
    movement_ = startSequence(CallTheMovement());
}

int GMTControl::nextSong() { return order.next(); }

void GMTControl::showCard(int card, int song) {
    optInt[card] = song;
    if (sNames[card]) sNames[card]->text = song >= 0 && song < tempSave::kSongCount ? tempSave::SongList[song] : "";
}

// The right card is drawn over all the cards, the ones that kept their
// song included; its song plays, looping.
void GMTControl::drawRightCard() {
    // lastCorrect is the index of a card, not of a song; the song to play is optInt[lastCorrect].
    lastCorrect = Random::range(0, cardCount());
    playClipAt(mPlayer.get(), loader ? loader(optInt[lastCorrect]) : nullptr, 0, 1);
}

Task GMTControl::CallTheMovement() {
    const int places = static_cast<int>(posiForIdols.size());
    while (wePlaying && places > 0) {
        currentRollCount = (currentRollCount + 1) % places;
        for (int i = 0; i < cardCount(); ++i) {
            ui::RectTransform* rt = ui::rectOf(sGroup[i].get());
            // Each card heads for the home place currentRollCount steps on: with five places and a
            // count of 2, card 3 goes to (3 + 2) % 5 = 0. Linear easing over the same time as the
            // wait below joins the steps into one even motion.
            tween::to(&rt->gameObject(), movingDuration, [rt] { return rt->anchoredPosition; },
                      [rt](Vec2 p) { rt->anchoredPosition = p; }, posiForIdols[(i + currentRollCount) % places])
                .ease(tween::Ease::Linear);
        }
        co_await wait(movingDuration);
    }
}

void GMTControl::UserAnswer(int uPick) {
    if (!wePlaying || !canClick || uPick < 0 || uPick >= cardCount()) return;
    lastUserPick = uPick;
    // Closed until CheckTheAnswer has given out new songs, so one question takes one answer.
    canClick = false;
    currentState = GMTState::Checking;
    check_ = startSequence(CheckTheAnswer());
}

Task GMTControl::CheckTheAnswer() {
    const int right = lastCorrect, pick = lastUserPick;
    const bool correct = pick == right;
    if (mPlayer) mPlayer->stop();
    if (sBacks[right]) sBacks[right]->color = aColor[1];
    if (sCombo) sCombo->onAnswer(correct);
    if (!correct) {
        if (sBacks[pick]) sBacks[pick]->color = aColor[2];
        if (theTimer) {
            // A penalty as large as the time left ends the game here.
            theTimer->penaltyTime(1);
            if (ui::Text* count = theTimer->txtCount.get())
                tween::shakeScale(&count->gameObject(), 0.5f, 1, 10, 90, true);
        }
    }
    co_await wait(0.3f);
    if (!wePlaying) co_return;  // the time ran out meanwhile: no flip, no song
    // On a right answer pick and right are the same card, so it is flipped once; on a wrong one
    // both cards turn.
    flip(right, 0);
    if (!correct) flip(pick, 0);
    co_await wait(kFlip);
    if (!wePlaying) co_return;
    flip(right, 1);
    if (!correct) flip(pick, 1);
    // The titles change while the cards have no width, so the swap is not seen. The other cards
    // keep their songs.
    showCard(right, nextSong());
    if (!correct) showCard(pick, nextSong());
    for (auto& back : sBacks)
        if (back) back->color = aColor[0];
    // Clicks open as the cards start to turn back, about 0.6 seconds after the answer.
    canClick = true;
    currentState = GMTState::Playing;
    drawRightCard();
}

// A card turns about its vertical axis: its width goes to nothing and back.
void GMTControl::flip(int card, float scaleX) {
    GameObject* o = sGroup[card].get();
    if (o) tween::scale(o, kFlip, Vec3{scaleX, 1, 1});
}

void GMTControl::onTimeUp() {
    // Lets the end run once per game, even if the message comes again.
    if (!wePlaying) return;
    wePlaying = false;
    canClick = false;
    currentState = GMTState::Over;
    // A check left waiting would reopen clicks and set the state back to Playing.
    stopSequence(check_);
    stopSequence(movement_);
    for (auto& card : sGroup) {
        tween::complete(card.get());
        tween::kill(card.get());
    }
    if (ui::Text* count = theTimer ? theTimer->txtCount.get() : nullptr) tween::complete(&count->gameObject());
    if (mPlayer) mPlayer->stop();
    if (playUI) playUI->setActive(false);
    end_ = startSequence(showTheEnd());
}

Task GMTControl::showTheEnd() {
    co_await wait(0.5f);
    // Without a combo object the score shown is 0.
    if (auto* over = youWin ? youWin->get<EndGame>() : nullptr) over->showTheOver(sCombo ? sCombo->theScore : 0);
    if (youWin) youWin->setActive(true);
}

}  // namespace ostrel
