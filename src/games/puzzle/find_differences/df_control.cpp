/*
 * Runs the game from a level row to the third find. CheckCurrentStage asks the shared flow what
 * comes next, LoadANewLevel checks the row and clears the board, loadPhotos fetches both pictures
 * and opens the targets, and Spotted counts finds until it hands back to CheckCurrentStage. Lives,
 * payments and progress go through flow, while foundCount and the targets' interactable flags hold
 * what is found. The authoring methods reuse the same targets and photo loader but skip the lives
 * gate and the progress check.
 */
#include "games/puzzle/find_differences/df_control.h"

#include <cmath>

#include "core/save/my_utils.h"
#include "core/widgets/lvl_display.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/notices.h"

namespace ostrel {

using puzzle::LevelState;

const std::string DFControl::filePrefix = "DFC";
const std::array<std::string, 2> DFControl::fileSuffix = {"a.jpg", "b.jpg"};
// The last separator, "_", also occurs inside the longer ones, so a row has to be cut in this
// order: level, spots, component, numbers.
const std::string DFControl::splitBetweenLevel = "_LVL_";
const std::string DFControl::splitBetweenSpots = "_spots_";
const std::string DFControl::splitBetweenComponent = "_com_";
const std::string DFControl::splitBetweenNumbers = "_";

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Connection error", "This game require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
}  // namespace

void DFControl::awake() {
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

// Scene start: set up, the lives gate, then the progress decides.
void DFControl::start() {
    // Authoring returns before flow.open, and no level is loaded until LoadEditStage is called.
    if (editorMode) {
        flow.hidePanels();
        flow.showPanel(flow.playArea.get());
        flow.showPanel(editorPanel.get());
        return;
    }
    if (!flow.open(MyUtils::prKeyDifferences, int(stageMaps.size()))) return;
    // An empty table must stop here, because readRow indexes stageMaps without a range check.
    if (stageMaps.empty()) {
        puzzle::reportBadRow("Find Differences", 0, "", "the level table is missing");
        return;
    }
    CheckCurrentStage(false);
}

// The flag is false at scene start and true after a solved level; flow turns it into one of three
// outcomes, and the caption is refreshed just for the start card.
void DFControl::CheckCurrentStage(bool andLoadNextLevel) {
    switch (flow.checkStage(andLoadNextLevel)) {
        case puzzle::LevelFlow::Next::NoMoreLevel: return;
        case puzzle::LevelFlow::Next::Load: LoadANewLevel(); return;
        case puzzle::LevelFlow::Next::Pregame:
            if (ui::Text* t = levelCaption.get())
                t->text = "LEVEL " + std::to_string(puzzle::levelLabel(flow.currentStage));
            return;
    }
}

// Level must be a valid index into stageMaps. On a bad row the reason is reported and out stays as
// it was.
bool DFControl::readRow(int level, df::LevelRow& out) {
    const std::string& text = stageMaps[size_t(level)];
    df::RowResult r = df::parseLevelRow(text, level, kSpotCount);
    if (!r.row) {
        puzzle::reportBadRow("Find Differences", level, text, r.why);
        return false;
    }
    out = *r.row;
    return true;
}

void DFControl::LoadANewLevel() {
    if (!flow.beginLevel()) return;
    df::LevelRow row;
    // The row is checked before the board is touched; when it cannot be read, the panels are
    // hidden and no photo is fetched.
    if (!readRow(flow.currentStage, row)) {
        flow.hidePanels();
        flow.state = LevelState::Hidden;
        return;
    }
    // 1. The play panel with nothing found, both photos hidden, every
    //    target untappable and invisible.
    foundCount = 0;
    updateMarkers();
    for (int photo = 0; photo < 2; ++photo) {
        setPhotoTappable(photo, false);
        if (ui::Image* img = photos[size_t(photo)].get()) img->gameObject().setActive(false);
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, false, 0);
    }
    if (LVLDisplay* lvl = lvlDisplay.get()) lvl->ShowLevel();
    // 2. The row split at "_LVL_".
    auto halves = puzzle::splitLiteral(stageMaps[size_t(flow.currentStage)], splitBetweenLevel);
    // Both halves exist because readRow has just accepted this row, and the parser demands exactly
    // one "_LVL_". From "DFC7_LVL_10_20_com_30_40..." the name is "DFC7" and the spot part starts
    // at "10_20".
    theLevelName = halves[0];
    theSpotPart = halves[1];
    // 3. and 4. The photos in order, then the spots.
    flow.fetch(*this, loadPhotos(true));
}

