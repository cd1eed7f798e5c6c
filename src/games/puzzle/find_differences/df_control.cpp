#include "games/puzzle/find_differences/df_control.h"

#include <cmath>

#include "core/lives/life_manager.h"
#include "core/save/my_utils.h"
#include "core/wallet/flower_manager.h"
#include "core/widgets/lvl_display.h"
#include "games/puzzle/frame/connection_error.h"
#include "games/puzzle/frame/help_purchase.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/lives_gate.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "games/puzzle/frame/reset_progress.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/notices.h"

namespace ostrel {

using puzzle::LevelState;

const std::string DFControl::_FilePrefix = "DFC";
const std::array<std::string, 2> DFControl::_FileSuffix = {"a.jpg", "b.jpg"};
const std::string DFControl::_SplitBetweenLevel = "_LVL_";
const std::string DFControl::_SplitBetweenSpots = "_spots_";
const std::string DFControl::_SplitBetweenComponent = "_com_";
const std::string DFControl::_SplitBetweenNumbers = "_";

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Connection error", "This game require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
}  // namespace

void DFControl::awake() {
    puzzle::onLivesBack(*this, [this] { MakeResumeFromNoLife(); });
}

// Scene start: set up, the lives gate, then the progress decides.
void DFControl::start() {
    progress_ = {MyUtils::_PRKeyDifferences, int(_StageMaps.size())};
    puzzle::attachAdverts(_LifeManager.get());
    hidePanels();
    if (editorMode) {
        showPanel(_PlayArea.get());
        if (GameObject* e = _EditorPanel.get()) e->setActive(true);
        return;
    }
    if (!puzzle::passLivesGate(_LifeManager.get())) {
        currentState = LevelState::WaitingForLives;
        return;
    }
    if (_StageMaps.empty()) {
        puzzle::reportBadRow("Find Differences", 0, "", "the level table is missing");
        return;
    }
    CheckCurrentStage(false);
}

void DFControl::CheckCurrentStage(bool andLoadNextLevel) {
    currentStage = std::max(0, progress_.read());
    if (progress_.isBeyond(currentStage)) {
        hidePanels();
        showPanel(_NoMoreLevel.get());
        currentState = LevelState::NoMoreLevel;
        return;
    }
    if (andLoadNextLevel) {
        LoadANewLevel();
        return;
    }
    showPanel(_Pregame.get());
    if (ui::Text* t = _LevelCaption.get()) t->text = "LEVEL " + std::to_string(puzzle::levelLabel(currentStage));
    currentState = LevelState::Pregame;
}

bool DFControl::readRow(int level, df::LevelRow& out) {
    const std::string& text = _StageMaps[size_t(level)];
    df::RowResult r = df::parseLevelRow(text, level, kSpotCount);
    if (!r.row) {
        puzzle::reportBadRow("Find Differences", level, text, r.why);
        return false;
    }
    out = *r.row;
    return true;
}

void DFControl::LoadANewLevel() {
    if (currentStage < 0 || progress_.isBeyond(currentStage)) return;
    df::LevelRow row;
    if (!readRow(currentStage, row)) {
        hidePanels();
        currentState = LevelState::Hidden;
        return;
    }
    // 1. The play panel with nothing found, both photos hidden, every
    //    target untappable and invisible.
    if (GameObject* p = _Pregame.get()) p->setActive(false);
    showPanel(_PlayArea.get());
    foundCount = 0;
    updateMarkers();
    for (int photo = 0; photo < 2; ++photo) {
        setPhotoTappable(photo, false);
        if (ui::Image* img = _Photos[size_t(photo)].get()) img->gameObject().setActive(false);
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, false, 0);
    }
    if (LVLDisplay* lvl = _LvlDisplay.get()) lvl->ShowLevel();
    // 2. The row split at "_LVL_".
    auto halves = puzzle::splitLiteral(_StageMaps[size_t(currentStage)], _SplitBetweenLevel);
    theLevelName = halves[0];
    theSpotPart = halves[1];
    // 3. and 4. The photos in order, then the spots.
    currentState = LevelState::Loading;
    if (solvedSeq_) stopSequence(solvedSeq_);
    if (fetchSeq_) stopSequence(fetchSeq_);
    fetchSeq_ = startSequence(loadPhotos(true));
}

