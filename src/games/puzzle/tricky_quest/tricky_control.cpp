#include "games/puzzle/tricky_quest/tricky_control.h"

#include <cmath>

#include "core/save/my_utils.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_table.h"
#include "platform/engine/log.h"
#include "platform/prefs/store.h"
#include "platform/tween/tweens.h"

namespace ostrel {

using puzzle::LevelState;

const std::string TrickyControl::keyPrefixSolution = "TrickySolutionUnlocked";

namespace {
const std::string kReplayTitle = "Replay the quest?";
constexpr float kIntroPause = 0.4f, kIntroFadeIn = 0.8f, kIntroFadeOut = 0.6f;  // seconds

std::string levelCaption(int n) { return "LEVEL " + std::to_string(puzzle::levelLabel(n)); }
}  // namespace

void TrickyControl::awake() {
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

// Scene start: set up and the lives gate, then the stored progress decides.
void TrickyControl::start() {
    if (!flow.open(MyUtils::prKeyTricky, amounOfLevels)) return;  // the no-lives dialog is up
    CheckCurrentStage();
}

void TrickyControl::CheckCurrentStage() {
    if (flow.checkStage(true) == puzzle::LevelFlow::Next::Load) LoadTheLevel(flow.currentStage);
}

// A new load stops one still running (its intro included), so two loads
// never race to place a level.
void TrickyControl::LoadTheLevel(int n) {
    flow.currentStage = n;
    if (!flow.beginLevel()) return;
    flow.fetch(*this, loadLevel(n));
}

Task TrickyControl::loadLevel(int n) {
    // 1. The play area with the loading sign; no help buttons, no level.
    removeLevel();
    flow.showLoading(true);
    showHelpButtons(false);
    if (GameObject* f = playFrame.get()) f->setActive(false);
    ui::Text* intro = lvIntro.get();
    if (intro) {
        tween::kill(&intro->gameObject());
        intro->color.a = 0;
    }
    co_await endOfFrame();
    // 2. The level file, read and checked.
    tricky::LevelLoad load = tricky::loadLevel(n);
    co_await nextFrame();
    flow.showLoading(false);
    if (!load.level) {
        flow.state = LevelState::Hidden;
        puzzle::reportBadRow("Tricky Quest", n, "", load.error);
        co_return;
    }
    // 3. to 5. "LEVEL n" fades in and out.
    if (intro) intro->text = levelCaption(n);
    co_await wait(kIntroPause);
    auto color = [intro] { return intro->color; };
    auto setColor = [intro](Color c) { intro->color = c; };
    if (intro) tween::fade(&intro->gameObject(), kIntroFadeIn, color, setColor, 1).ease(tween::Ease::Linear);
    co_await wait(kIntroFadeIn);
    if (intro) tween::fade(&intro->gameObject(), kIntroFadeOut, color, setColor, 0).ease(tween::Ease::Linear);
    co_await wait(kIntroFadeOut);
    // 6. The level in the play frame, started.
    GameObject* frame = playFrame.get();
    if (!frame) co_return;
    TrickyLevel* level = tricky::buildLevel(*load.level, frame, {sound, tapClip});
    level->tControl = this;
    currentLevel = level;
    keyOfTrickySolutionUnlocked = keyPrefixSolution + std::to_string(n);
    if (ui::Text* t = lvTxtNumber.get()) t->text = levelCaption(n);
    showHelpButtons(level->mySolution.get() != nullptr);
    frame->setActive(true);
    flow.levelReady();
    level->CallMeToStart();
}

void TrickyControl::removeLevel() {
    if (TrickyLevel* l = currentLevel.get()) destroy(&l->gameObject());
    currentLevel = nullptr;
    askedFor_ = nullptr;
}

void TrickyControl::showHelpButtons(bool on) {
    for (GameObject* b : {btnsHelp.get(), btnAsk.get()})
        if (b) b->setActive(on);
}

// --- from the level ------------------------------------------------------

void TrickyControl::AWrong() {
    if (!flow.playing()) return;
    play(1);
    flow.wrongMove();
}

void TrickyControl::AStageComeplete() {
    if (!flow.playing()) return;
    // 1. The level goes; its number is solved and stored.
    play(0);
    removeLevel();
    flow.progress.solved(flow.currentStage);
    flow.state = LevelState::Solved;
    // 2. The next level, or the end.
    int next = flow.currentStage + 1;
    if (next < amounOfLevels) {
        LoadTheLevel(next);
    } else {
        flow.currentStage = next;
        flow.hidePanels();
        flow.showPanel(flow.noMoreLevel.get());
        flow.state = LevelState::NoMoreLevel;
    }
    // 3. An interstitial now and then.
    puzzle::advertGate();
}

// --- help --------------------------------------------------------------

bool TrickyControl::solutionBought(int level) const {
    return MyUtils::getSaveBool(keyPrefixSolution + std::to_string(level));
}

void TrickyControl::ClickSolution() {
    TrickyLevel* level = currentLevel.get();
    // Not once solved: during the pause before the next level there is
    // nothing left to help with.
    if (!level || !level->mySolution || !level->stillPlaying || !flow.playing()) return;
    keyOfTrickySolutionUnlocked = keyPrefixSolution + std::to_string(flow.currentStage);
    if (solutionBought(flow.currentStage)) {
        showSolution();
        return;
    }
    askedFor_ = level;
    flow.offerHelp(*this, priceOfSolution, true, &TrickyControl::ConfirmBuySolution);
}

// The answer counts only for the level it was asked on: once that level
// is gone (solved, reset, replaced) nothing is charged or stored.
void TrickyControl::ConfirmBuySolution(int buttonIndex) {
    TrickyLevel* asked = askedFor_.get();
    askedFor_ = nullptr;
    if (!asked || asked != currentLevel.get() || !asked->stillPlaying) return;
    if (!flow.payForHelp(buttonIndex, priceOfSolution, true)) return;
    MyUtils::updateSaveInt(keyOfTrickySolutionUnlocked, 100);
    showSolution();
}

void TrickyControl::showSolution() {
    if (TrickyLevel* l = currentLevel.get())
        if (GameObject* s = l->mySolution.get()) s->setActive(true);
}

// --- reset and lives ----------------------------------------------------

void TrickyControl::ReplayTheQuest() { flow.offerReset(*this, &TrickyControl::ConfirmReplay, kReplayTitle); }

void TrickyControl::ConfirmReplay(int buttonIndex) {
    if (buttonIndex != 0) return;
    flow.hidePanels();
    removeLevel();
    puzzle::resetProgress(flow.progress);
    LoadTheLevel(0);
}

// Lives came back while the game waited for them: the level on screen
// starts over from its start state, or the first load runs.
void TrickyControl::MakeResumeFromNoLife() {
    if (flow.state != LevelState::WaitingForLives) return;
    if (TrickyLevel* l = currentLevel.get()) {
        flow.state = LevelState::Playing;
        l->CallMeToStart();
        return;
    }
    flow.state = LevelState::Hidden;
    CheckCurrentStage();
}

// --- the test panel (developer builds) ------------------------------------

void TrickyControl::ClickShowTest() {
    if (!testPanelBuilt) return;
    ++testTapCount;
    if (testTapCount < testPanelTaps) return;
    stopAllSequences();
    removeLevel();
    flow.hidePanels();
    flow.state = LevelState::Hidden;
    flow.showPanel(testPanel.get());
}

// The field must hold a level number, 0 to 40, and nothing else.
void TrickyControl::ClickLoadTest() {
    ui::TextInput* field = testInputField.get();
    if (!testPanelBuilt || !field) return;
    auto v = puzzle::parseDecimal(field->text);
    if (!v || *v != std::floor(*v) || *v < 0 || *v >= amounOfLevels) {
        log::warn("Tricky Quest: the test panel wants a level from 0 to 40, not '" + field->text + "'");
        return;
    }
    if (GameObject* p = testPanel.get()) p->setActive(false);
    LoadTheLevel(int(*v));
    if (flow.wallet) flow.wallet->GainSomeCash(testPanelCoins);
}

void TrickyControl::play(int clip) {
    audio::AudioSource* s = sound.get();
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