Task DFControl::loadPhotos(bool andPlaceSpots) {
    flow.showLoading(true);
    // A copy taken before the first wait, so both file names come from the same level even if
    // theLevelName changes meanwhile. "DFC7" gives "DFC7a.jpg", then "DFC7b.jpg".
    const std::string name = theLevelName;
    for (int photo = 0; photo < 2; ++photo) {
        auto got = std::make_shared<puzzle::PhotoFetch>();
        co_await puzzle::fetchBucketPhoto(puzzle::bucketFolder("Differences").child(name + fileSuffix[size_t(photo)]),
                                          got);
        // The first failure ends the whole load, perhaps with photo 0 already showing; a retry
        // starts again from photo 0.
        if (!got->texture) {
            log::warn("Find Differences: " + got->why);
            flow.downloadFailed(*this, kConnectionError, &DFControl::ErrorWhenDownload);
            co_return;
        }
        ui::Image* img = photos[size_t(photo)].get();
        puzzle::showPhoto(img, got->texture);
        if (img) img->gameObject().setActive(true);
    }
    flow.showLoading(false);
    // Authoring ends here: LoadEditStage has already placed the second photo's targets, and they
    // must stay put for dragging.
    if (!andPlaceSpots) co_return;
    df::LevelRow row;
    if (!readRow(flow.currentStage, row)) co_return;
    placeSpots(row.spots, true);
    // Alpha 0 with tappable on: the targets take taps but give nothing away.
    for (int photo = 0; photo < 2; ++photo)
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, true, 0);
    // Taps count only once both photos and their spots are in place: a tap
    // on a real difference before its spot exists would cost a life.
    for (int photo = 0; photo < 2 && !editorMode; ++photo) setPhotoTappable(photo, true);
    flow.levelReady();
}

// Fills targets in row order and stops at the shorter list, so surplus spots or targets are left
// alone. With firstPhotoToo false only the second photo's targets move.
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
    if (editorMode || !flow.playing()) return;
    // The first photo's target speaks for the pair, since both are switched off together below. A
    // second tap on either photo therefore returns here and cannot count the same difference
    // twice.
    if (sOrder < 0 || sOrder >= int(pSpot0.size()) || !spotTappable(0, sOrder)) return;
    // 1. Marked on both photos, and neither target counts again.
    setSpot(0, sOrder, false, 1);
    setSpot(1, sOrder, false, 1);
    // 2. Feedback and the markers.
    play(0);
    ++foundCount;
    updateMarkers();
    // 3. The third find solves the level.
    if (foundCount > 2) {
        // The photos stop taking taps before the half-second pause, otherwise a stray tap after
        // the last find would still count as a wrong one.
        setPhotoTappable(0, false);
        setPhotoTappable(1, false);
        flow.solved(*this, kSolvedPause, [this] { CheckCurrentStage(true); });
    }
}

void DFControl::WrongTap() {
    if (editorMode) return;
    play(1);
    flow.wrongMove();
}

// Help is sold only while a level is on screen with a difference left to
// find: during loading there is nothing to reveal and the coins would go
// for nothing.
void DFControl::ClickHelp() {
    flow.offerHelp(*this, priceOfHelping, foundCount < kSpotCount, &DFControl::ConfirmBuySolution);
}

void DFControl::ConfirmBuySolution(int buttonIndex) {
    // The condition is tested again because the answer comes later than the offer: a difference
    // may have been found, or the level solved, while the dialog was open.
    if (flow.payForHelp(buttonIndex, priceOfHelping, foundCount < kSpotCount)) MakeTheHelp();
}

void DFControl::MakeTheHelp() {
    // Reveals the first unfound difference in row order. Going through Spotted makes it count like
    // a tap: with target 0 found, help marks target 1, and as the third find it solves the level.
    for (int k = 0; k < int(pSpot0.size()); ++k) {
        if (spotTappable(0, k)) {
            Spotted(k);
            return;
        }
    }
}

void DFControl::ProgressToReset() { flow.offerReset(*this, &DFControl::ConfirmReplay); }

void DFControl::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

// Lives came back: the scene loads again when the game waits for them.
void DFControl::MakeResumeFromNoLife() { flow.resumeFromNoLife(); }

