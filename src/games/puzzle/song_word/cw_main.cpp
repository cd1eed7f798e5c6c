#include "games/puzzle/song_word/cw_main.h"

#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/song_word/cw_build.h"
#include "games/puzzle/song_word/cw_item.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace ostrel {

using puzzle::LevelState;

// Scene start: the progress, clamped to the last level (the game never
// ends on a panel), then that level at once.
void CW_Main::start() {
    CW_Build* b = build.get();
    const int levels = b ? int(b->libLevel.size()) : 0;
    flow.open(MyUtils::prKeySongWord, levels);
    if (FlowerManager* w = flow.wallet.get()) w->CheckCollect();
    if (priceSong) priceSong->text = std::to_string(costForSong);
    if (priceLetters) priceLetters->text = std::to_string(costForLetters);
    if (levels == 0) {
        puzzle::reportBadRow("Song word", 0, "", "the level table is missing");
        return;
    }
    PrepareLevel(flow.progress.clampToLast(flow.progress.read()));
}

void CW_Main::PrepareLevel(int level) {
    myProgress = flow.currentStage = level;
    flow.state = LevelState::Loading;
    chaCount = 0;
    songUnlocked = false;
    lettersRemoved = false;
    canTap = false;
    for (GameObject* o : {signLock.get(), btnRemove.get(), btnUnlockSong.get()})
        if (o) o->setActive(true);
    if (CW_Build* b = build.get()) b->playSong(false);  // and both song signs hidden while locked
    if (lvlText) lvlText->text = "Level " + std::to_string(puzzle::levelLabel(level));
    flow.showLoading(true);
    if (GameObject* p = flow.playArea.get()) p->setActive(false);
    flow.fetch(*this, prepare(level));
}

Task CW_Main::prepare(int level) {
    co_await endOfFrame();
    if (CW_Build* b = build.get()) b->CallToBuild(level);
}

void CW_Main::CompletePreload(std::vector<Ref<CW_Item>> tChas, std::vector<Ref<CW_Item>> tLetters,
                              std::string tCorrect) {
    theChas = std::move(tChas);
    theLetters = std::move(tLetters);
    theCorrect = std::move(tCorrect);
    canTap = true;
    flow.showLoading(false);
    flow.showPanel(flow.playArea.get());
    flow.levelReady();
}

// A tile's letter goes into the first empty slot. With every slot full (a
// wrong word waits to be taken back) the tap is ignored and the tile keeps
// its letter.
void CW_Main::ClickOnLetterItem(CW_Item& tile) {
    if (!canTap || tile.empty()) return;
    CW_Item* slot = nullptr;
    for (auto& s : theChas)
        if (CW_Item* c = s.get(); c && c->empty()) {
            slot = c;
            break;
        }
    if (!slot) return;
    canTap = false;
    slot->setLetter(tile.myCha);
    play(0);
    ++chaCount;
    tile.setLetter("");
    tile.gameObject().setActive(false);
    if (chaCount >= int(theCorrect.size()))
        checkWord();
    else
        canTap = true;
}

// A slot's letter goes back into the first hidden tile, which shows again.
void CW_Main::ClickOnNameItem(CW_Item& slot) {
    if (!canTap || chaCount <= 0 || slot.empty()) return;
    for (auto& t : theLetters) {
        CW_Item* tile = t.get();
        if (!tile || tile->gameObject().activeSelf()) continue;
        tile->setLetter(slot.myCha);
        tile->gameObject().setActive(true);
        break;
    }
    play(0);
    --chaCount;
    slot.setLetter("");
}

void CW_Main::checkWord() {
    std::string word;
    for (auto& s : theChas)
        if (CW_Item* c = s.get()) word += c->myCha;
    if (word == theCorrect) {
        flow.fetch(*this, solve());
        return;
    }
    play(2);
    canTap = true;
    puzzle::advertGate();
}

// The right title: stored at once; a song not bought plays for three
// seconds; then the next level, or home after the last one.
Task CW_Main::solve() {
    CW_Build* b = build.get();
    if (b) b->playSong(false);
    play(1);
    const bool bought = songUnlocked;
    flow.state = LevelState::Solved;
    flow.progress.solved(flow.currentStage);
    if (!bought) {
        unlockSong();
        if (b) b->playSong(true);
        co_await wait(kSnippetSeconds);
        if (CW_Build* again = build.get()) again->playSong(false);
    }
    puzzle::advertGate();
    if (GameObject* p = flow.playArea.get()) p->setActive(false);
    const int next = flow.currentStage + 1;
    if (flow.progress.isBeyond(next)) {
        MyUtils::toAScene("Home");
        co_return;
    }
    PrepareLevel(next);
}

void CW_Main::unlockSong() {
    songUnlocked = true;
    if (GameObject* o = btnUnlockSong.get()) o->setActive(false);
    if (GameObject* o = signLock.get()) o->setActive(false);
}

void CW_Main::ClickBuySong() {
    if (songUnlocked || !flow.payForHelp(0, costForSong, canTap)) return;
    unlockSong();
    if (CW_Build* b = build.get()) b->playSong(true);
}

// Every letter back from the slots first, so each decoy can be greyed.
void CW_Main::ClickBuyLetter() {
    if (lettersRemoved || !flow.payForHelp(0, costForLetters, canTap)) return;
    lettersRemoved = true;
    if (GameObject* o = btnRemove.get()) o->setActive(false);
    for (auto& s : theChas)
        if (CW_Item* c = s.get(); c && !c->empty()) ClickOnNameItem(*c);
    for (auto& t : theLetters) {
        CW_Item* tile = t.get();
        if (!tile || tile->empty() || theCorrect.find(tile->myCha) != std::string::npos) continue;
        if (auto* btn = tile->gameObject().get<ui::Button>()) btn->interactable = false;
        if (auto* g = tile->gameObject().get<ui::CanvasGroup>()) g->alpha = kFadedAlpha;
    }
}

void CW_Main::ClickQuit() { MyUtils::toAScene("Home"); }

void CW_Main::play(int clip) {
    audio::AudioSource* s = sound.get();
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
