/*
 * Carries a stage from its table row to a verdict: LoadANewLevel parses the row, lays out the
 * covers and starts the photo download, showStagePhoto opens the tray, tags and covers report each
 * placement or removal back here, and ClickSubmit judges the set. Which tag lies where is recorded
 * on the covers, so allTagged and rightCount count afresh from them instead of keeping a tally.
 * Stage progress, lives, payment and the loading sign go through flow, while the tray, submit,
 * right and wrong panels are switched here.
 */
#include "games/puzzle/name_tag/ntg_control.h"

#include "core/save/my_utils.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "games/puzzle/name_tag/ntg_cover.h"
#include "games/puzzle/name_tag/ntg_item.h"
#include "platform/engine/log.h"
#include "platform/image/codec.h"
#include "platform/ui/rect_transform.h"
#include "platform/utility/dialogs.h"
#include "platform/utility/gallery.h"

namespace ostrel {

using puzzle::LevelState;

const std::string NTGControl::splitPuzzle = "_PZZ_";
const std::string NTGControl::splitCover = "_COVER_";
const std::string NTGControl::splitInfo = "_INF_";
const std::string NTGControl::splitRectFactor = "_RECT_";
const std::string NTGControl::splitNumber = "_";
const std::string NTGControl::nameOfCover = "COVER";

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Connection error", "This game require internet connection to load photo. Please check then try again",
    "Try again", "Quit"};
}  // namespace