void DFControl::ErrorWhenDownload(int buttonIndex) {
    // Past this point the player wants another try, and the mode decides which loader runs, since
    // each one prepares the targets differently.
    if (!flow.retryAfterError(buttonIndex)) return;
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
    if (!editorMode || stageMaps.empty()) return;
    int n = 0;
    // An empty or unreadable number leaves n at 0, so level 0 is shown.
    if (ui::TextInput* in = eipNumber.get())
        if (auto v = puzzle::parseDecimal(in->text)) n = int(*v);
    // Kept inside the table: with 50 rows, 99 becomes 49 and -3 becomes 0. The early return on an
    // empty table keeps the upper bound from falling below 0.
    flow.currentStage = std::clamp(n, 0, int(stageMaps.size()) - 1);
    // The name is built from the number, not read from the row, so the photos of a level can be
    // loaded even when its row does not parse.
    theLevelName = filePrefix + std::to_string(flow.currentStage);
    for (int photo = 0; photo < 2; ++photo)
        for (int k = 0; k < int(spotsOf(photo).size()); ++k) setSpot(photo, k, false, 0);
    // Parsed directly and not through readRow, so a row that fails is not reported; the targets
    // then stay where they were.
    df::RowResult r = df::parseLevelRow(stageMaps[size_t(flow.currentStage)], flow.currentStage, kSpotCount);
    if (r.row) placeSpots(r.row->spots, false);
    // Visible for dragging, but switched off as buttons.
    for (int k = 0; k < int(pSpot1.size()); ++k) setSpot(1, k, false, 0.8f);
    flow.fetch(*this, loadPhotos(false));
}

// Copies place and size from the second photo's targets to the first's. Run it before
// ClickEditorNote, which reads the first photo's targets and would otherwise write the old places.
void DFControl::ClickEditorSync() {
    for (size_t k = 0; k < pSpot0.size() && k < pSpot1.size(); ++k) {
        GameObject* from = pSpot1[k].get();
        GameObject* to = pSpot0[k].get();
        if (!from || !to) continue;
        ui::RectTransform* f = ui::rectOf(from);
        ui::rectOf(to)->setPosition(f->anchoredPosition).setSize(f->size());
        setSpot(0, int(k), false, 0.8f);
    }
}

void DFControl::ClickEditorNote() {
    df::LevelRow row;
    row.name = filePrefix + std::to_string(flow.currentStage);
    for (auto& t : pSpot0) {
        GameObject* o = t.get();
        if (!o) continue;
        ui::RectTransform* r = ui::rectOf(o);
        // Spots are added in target order, which becomes their order in the row. On level 7, a
        // target at 10, 20 sized 30 by 40 is written as "10_20_com_30_40" after "DFC7_LVL_".
        row.spots.push_back({r->anchoredPosition, r->size()});
    }
    notedString = df::writeLevelRow(row);
    utility::setClipboard(notedString);
    MyUtils::debugOnEditor("notedString = " + notedString);
}

void DFControl::ClickEditorResize(float dw, float dh) {
    if (editorSelected < 0 || editorSelected >= int(pSpot1.size())) return;
    GameObject* o = pSpot1[size_t(editorSelected)].get();
    if (!o) return;
    ui::RectTransform* r = ui::rectOf(o);
    Vec2 s = r->size();
    // Neither side goes below 10: a width of 15 with dw -10 becomes 10, not 5. This also stays
    // clear of the parser's lower limit of 1.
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

// sOrder must be a valid index for that photo's list; an empty reference is skipped. Tapping and
// visibility are set separately, so a target can be live yet unseen, or marked yet dead.
void DFControl::setSpot(int photo, int sOrder, bool tappable, float alpha) {
    GameObject* t = spotsOf(photo)[size_t(sOrder)].get();
    if (!t) return;
    if (auto* b = t->get<ui::Button>()) b->interactable = tappable;
    if (auto* g = t->get<ui::CanvasGroup>()) g->alpha = alpha;
}

void DFControl::setPhotoTappable(int photo, bool on) {
    ui::Image* img = photos[size_t(photo)].get();
    if (!img) return;
    if (auto* b = img->gameObject().get<ui::Button>()) b->interactable = on;
}

void DFControl::updateMarkers() {
    // With foundCount 2, markers 0 and 1 show and the rest hide; with 0 all hide, which is how a
    // new level clears them.
    for (size_t i = 0; i < indicatorFound.size(); ++i)
        if (GameObject* m = indicatorFound[i].get()) m->setActive(int(i) < foundCount);
}

void DFControl::play(int clip) {
    audio::AudioSource* s = sound.get();
    // A missing source, an unknown number or a clip that did not load means silence, and the game
    // goes on.
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
