/*
 * Deals stages from one shuffled order into two halves and turns their results into score or lost
 * lives. ClickStart fills both halves through AGameToAContainer; a stage that ends reports to
 * AGameFinish, whose result sequence then either refills the same half or calls GameOver. The
 * halves share gCount, myLives and over_, so what one half does changes what the other finds after
 * its waits. A replay needs GameStatReset before ClickStart.
 */
#include "games/music/double_play/dpl_control.h"

#include "core/endgame/end_game.h"
#include "core/save/randomize_global.h"
#include "games/music/frame/quiz_scene_kit.h"
#include "platform/ui/rect_transform.h"

namespace ostrel::DoublePlay {

void DPLControl::start() {
    rdArray = RandomizeGlobal::CreatAnSimpleIntArray(int(smallGames.size()));
    RandomizeGlobal::ShuffleInt(rdArray);
    theScore = 0;
    myLives = kLives;
    showHearts();
    gCount = 0;
    haltStages();
    hideAllPanels();
    if (pregame) pregame->setActive(true);
}

void DPLControl::hideAllPanels() {
    for (auto* p : {pregame.get(), playUI.get(), over.get()})
        if (p) p->setActive(false);
}

void DPLControl::showHearts() {
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->setActive(int(i) < myLives);
}

void DPLControl::hideSigns(int cid) {
    if (signCRR[cid]) signCRR[cid]->setActive(false);
    if (signWrong[cid]) signWrong[cid]->setActive(false);
}

// Every stage still shown is stopped where it stands and hidden.
void DPLControl::haltStages() {
    for (auto& g : smallGames)
        if (g) g->Halt();
    inHalf_ = {-1, -1};
}

void DPLControl::ClickStart() {
    if (pregame) pregame->setActive(false);
    if (playUI) playUI->setActive(true);
    AGameToAContainer(0);
    AGameToAContainer(1);
}

void DPLControl::GameStatReset() {
    // The sequences go first: one left waiting could later change the score or lives of the new
    // game, or put a stage into it.
    for (auto& id : resultSequence_) stopSequence(id);
    resultSequence_ = {0, 0};
    haltStages();
    hideAllPanels();
    music::clearEndPanel(over.get());
    for (int cid = 0; cid < 2; ++cid) {
        hideSigns(cid);
        if (timers[cid]) timers[cid]->onPause();
    }
    over_ = false;
    theScore = 0;
    myLives = kLives;
    showHearts();
    gCount = 0;
    RandomizeGlobal::ShuffleInt(rdArray);
}

void DPLControl::ClickReplay() {
    GameStatReset();
    ClickStart();
}

int DPLControl::stageIn(int cid) const {
    // inHalf_ keeps its index after a stage has ended, so running() decides: an ended stage gives
    // -1 and may be dealt again.
    int i = inHalf_[cid];
    return i >= 0 && smallGames[i] && smallGames[i]->running() ? i : -1;
}

void DPLControl::AGameToAContainer(int cid) {
    if (over_ || rdArray.empty()) return;
    int n = int(rdArray.size());
    // The order wraps without a new shuffle. With order {2, 0, 1}, gCount 0 and stage 2 running in
    // the other half, gCount moves to 1, stage 0 is dealt and the next deal begins at 2.
    if (gCount >= n) gCount = 0;
    // The stage running in the other half stays there: pass over it.
    if (n > 1 && rdArray[gCount] == stageIn(1 - cid)) gCount = (gCount + 1) % n;
    int index = rdArray[gCount];
    DPLGame* game = smallGames[index].get();
    if (!game) return;
    GameObject& stage = game->gameObject();
    stage.setParent(playCTN[cid].get(), false);
    ui::rectOf(&stage)->setPosition({0, 0});
    stage.transform().localPosition = {0, 0, 0};
    stage.setActive(true);
    game->ShowYourDecor(playCL[cid]);
    // Set before CallStart, because the stage hands this number back to AGameFinish when it ends.
    game->myCTNID = cid;
    inHalf_[cid] = index;
    game->CallStart();
    if (TimerControl* timer = timers[cid].get()) {
        timer->theControl = &stage;
        timer->StartCountDown(game->myDuration);
    }
    ++gCount;
}

void DPLControl::AGameFinish(bool itSuccess, int itsCTN) {
    if (over_ || itsCTN < 0 || itsCTN > 1) return;
    if (timers[itsCTN]) timers[itsCTN]->onPause();
    resultSequence_[itsCTN] = startSequence(RunShowResultOfAGame(itSuccess, itsCTN));
}

Task DPLControl::RunShowResultOfAGame(bool scc, int cid) {
    if (timers[cid]) timers[cid]->onPause();
    co_await wait(kPauseBeforeSign);
    if (player && soundFX[scc ? 0 : 1]) player->playOneShot(soundFX[scc ? 0 : 1]);
    if (scc) {
        if (signCRR[cid]) signCRR[cid]->setActive(true);
        ++theScore;
    } else {
        if (signWrong[cid]) signWrong[cid]->setActive(true);
        if (myLives > 0) --myLives;
        showHearts();
    }
    co_await wait(kSignTime);
    hideSigns(cid);
    co_await wait(kPauseAfterSign);
    // Lives are read after the waits, so a half that won can end the game too: if it wins at 0 s
    // and the other loses the last life at 0.5 s, lives reach 0 at 0.7 s and this check at 1.5 s
    // sees it.
    if (myLives > 0)
        AGameToAContainer(cid);
    else
        GameOver(cid);
}

// Once: the other half's result display is dropped, every stage stops, and
// the end-of-game screen gets the score.
void DPLControl::GameOver(int cid) {
    if (over_) return;
    over_ = true;
    // Only the other half's sequence is stopped, since this call runs inside the one of half cid.
    stopSequence(resultSequence_[1 - cid]);
    resultSequence_[1 - cid] = 0;
    haltStages();
    for (int h = 0; h < 2; ++h) {
        hideSigns(h);
        if (timers[h]) timers[h]->onPause();
    }
    hideAllPanels();
    if (EndGame* end = over ? over->get<EndGame>() : nullptr) end->showTheOver(theScore);
    if (over) over->setActive(true);
}

}  // namespace ostrel::DoublePlay
