/*
 * Drives a level from scene start to solved by moving one state value and switching panels to
 * match. open runs first, then checkStage picks the level and beginLevel, fetch and levelReady
 * bring it into play. A wrong move can stop the flow for lives, and solved stores the progress and
 * starts the next step after a pause. The ids of the running sequences are kept so that a new
 * fetch can stop the old one.
 */
#include "games/puzzle/frame/level_flow.h"

#include "core/lives/life_manager.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/frame/lives_gate.h"

namespace ostrel::puzzle {

void LevelFlow::listenForLives(Component& control, std::function<void()> reaction) {
    onLivesBack(control, std::move(reaction));
}

bool LevelFlow::open(std::string progressKey, int levelCount) {
    // Set before the lives gate, so the progress can be read even when this returns false.
    progress = {std::move(progressKey), levelCount};
    attachAdverts(lives.get());
    hidePanels();
    // A game without a lives manager skips the gate.
    if (lives && !passLivesGate(lives.get())) {
        state = LevelState::WaitingForLives;
        return false;
    }
    return true;
}

LevelFlow::Next LevelFlow::checkStage(bool loadNow) {
    // A negative stored value counts as level 0.
    currentStage = std::max(0, progress.read());
    if (progress.isBeyond(currentStage)) {
        hidePanels();
        showPanel(noMoreLevel.get());
        state = LevelState::NoMoreLevel;
        return Next::NoMoreLevel;
    }
    if (loadNow) return Next::Load;
    showPanel(pregame.get());
    state = LevelState::Pregame;
    return Next::Pregame;
}

bool LevelFlow::beginLevel() {
    if (currentStage < 0 || progress.isBeyond(currentStage)) return false;
    if (GameObject* p = pregame.get()) p->setActive(false);
    showPanel(playArea.get());
    state = LevelState::Loading;
    return true;
}

void LevelFlow::levelReady() {
    // A call that arrives in another state is ignored, so it cannot put a solved or waiting game
    // back into play.
    if (state == LevelState::Loading) state = LevelState::Playing;
}

void LevelFlow::stopRunning(Component& owner) {
    if (solvedSeq_) owner.stopSequence(solvedSeq_);
    if (fetchSeq_) owner.stopSequence(fetchSeq_);
    // Zero means nothing is running; clearing both keeps a finished id from being stopped again.
    solvedSeq_ = fetchSeq_ = 0;
}

void LevelFlow::fetch(Component& owner, Task task) {
    stopRunning(owner);
    fetchSeq_ = owner.startSequence(std::move(task));
}

void LevelFlow::showLoading(bool on) const {
    if (GameObject* l = loading.get()) l->setActive(on);
}

bool LevelFlow::retryAfterError(int button) const {
    if (button == 0) return true;
    leaveForHome();
    return false;
}

void LevelFlow::wrongMove() {
    if (takeOneLife(lives.get()) == 0) state = LevelState::WaitingForLives;
}

void LevelFlow::resumeFromNoLife() const {
    if (state == LevelState::WaitingForLives) reloadTheScene();
}

bool LevelFlow::resumeShownLevel(bool levelOnScreen) {
    if (state != LevelState::WaitingForLives) return true;
    if (!levelOnScreen) return false;
    showPanel(playArea.get());
    state = LevelState::Playing;
    return true;
}

namespace {
// The callback is taken by value so that the coroutine owns it throughout the wait.
Task pauseThen(float seconds, std::function<void()> next) {
    co_await wait(seconds);
    next();
}
}  // namespace

void LevelFlow::solved(Component& owner, float pauseSeconds, std::function<void()> next) {
    // Set before the pause, so playing() is false and no help can be bought during it.
    state = LevelState::Solved;
    // Kept the moment it is solved: leaving during the pause loses nothing.
    progress.solved(currentStage);
    solvedSeq_ = owner.startSequence(pauseThen(pauseSeconds, std::move(next)));
}

bool LevelFlow::payForHelp(int button, int price, bool useful) const {
    // Payment comes last, so coins are spent only when all the other conditions hold. The state is
    // tested again because it may have changed while the dialog was open.
    return button == 0 && useful && playing() && puzzle::payForHelp(wallet.get(), price);
}

void LevelFlow::resetIfYes(int button) const {
    if (button == 0) resetAndReload(progress);
}

void LevelFlow::hidePanels() const {
    for (GameObject* p : {pregame.get(), playArea.get(), noMoreLevel.get(), loading.get()})
        if (p) p->setActive(false);
    for (const auto& p : morePanels)
        if (GameObject* o = p.get()) o->setActive(false);
}

void LevelFlow::showPanel(GameObject* panel) {
    if (panel) panel->setActive(true);
}

}  // namespace ostrel::puzzle
