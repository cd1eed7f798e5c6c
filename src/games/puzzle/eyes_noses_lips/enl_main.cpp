#include "games/puzzle/eyes_noses_lips/enl_main.h"

#include "core/save/my_utils.h"
#include "core/save/temp_save.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/eyes_noses_lips/enl_play.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_table.h"
#include "platform/render/display.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

using puzzle::LevelState;

void ENL_Main::awake() {
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

void ENL_Main::start() {
    CalculateSizes();
    if (priceRemove) priceRemove->text = std::to_string(costRemove);
    if (priceWide) priceWide->text = std::to_string(costWider);
    if (FlowerManager* w = flow.wallet.get()) w->CheckCollect();
    ENL_Play* p = enlPlay.get();
    if (p) p->mems.assign(tempSave::members.begin(), tempSave::members.end());
    int levels = p ? int(std::min(p->listMap.size(), p->listAnswer.size())) : 0;
    if (!flow.open(MyUtils::prKeyEyesNoseLips, levels)) return;
    if (levels == 0) {
        puzzle::reportBadRow("Eyes, Noses, Lips", 0, "", "the level table is missing");
        return;
    }
    CheckCurrentStage(true);
}

// The photo frame is 16:9 across the screen; the names take the height
// left below it.
void ENL_Main::CalculateSizes() {
    Vec2 screen = render::Display::canvasSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const float w = screen.x, h = screen.y, photoH = w * 9 / 16;
    if (GameObject* c = pContainer.get()) ui::rectOf(c)->setSize({w, photoH});
    if (GameObject* q = qContainer.get()) ui::rectOf(q)->setSize({w, h - photoH - 90}).setPosition({0, -80 - photoH});
}

void ENL_Main::CheckCurrentStage(bool andLoadNextLevel) {
    aLevelReady = false;
    auto next = flow.checkStage(andLoadNextLevel);
    myProgress = flow.currentStage;
    if (next != puzzle::LevelFlow::Next::Load || !flow.beginLevel()) return;
    if (ENL_Play* p = enlPlay.get()) p->LoadLevel(flow.currentStage);
}

void ENL_Main::levelIsReady() {
    aLevelReady = true;
    if (lvlText) lvlText->text = "Level " + std::to_string(puzzle::levelLabel(flow.currentStage));
    flow.showPanel(flow.playArea.get());
    flow.showLoading(false);
    flow.levelReady();
}

void ENL_Main::wrongName() {
    play(0);
    flow.wrongMove();
    if (flow.state == LevelState::WaitingForLives)
        if (GameObject* p = flow.playArea.get()) p->setActive(false);
    puzzle::advertGate();
}

// Kept the moment the right name is tapped; the next level follows the
// reveal.
void ENL_Main::rightName() {
    flow.solved(*this, kRevealSeconds, [this] {
        puzzle::advertGate();
        play(1);
        if (GameObject* p = flow.playArea.get()) p->setActive(false);
        CheckCurrentStage(true);
    });
}

void ENL_Main::optionsLeft(int remain) {
    if (GameObject* b = btnHelpRemove.get()) b->setActive(remain > 1);
}

// The helps are sold only while names are taken: never during the loading
// or the reveal, when there is nothing left to help with.
void ENL_Main::ClickHelpRemove() {
    ENL_Play* p = enlPlay.get();
    bool useful = p && p->canTap && p->remainOp > 1;
    if (flow.payForHelp(0, costRemove, useful)) p->RemoveOneWrong();
}

void ENL_Main::ClickHelpWider() {
    ENL_Play* p = enlPlay.get();
    if (flow.payForHelp(0, costWider, p && p->canTap)) p->MakeWider();
}

void ENL_Main::ClickQuit() { MyUtils::toAScene("Home"); }

void ENL_Main::ProgressToReset() { flow.offerReset(*this, &ENL_Main::ConfirmReplay); }

void ENL_Main::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

// Lives came back. A level on screen comes back as it was; without one the
// level named by the progress loads. A life regained while playing changes
// nothing.
void ENL_Main::MakeResumeFromNoLife() {
    if (!flow.resumeShownLevel(aLevelReady)) CheckCurrentStage(true);
}

void ENL_Main::play(int clip) {
    audio::AudioSource* s = sound.get();
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