Task DFControl::loadPhotos(bool andPlaceSpots) {
    if (GameObject* l = _Loading.get()) l->setActive(true);
    const std::string name = theLevelName;
    for (int photo = 0; photo < 2; ++photo) {
        auto got = std::make_shared<puzzle::PhotoFetch>();
        co_await puzzle::fetchBucketPhoto(puzzle::bucketFolder("Differences").child(name + _FileSuffix[size_t(photo)]),
                                          got);
        if (!got->texture) {
            log::warn("Find Differences: " + got->why);
            if (GameObject* l = _Loading.get()) l->setActive(false);
            Ref<DFControl> self(this);
            puzzle::showConnectionError(kConnectionError, [self](int b) {
                if (self) self->ErrorWhenDownload(b);
            });
            co_return;
        }
        ui::Image* img = _Photos[size_t(photo)].get();
        puzzle::showPhoto(img, got->texture);
        if (img) img->gameObject().setActive(true);
    }
    if (GameObject* l = _Loading.get()) l->setActive(false);
    if (!andPlaceSpots) co_return;
    df::LevelRow row;
    if (!readRow(currentStage, row)) co_return;
    placeSpots(row.spots, true);
    for (int photo = 0; photo < 2; ++photo)
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, true, 0);
    // Taps count only once both photos and their spots are in place: a tap
    // on a real difference before its spot exists would cost a life.
    for (int photo = 0; photo < 2 && !editorMode; ++photo) setPhotoTappable(photo, true);
    if (currentState == LevelState::Loading) currentState = LevelState::Playing;
}

void DFControl::placeSpots(const std::vector<df::Spot>& spots, bool firstPhotoToo) {
    for (int photo = firstPhotoToo ? 0 : 1; photo < 2; ++photo) {
        auto& targets = spotsOf(photo);
        for (size_t k = 0; k < spots.size() && k < targets.size(); ++k) {
            GameObject* t = targets[k].get();
            if (!t) continue;
            ui::rectOf(t)->setPosition(spots[k].position).setSize(spots[k].size);
        }
    }
}

void DFControl::Spotted(int sOrder) {
    if (editorMode || currentState != LevelState::Playing) return;
    if (sOrder < 0 || sOrder >= int(_PSpot0.size()) || !spotTappable(0, sOrder)) return;
    // 1. Marked on both photos, and neither target counts again.
    setSpot(0, sOrder, false, 1);
    setSpot(1, sOrder, false, 1);
    // 2. Feedback and the markers.
    play(0);
    ++foundCount;
    updateMarkers();
    // 3. The third find solves the level.
    if (foundCount > 2) {
        setPhotoTappable(0, false);
        setPhotoTappable(1, false);
        currentState = LevelState::Solved;
        // Kept the moment it is solved: leaving during the pause loses nothing.
        progress_.solved(currentStage);
        solvedSeq_ = startSequence(solvedPause());
    }
}

Task DFControl::solvedPause() {
    co_await wait(kSolvedPause);
    CheckCurrentStage(true);
}

void DFControl::WrongTap() {
    if (editorMode) return;
    play(1);
    // At 0 the lives manager shows its dialog; the game waits for it.
    if (puzzle::takeOneLife(_LifeManager.get()) == 0) currentState = LevelState::WaitingForLives;
}

// Help is sold only while a level is on screen with a difference left to
// find: during loading there is nothing to reveal and the coins would go
// for nothing.
void DFControl::ClickHelp() {
    if (foundCount >= kSpotCount || currentState != LevelState::Playing) return;
    Ref<DFControl> self(this);
    puzzle::askToBuyHelp(_PriceOfHelping, [self](int b) {
        if (self) self->ConfirmBuySolution(b);
    });
}

void DFControl::ConfirmBuySolution(int buttonIndex) {
    if (buttonIndex != 0 || foundCount >= kSpotCount || currentState != LevelState::Playing) return;
    if (puzzle::payForHelp(_FlowerManager.get(), _PriceOfHelping)) MakeTheHelp();
}

void DFControl::MakeTheHelp() {
    for (int k = 0; k < int(_PSpot0.size()); ++k) {
        if (spotTappable(0, k)) {
            Spotted(k);
            return;
        }
    }
}

void DFControl::ProgressToReset() {
    Ref<DFControl> self(this);
    puzzle::askToReset([self](int b) {
        if (self) self->ConfirmReplay(b);
    });
}

void DFControl::ConfirmReplay(int buttonIndex) {
    if (buttonIndex == 0) puzzle::resetAndReload(progress_);
}

// Lives came back. Only a game stopped by the no-lives dialog starts over;
// a life regained on the clock while playing leaves the level as it is.
void DFControl::MakeResumeFromNoLife() {
    if (currentState == LevelState::WaitingForLives) puzzle::reloadTheScene();
}