void NTGControl::awake() {
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

void NTGControl::start() {
    for (auto& c : coverGroup)
        if (NTGCover* cover = c.get()) cover->gameObject().setName(nameOfCover);
    for (size_t i = 0; i < tagOBJs.size(); ++i)
        if (NTGItem* tag = tagOBJs[i].get()) {
            // The index in tagOBJs doubles as the member code. Covers keep it as myTaggedCode, and
            // OnRemoveTagged and MakeTheHelp index tagOBJs with it, so the list must stay in the
            // order of the codes used in the rows.
            tag->myCode = int(i);
            // Read before CheckCurrentStage can load a stage, because BackToTray moves the tag to
            // whatever is stored here.
            tag->myOriPosstion = ui::rectOf(&tag->gameObject())->anchoredPosition;
        }
    if (!flow.open(MyUtils::prKeyNameTag, int(puzzleMap.size()))) return;
    if (puzzleMap.empty()) {
        puzzle::reportBadRow("Name Tag", 0, "", "the level table is missing");
        return;
    }
    CheckCurrentStage(false);
}

// Reads the progress again, so after the last stage nothing reads past the
// table: the no-more-level panel shows instead.
void NTGControl::CheckCurrentStage(bool andLoadNextLevel) {
    // A finished table needs nothing more here, Load goes straight to the board, and Pregame only
    // refreshes the caption.
    switch (flow.checkStage(andLoadNextLevel)) {
        case puzzle::LevelFlow::Next::NoMoreLevel: return;
        case puzzle::LevelFlow::Next::Load: LoadANewLevel(); return;
        case puzzle::LevelFlow::Next::Pregame:
            if (ui::Text* t = levelCaption.get()) t->text = "STAGE " + std::to_string(puzzle::levelLabel(flow.currentStage));
            return;
    }
}

void NTGControl::LoadANewLevel() {
    if (!flow.beginLevel()) return;
    const int n = flow.currentStage;
    // The whole row is parsed before any panel or cover changes, so a bad row cannot leave a
    // half-built board. Passing the cover count as the limit guarantees a slot for each cover of
    // an accepted row.
    ntg::RowResult r = ntg::parseStageRow(puzzleMap[size_t(n)], int(coverGroup.size()));
    if (!r.row) {
        flow.hidePanels();
        flow.state = LevelState::Hidden;
        puzzle::reportBadRow("Name Tag", n, puzzleMap[size_t(n)], r.why);
        return;
    }
    // 1. The play panel alone, its stage caption.
    for (GameObject* p : {correctCTN.get(), failCTN.get(), confirmCTN.get(), quizCTN.get(), helpCTN.get()})
        show(p, false);
    if (ui::Text* t = lvText.get()) t->text = "STAGE " + std::to_string(puzzle::levelLabel(n));
    // 2. Every tag back in the tray, every cover idle.
    for (auto& t : tagOBJs)
        if (NTGItem* tag = t.get()) tag->BackToTray();
    // 3. The covers of the row; the others hidden.
    totalCovers = int(r.row->covers.size());
    for (size_t i = 0; i < coverGroup.size(); ++i) {
        NTGCover* c = coverGroup[i].get();
        if (!c) continue;
        // Unused covers are reset too, so no tag from the former stage stays recorded on them.
        // With a row of two covers and three in the scene, covers 0 and 1 are placed and cover 2
        // is hidden.
        c->ChangeMyStatus(0);
        bool used = int(i) < totalCovers;
        c->gameObject().setActive(used);
        if (!used) continue;
        const ntg::Cover& cv = r.row->covers[i];
        c->myMemberCode = cv.member;
        ui::rectOf(&c->gameObject())->setPosition(cv.position).setSize(cv.size);
    }
    // 4. The photo.
    if (ui::Image* p = thePhoto.get()) p->gameObject().setActive(false);
    // The old picture is hidden first so it does not show under the new covers while the download
    // runs.
    flow.fetch(*this, loadPhoto(r.row->photo));
}

// The file name is taken by value because the parsed row that held it is local to LoadANewLevel,
// which can return while this coroutine still waits.
Task NTGControl::loadPhoto(std::string file) {
    flow.showLoading(true);
    auto got = std::make_shared<puzzle::PhotoFetch>();
    co_await puzzle::fetchBucketPhoto(puzzle::bucketFolder("NameTag").child(file), got);
    // No texture means failure: the stage is not opened, and the dialog's answer goes to
    // ErrorWhenDownload.
    if (!got->texture) {
        log::warn("Name Tag: " + got->why);
        flow.downloadFailed(*this, kConnectionError, &NTGControl::ErrorWhenDownload);
        co_return;
    }
    showStagePhoto(got->texture);
}

void NTGControl::showStagePhoto(std::shared_ptr<render::Texture> photo) {
    // Kept beyond display because ClickSave and ClickShare read its pixels, and do nothing while
    // it is null.
    currentTexture = std::move(photo);
    if (ui::Image* p = thePhoto.get()) {
        puzzle::showPhoto(p, currentTexture);
        p->gameObject().setActive(true);
    }
    flow.showLoading(false);
    show(quizCTN.get(), true);
    show(helpCTN.get(), true);
    flow.levelReady();
}

// An empty reference among the used covers counts as untagged, and with no covers in play the
// answer is false, so an unloaded stage cannot be submitted.
bool NTGControl::allTagged() const {
    for (int i = 0; i < totalCovers && i < int(coverGroup.size()); ++i)
        if (!coverGroup[size_t(i)] || !coverGroup[size_t(i)]->imTagged) return false;
    return totalCovers > 0;
}

// Compares cover by cover: if the covers hide members 2 and 5 and carry tags 2 and 4, the result
// is 1.
int NTGControl::rightCount() const {
    int right = 0;
    for (int i = 0; i < totalCovers && i < int(coverGroup.size()); ++i)
        if (const NTGCover* c = coverGroup[size_t(i)].get(); c && c->imTagged && c->myTaggedCode == c->myMemberCode)
            ++right;
    return right;
}

// Reached from a drop and from MakeTheHelp. Each placement makes the sound, but the panels change
// only once the last used cover is tagged.
void NTGControl::OnMoreTagged() {
    play(0);
    if (!allTagged()) return;
    show(quizCTN.get(), false);
    show(confirmCTN.get(), true);
    // Shown separately from its panel because ClickSubmit hides both.
    show(submitBTN.get(), true);
    show(helpCTN.get(), false);
}

// NTGCover::TapOnMe has already cleared the cover, so only the tag and the panels are left to do.
// One cover is now empty, hence the tray replaces the submit panel.
void NTGControl::OnRemoveTagged(int rID) {
    if (rID >= 0 && rID < int(tagOBJs.size()))
        if (NTGItem* tag = tagOBJs[size_t(rID)].get()) tag->BackToTray();
    show(confirmCTN.get(), false);
    show(quizCTN.get(), true);
}

void NTGControl::ClickSubmit() {
    if (!flow.playing() || !allTagged()) return;
    show(submitBTN.get(), false);
    show(confirmCTN.get(), false);
    const int right = rightCount();
    if (right < totalCovers) {
        if (ui::Text* t = wrongInfo.get()) t->text = "CORRECT: " + std::to_string(right) + " / " + std::to_string(totalCovers);
        show(failCTN.get(), true);
        play(2);
        flow.wrongMove();
        // Checked after wrongMove, which may have changed the state, and after the fail panel was
        // shown, so that hiding the panels comes last.
        if (flow.state == LevelState::WaitingForLives) flow.hidePanels();
    } else {
        for (auto& c : coverGroup)
            if (NTGCover* cover = c.get()) cover->gameObject().setActive(false);
        show(correctCTN.get(), true);
        play(1);
        flow.progress.solved(flow.currentStage);
        // solved needs the index of the finished stage, so the step comes after it. Saving and
        // sharing happen later still: after stage index 0, photoName gives "Ostrel Name Tag 1".
        ++flow.currentStage;
        flow.state = LevelState::Solved;
    }
    puzzle::advertGate();
}

void NTGControl::ClickHelp() {
    // Help is worth offering while any used cover lacks its right tag, so a full but wrong set
    // still qualifies.
    flow.offerHelp(*this, priceOfHelping, rightCount() < totalCovers, &NTGControl::ConfirmBuySolution);
}

void NTGControl::ConfirmBuySolution(int buttonIndex) {
    // The count is taken again when the answer arrives instead of being carried over from the
    // offer.
    if (flow.payForHelp(buttonIndex, priceOfHelping, rightCount() < totalCovers)) MakeTheHelp();
}

// The first cover, in row order, without its own member's tag gets it. A
// wrong tag on it goes back to the tray; the right tag leaves whichever
// cover it lay on first, so no tag ever sits on two covers.
void NTGControl::MakeTheHelp() {
    for (int i = 0; i < totalCovers && i < int(coverGroup.size()); ++i) {
        NTGCover* c = coverGroup[size_t(i)].get();
        if (!c || (c->imTagged && c->myTaggedCode == c->myMemberCode)) continue;
        const int code = c->myMemberCode;
        // TapOnMe rather than ChangeMyStatus, because it also sends the wrong tag back to the tray
        // through OnRemoveTagged.
        if (c->imTagged) c->TapOnMe();
        // If the covers hide 1 and 4 and tag 1 lies on the second, it is lifted from there and the
        // second cover ends up empty.
        for (auto& other : coverGroup)
            if (NTGCover* o = other.get(); o && o != c && o->imTagged && o->myTaggedCode == code) o->ChangeMyStatus(0);
        if (code >= 0 && code < int(tagOBJs.size()))
            if (NTGItem* tag = tagOBJs[size_t(code)].get()) {
                // Leaves the tag as a drop would: hidden and no longer placeable.
                tag->imActivated = false;
                tag->gameObject().setActive(false);
            }
        c->ChangeMyStatus(2, code);
        // A cover emptied by the move shows the tray again.
        if (!allTagged()) {
            show(confirmCTN.get(), false);
            show(quizCTN.get(), true);
        }
        OnMoreTagged();
        // One payment places one tag, so the search stops at the first cover it served.
        return;
    }
}

std::string NTGControl::photoName() const { return "Ostrel Name Tag " + std::to_string(flow.currentStage); }

void NTGControl::ClickSave() {
    if (!currentTexture) return;
    lastSaveName = photoName();
    if (utility::saveToGallery(currentTexture->pixels(), lastSaveName))
        utility::Dialogs::alert("Successful", "Saved in your gallery");
    else
        utility::Dialogs::alert("Error", "Got error when saving photo. Please try again");
}

void NTGControl::ClickShare() {
    if (!currentTexture) return;
    lastSaveName = photoName();
    utility::shareImage(image::encodeJpeg(currentTexture->pixels(), 90), lastSaveName, "From Ostrel with love");
}

void NTGControl::ProgressToReset() { flow.offerReset(*this, &NTGControl::ConfirmReplay); }

void NTGControl::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

void NTGControl::MakeResumeFromNoLife() { flow.resumeFromNoLife(); }

void NTGControl::ErrorWhenDownload(int buttonIndex) {
    // A retry starts over from the row, which also resets the tags and covers.
    if (flow.retryAfterError(buttonIndex)) LoadANewLevel();
}

// Accepts null, so callers can pass an unset scene reference straight from get().
void NTGControl::show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void NTGControl::play(int clip) {
    audio::AudioSource* s = sound.get();
    // A missing source, an index outside the list or an empty clip slot just means no sound.
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
