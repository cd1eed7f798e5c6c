/*
 * Runs one level as a chain of steps. LoadLevel starts the download, showStill accepts the photo,
 * ResetTheDice deals the titles, ClickDice starts the roll, and UserAnswer ends the level, takes a
 * life or asks for a new deal. Two kinds of work outlast a call, the download and the roll, so the
 * steps check flow.state, canRoll and rolling before they act. photoArrived decides whether
 * regained lives lead to a load or just to a new deal.
 */
#include "games/puzzle/mv_scenes/mvs_control.h"

#include <algorithm>

#include "core/save/my_utils.h"
#include "core/save/randomize_global.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"

namespace ostrel {

using puzzle::LevelState;

// A permutation of videos 0 to 27: level 1 shows video 19, and from level 20 on both numbers
// agree. Its length is the level count, so both content lists need a row for each number here.
const std::vector<int> MVSControl::stagesIDs = {0,  19, 10, 14, 3,  18, 17, 8,  16, 12, 15, 11, 13, 9,
                                                1,  6,  7,  4,  5,  2,  20, 21, 22, 23, 24, 25, 26, 27};

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Connection error", "This level require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
}  // namespace

void MVSControl::awake() {
    // Registered before start() opens the flow, because opening may already find no lives.
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

void MVSControl::start() {
    // Sized here and not in awake(), as both lengths depend on lists the scene fills in. roll()
    // uses the entries as block indices.
    blockOrder_ = RandomizeGlobal::CreatAnSimpleIntArray(int(blocksOBJs.size()));
    pickAble.assign(awNames.size(), false);
    for (GameObject* p : {ctnDice.get(), ctnQuiz.get(), ctnComplete.get()})
        if (p) flow.morePanels.push_back(p);
    // When lives return, photoArrived is still false, so MakeResumeFromNoLife goes on to
    // CallNewLevelIfHave.
    if (!flow.open(MyUtils::prKeyScene, levelCount())) return;  // no lives: wait for them
    CallNewLevelIfHave();
}

void MVSControl::CallNewLevelIfHave() {
    if (flow.checkStage(true) == puzzle::LevelFlow::Next::Load) LoadLevel();
}

void MVSControl::LoadLevel() {
    // A roll left running would open blocks and bring up the quiz on top of the new level.
    stopRoll();
    canRoll = false;
    const int level = flow.currentStage;
    const int video = level >= 0 && level < levelCount() ? stagesIDs[size_t(level)] : -1;
    // Checked before anything is hidden, so a missing row leaves the panels as they are. loadStill
    // relies on this check and indexes without its own.
    if (video < 0 || video >= int(libLinks.size()) || video >= int(libMVName.size())) {
        log::warn("MV Scenes: no still or title for level " + std::to_string(level));
        return;
    }
    flow.hidePanels();
    if (!flow.beginLevel()) return;
    if (lvTxtNumber) lvTxtNumber->text = "LEVEL " + std::to_string(puzzle::levelLabel(level));
    theCorrectAnswer = libMVName[size_t(video)];
    photoArrived = false;
    if (ui::Image* p = thePhoto.get()) p->gameObject().setActive(false);
    // The blocks go back before the download starts, so the new still arrives covered.
    showBlocks(true);
    flow.fetch(*this, loadStill(level));
}

Task MVSControl::loadStill(int level) {
    flow.showLoading(true);
    const int video = stagesIDs[size_t(level)];
    // Shared with the fetch, which leaves either a texture or the reason for failure in it.
    auto got = std::make_shared<puzzle::PhotoFetch>();
    co_await puzzle::fetchWebPhoto(services::webPhoto(libLinks[size_t(video)]), got);
    if (!got->texture) {
        log::warn("MV Scenes: " + got->why);
        flow.downloadFailed(*this, kConnectionError, &MVSControl::ErrorWhenDownload);
        co_return;
    }
    showStill(got->texture);
}

void MVSControl::showStill(const std::shared_ptr<render::Texture>& still) {
    // Drops a still that comes in after the level has left the loading state.
    if (flow.state != LevelState::Loading) return;
    if (ui::Image* p = thePhoto.get()) {
        puzzle::showPhoto(p, still);
        p->gameObject().setActive(true);
    }
    photoArrived = true;
    flow.showLoading(false);
    flow.levelReady();
    ResetTheDice();
}

// A new deal: the answer among other titles, every block back, a roll
// needed.
void MVSControl::ResetTheDice() {
    stopRoll();
    std::vector<std::string> others;
    for (const std::string& t : libMVName)
        if (t != theCorrectAnswer) others.push_back(t);
    RandomizeGlobal::shuffleStringArray(others);
    const size_t options = awNames.size();
    // One place is kept for the right title: four buttons take three others. With too few titles
    // the deal is shorter, and the spare buttons go blank and cannot be picked.
    std::vector<std::string> deal(others.begin(), others.begin() + long(std::min(others.size(), options - 1)));
    deal.push_back(theCorrectAnswer);
    RandomizeGlobal::shuffleStringArray(deal);
    for (size_t k = 0; k < options; ++k) {
        if (ui::Text* t = awNames[k].get()) t->text = k < deal.size() ? deal[k] : std::string();
        if (k < awBacks.size())
            if (ui::Image* b = awBacks[k].get(); b && !awColors.empty()) b->color = awColors[0];
        pickAble[k] = k < deal.size();
    }
    uncovered = 0;
    canRoll = true;
    flow.showPanel(ctnDice.get());
    if (GameObject* q = ctnQuiz.get()) q->setActive(false);
    showBlocks(true);
}

void MVSControl::ClickDice() {
    if (!flow.playing() || !canRoll) return;
    if (GameObject* d = ctnDice.get()) d->setActive(false);
    canRoll = false;  // one roll a deal
    rolling = true;
    rollSeq_ = startSequence(roll());
}

// Sixteen flashes of three random blocks; the last three flashed open.
Task MVSControl::roll() {
    const int count = int(blocksOBJs.size());
    const int open = std::min(amountOfRemoveable, count);
    for (int i = 0; i < kFlashes; ++i) {
        // Clears the previous flash before the shuffle changes which blocks come first.
        for (int k = 0; k < count; ++k) colourBlock(k, 0);
        RandomizeGlobal::ShuffleInt(blockOrder_);
        for (int k = 0; k < open; ++k) colourBlock(blockOrder_[size_t(k)], 1);
        play(0);
        // Waits after the last flash too, so the final three are seen lit before they open. The
        // roll takes 16 × 0.15 = 2.4 seconds.
        co_await wait(dGap);
    }
    // blockOrder_ still holds the last shuffle, so these are the blocks just flashed.
    for (int k = 0; k < open; ++k)
        if (ui::Image* b = blocksOBJs[size_t(blockOrder_[size_t(k)])].get()) b->gameObject().setActive(false);
    uncovered = open;
    rolling = false;
    // The sequence is ending by itself; a kept id would make stopRoll() stop it again later.
    rollSeq_ = 0;
    flow.showPanel(ctnQuiz.get());
}

void MVSControl::stopRoll() {
    if (rollSeq_) stopSequence(rollSeq_);
    rollSeq_ = 0;
    rolling = false;
}

void MVSControl::UserAnswer(int pk) {
    // pickAble is false for blank buttons and for titles already tried, so a repeated tap costs no
    // second life.
    if (!flow.playing() || rolling || pk < 0 || pk >= int(pickAble.size()) || !pickAble[size_t(pk)]) return;
    pickAble[size_t(pk)] = false;
    ui::Image* back = pk < int(awBacks.size()) ? awBacks[size_t(pk)].get() : nullptr;
    ui::Text* name = awNames[size_t(pk)].get();
    if (name && name->text == theCorrectAnswer) {
        play(1);
        if (back && awColors.size() > 1) back->color = awColors[1];
        if (GameObject* q = ctnQuiz.get()) q->setActive(false);
        // Takes away the remaining blocks, so the whole still shows behind the result.
        showBlocks(false);
        if (completeTitle) completeTitle->text = theCorrectAnswer;
        flow.showPanel(ctnComplete.get());
        ads.count();
        flow.state = LevelState::Solved;
        flow.progress.solved(flow.currentStage);
        return;
    }
    play(2);
    if (back && awColors.size() > 2) back->color = awColors[2];
    // May take the last life and change flow.state, so the state is read only afterwards. The deal
    // then stays until MakeResumeFromNoLife makes a new one.
    flow.wrongMove();
    if (flow.state == LevelState::WaitingForLives) {
        ads.count();
        return;
    }
    // With four titles the third wrong pick leaves only the right one, so the deal is replaced.
    // Blank buttons count as used here.
    if (std::count(pickAble.begin(), pickAble.end(), false) > 2) ResetTheDice();
}

// Progress 0 and level 0 at once. A roll or a still on its way belongs to
// the level being left: both stop before level 0 loads.
void MVSControl::ClickReset() {
    stopRoll();
    flow.progress.store(0);
    // LoadLevel reads currentStage and not the stored progress, so both are set.
    flow.currentStage = 0;
    LoadLevel();
}

void MVSControl::ProgressToReset() { flow.offerReset(*this, &MVSControl::ConfirmReplay); }

void MVSControl::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

// Lives came back: without the still the level loads; with it a new deal.
// A life regained while playing changes nothing.
void MVSControl::MakeResumeFromNoLife() {
    if (flow.state != LevelState::WaitingForLives) return;
    if (!photoArrived) {
        CallNewLevelIfHave();
        return;
    }
    // The still is already on screen, so the state goes straight to Playing without a load.
    flow.state = LevelState::Playing;
    ResetTheDice();
}

void MVSControl::ErrorWhenDownload(int buttonIndex) {
    if (flow.retryAfterError(buttonIndex)) LoadLevel();
}

void MVSControl::showBlocks(bool on) {
    for (int k = 0; k < int(blocksOBJs.size()); ++k) {
        if (ui::Image* b = blocksOBJs[size_t(k)].get()) b->gameObject().setActive(on);
        // Colours are reset when hiding as well, so no block comes back still flashed.
        colourBlock(k, 0);
    }
}

void MVSControl::colourBlock(int k, int colour) {
    // An unknown colour is ignored, but k is not checked and must be a valid block index.
    if (colour < 0 || colour >= int(bColor.size())) return;
    if (ui::Image* b = blocksOBJs[size_t(k)].get()) b->color = bColor[size_t(colour)];
}

void MVSControl::play(int clip) {
    audio::AudioSource* s = sound.get();
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