void DFControl::ErrorWhenDownload(int buttonIndex) {
    if (buttonIndex != 0) {
        puzzle::leaveForHome();
        return;
    }
    if (editorMode) {
        LoadEditStage();
        return;
    }
    LoadANewLevel();
}

// --- authoring ---------------------------------------------------------

// Shows the two photos of the typed level; the second photo's targets sit
// where the row has them (when it reads), ready to be dragged.
void DFControl::LoadEditStage() {
    if (!editorMode || _StageMaps.empty()) return;
    int n = 0;
    if (ui::TextInput* in = eipNumber.get())
        if (auto v = puzzle::parseDecimal(in->text)) n = int(*v);
    currentStage = std::clamp(n, 0, int(_StageMaps.size()) - 1);
    theLevelName = _FilePrefix + std::to_string(currentStage);
    for (int photo = 0; photo < 2; ++photo)
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, false, 0);
    df::RowResult r = df::parseLevelRow(_StageMaps[size_t(currentStage)], currentStage, kSpotCount);
    if (r.row) placeSpots(r.row->spots, false);
    for (int k = 0; k < int(_PSpot1.size()); ++k) setSpot(1, k, false, 0.8f);
    if (fetchSeq_) stopSequence(fetchSeq_);
    fetchSeq_ = startSequence(loadPhotos(false));
}

void DFControl::ClickEditorSync() {
    for (size_t k = 0; k < _PSpot0.size() && k < _PSpot1.size(); ++k) {
        GameObject* from = _PSpot1[k].get();
        GameObject* to = _PSpot0[k].get();
        if (!from || !to) continue;
        ui::RectTransform* f = ui::rectOf(from);
        ui::rectOf(to)->setPosition(f->anchoredPosition).setSize(f->size());
        setSpot(0, int(k), false, 0.8f);
    }
}

void DFControl::ClickEditorNote() {
    df::LevelRow row;
    row.name = _FilePrefix + std::to_string(currentStage);
    for (auto& t : _PSpot0) {
        GameObject* o = t.get();
        if (!o) continue;
        ui::RectTransform* r = ui::rectOf(o);
        row.spots.push_back({r->anchoredPosition, r->size()});
    }
    notedString = df::writeLevelRow(row);
    utility::setClipboard(notedString);
    MyUtils::_DebugOnEditor("notedString = " + notedString);
}

void DFControl::ClickEditorResize(float dw, float dh) {
    if (editorSelected < 0 || editorSelected >= int(_PSpot1.size())) return;
    GameObject* o = _PSpot1[size_t(editorSelected)].get();
    if (!o) return;
    ui::RectTransform* r = ui::rectOf(o);
    Vec2 s = r->size();
    r->setSize({std::max(10.f, s.x + dw), std::max(10.f, s.y + dh)});
}

// --- pieces ------------------------------------------------------------

bool DFControl::spotTappable(int photo, int sOrder) {
    auto& targets = spotsOf(photo);
    if (sOrder < 0 || sOrder >= int(targets.size())) return false;
    GameObject* t = targets[size_t(sOrder)].get();
    auto* b = t ? t->get<ui::Button>() : nullptr;
    return b && b->interactable;
}

void DFControl::setSpot(int photo, int sOrder, bool tappable, float alpha) {
    GameObject* t = spotsOf(photo)[size_t(sOrder)].get();
    if (!t) return;
    if (auto* b = t->get<ui::Button>()) b->interactable = tappable;
    if (auto* g = t->get<ui::CanvasGroup>()) g->alpha = alpha;
}

void DFControl::setPhotoTappable(int photo, bool on) {
    ui::Image* img = _Photos[size_t(photo)].get();
    if (!img) return;
    if (auto* b = img->gameObject().get<ui::Button>()) b->interactable = on;
}

void DFControl::updateMarkers() {
    for (size_t i = 0; i < _IndicatorFound.size(); ++i)
        if (GameObject* m = _IndicatorFound[i].get()) m->setActive(int(i) < foundCount);
}

void DFControl::hidePanels() {
    for (GameObject* p : {_Pregame.get(), _PlayArea.get(), _NoMoreLevel.get(), _Loading.get(), _EditorPanel.get()})
        if (p) p->setActive(false);
}

void DFControl::showPanel(GameObject* panel) {
    if (panel) panel->setActive(true);
}

void DFControl::play(int clip) {
    audio::AudioSource* s = _Sound.get();
    if (!s || clip < 0 || clip >= int(_Clips.size()) || !_Clips[size_t(clip)]) return;
    s->playOneShot(_Clips[size_t(clip)]);
}

}  // namespace ostrel
