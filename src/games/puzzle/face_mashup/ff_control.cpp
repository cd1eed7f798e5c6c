/*
 * Runs a game in which the player names the two members whose photos were blended into one
 * picture. A level goes from the stage check to CallForNextLevel, which clears the board and
 * starts the download chain; the blend's arrival makes it playable, two picks enable the submit
 * button, and a right pair unlocks the Next button. The shared LevelFlow holds the state, lives,
 * wallet and progress, and its state decides which taps count. levelID names the level on screen
 * and tells a running download whether its photos are still wanted.
 */
#include "games/puzzle/face_mashup/ff_control.h"

#include "core/save/my_utils.h"
#include "games/puzzle/face_mashup/ff_lib.h"
#include "games/puzzle/frame/adverts.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/frame/photo_fetch.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {

using puzzle::LevelState;

namespace {
const puzzle::ErrorDialogText kConnectionError{
    "Cannot load the photo", "This game require internet connection. Please check it and try again!", "Try again",
    "Cancel"};
}  // namespace

void FF_Control::awake() {
    flow.listenForLives(*this, [this] { MakeResumeFromNoLife(); });
}

void FF_Control::start() {
    if (FlowerManager* w = flow.wallet.get()) w->CheckCollect();
    FF_Lib* l = lib.get();
    // The smaller number wins, so a totalLevel of 50 with 48 rows gives 48 levels and no stage
    // points past the list.
    const int total = l ? std::min(l->totalLevel, int(l->levels.size())) : 0;
    if (!flow.open(MyUtils::prKeyFacemash, total)) return;  // no lives: wait for them
    if (total == 0) {
        puzzle::reportBadRow("Face mash up", 0, "", "the level list is missing");
        return;
    }
    // With false the start card may come first; its button calls ClickStartGame, which passes true
    // and loads.
    CheckCurrentStage(false);
}

// Past the last level the no-more-level panel shows, whichever way the
// level was asked for (the start button included).
void FF_Control::CheckCurrentStage(bool andLoadNextLevel) {
    switch (flow.checkStage(andLoadNextLevel)) {
        case puzzle::LevelFlow::Next::Load: CallForNextLevel(flow.currentStage); return;
        case puzzle::LevelFlow::Next::Pregame:
            if (levelCaption) levelCaption->text = "LEVEL " + std::to_string(puzzle::levelLabel(flow.currentStage));
            return;
        case puzzle::LevelFlow::Next::NoMoreLevel: return;
    }
}

void FF_Control::ClickStartGame() { CheckCurrentStage(true); }

void FF_Control::CallForNextLevel(int level) {
    FF_Lib* l = lib.get();
    flow.currentStage = level;
    // The tests run left to right, so beginLevel is reached only for a level that has a row.
    if (!l || level < 0 || level >= int(l->levels.size()) || !flow.beginLevel()) return;
    auto ids = FF_Lib::split(l->levels[size_t(level)]);
    if (!ids) {
        flow.hidePanels();
        // beginLevel has already run by now, so the state is set back by hand; otherwise the flow
        // would stay in a level that has no photos coming.
        flow.state = LevelState::Hidden;
        puzzle::reportBadRow("Face mash up", level, l->levels[size_t(level)], "a level is two photo IDs joined by \"-\"");
        return;
    }
    // The whole row is also the blend's file name: a row "x-y" asks for x-y.jpg, then for the two
    // source photos x.jpg and y.jpg.
    levelID = l->levels[size_t(level)];
    mID1 = ids->photo1;
    mID2 = ids->photo2;
    // False until the blend arrives, so lives that come back in between do not resume an empty
    // board.
    aLevelReady = false;
    if (lvlText) lvlText->text = "Level " + std::to_string(puzzle::levelLabel(level));
    // Nothing of the level before stays in the frames.
    for (ui::Image* img : {photoFinal.get(), photo1.get(), photo2.get()})
        if (img) img->gameObject().setActive(false);
    resetPicks();
    // A lock bought in one level does not carry over to the next.
    setLock(0, false);
    setLock(1, false);
    flow.showPanel(flow.playArea.get());
    slideButtons(kButtonsWaiting);
    flow.fetch(*this, fetchPhotos(levelID, mID1, mID2));
}

// The blend, then each source photo behind its lock. The chain belongs to
// one level: a new level stops it, and a photo lands only in the level it
// was asked for.
Task FF_Control::fetchPhotos(std::string level, std::string first, std::string second) {
    // The three names are taken by value because the task outlives the call that started it, and
    // levelID and both photo IDs change when another level begins.
    flow.showLoading(true);
    const std::string files[3] = {level, first, second};
    // One file at a time, blend first, so play can begin while the source photos are still on
    // their way. A failure at any of the three ends the chain and opens the error dialog, even if
    // the blend is already showing.
    for (int k = 0; k < 3; ++k) {
        auto got = std::make_shared<puzzle::PhotoFetch>();
        co_await puzzle::fetchBucketPhoto(puzzle::bucketFolder("FaceMashup").child(files[k] + ".jpg"), got);
        if (!got->texture) {
            log::warn("Face mash up: " + got->why);
            flow.downloadFailed(*this, kConnectionError, &FF_Control::ErrorWhenDownload);
            co_return;
        }
        if (levelID != level) co_return;
        photoArrived(k, got->texture);
    }
}

void FF_Control::photoArrived(int k, const std::shared_ptr<render::Texture>& texture) {
    ui::Image* targets[3] = {photoFinal.get(), photo1.get(), photo2.get()};
    const std::string* names[3] = {&levelID, &mID1, &mID2};
    if (k < 0 || k > 2) return;
    // An image missing from the scene loses only its picture; the level still becomes ready below.
    if (ui::Image* img = targets[k]) {
        puzzle::showPhoto(img, texture);
        img->sprite->name = *names[k];
        img->gameObject().setActive(true);
    }
    // Only the blend starts play, and only while the level is still loading. The source photos
    // just fill their frames.
    if (k == 0 && flow.state == LevelState::Loading) {
        aLevelReady = true;
        flow.showLoading(false);
        flow.levelReady();
    }
}

void FF_Control::resetPicks() {
    // -1 stands for no pick, here and in OnPickChange, so 0 remains a valid roster index.
    pick1 = pick2 = -1;
    for (ui::Dropdown* d : {dropPick1.get(), dropPick2.get()}) {
        if (!d) continue;
        d->clearValue();
        d->interactable = true;
        if (ui::Text* t = d->captionText.get()) t->text = "pick one";
    }
    if (ui::Button* b = btSubmit.get()) {
        b->gameObject().setActive(true);
        b->interactable = false;
    }
    if (GameObject* n = btNext.get()) n->setActive(false);
}

void FF_Control::OnPickChange() {
    pick1 = dropPick1 ? dropPick1->value() : -1;
    pick2 = dropPick2 ? dropPick2->value() : -1;
    // After the first pick one value is still -1 and nothing moves; the second pick brings the
    // buttons in and enables submit.
    if (pick1 < 0 || pick2 < 0) return;
    slideButtons(kButtonsReady);
    if (ui::Button* b = btSubmit.get()) b->interactable = true;
}

void FF_Control::ClickSubmit() {
    FF_Lib* l = lib.get();
    // Each pick is used as an index into the roster, so the dropdown entries must be in the order
    // of mems.
    if (!l || !flow.playing() || pick1 < 0 || pick2 < 0 || pick1 >= int(l->mems.size()) ||
        pick2 >= int(l->mems.size()))
        return;
    const std::string a = FF_Lib::memberOf(mID1), b = FF_Lib::memberOf(mID2);
    const std::string& p = l->mems[size_t(pick1)];
    const std::string& q = l->mems[size_t(pick2)];
    // The order of the picks does not matter: for photos of A and B, both A, B and B, A are right,
    // while A, A fails. If both photos show the same member, that name must be picked twice.
    if ((a == p && b == q) || (a == q && b == p)) {
        puzzle::advertGate();
        play(1);
        flow.state = LevelState::Solved;
        // The level is recorded as solved here and not in ClickNext, so leaving before Next is
        // tapped does not lose it.
        flow.progress.solved(flow.currentStage);
        // A solved blend no longer counts as a level to bring back when lives return.
        aLevelReady = false;
        if (ui::Button* s = btSubmit.get()) s->gameObject().setActive(false);
        flow.showPanel(btNext.get());
        for (ui::Dropdown* d : {dropPick1.get(), dropPick2.get()})
            if (d) d->interactable = false;
        // Solving opens both locks without payment. A source photo still downloading appears when
        // it lands, since levelID has not changed.
        setLock(0, true);
        setLock(1, true);
        return;
    }
    play(0);
    flow.wrongMove();
    // wrongMove may have spent the last life, so the state is read after it. With lives left the
    // picks stay as they are, and the player can change just one and submit again.
    if (flow.state == LevelState::WaitingForLives) {
        if (GameObject* pa = flow.playArea.get()) pa->setActive(false);
        puzzle::advertGate();
    }
}

void FF_Control::ClickNext() {
    // The state test lets Next through only for a solved level, so a tap at another time cannot
    // skip one.
    if (flow.state == LevelState::Solved) CheckCurrentStage(true);
}

// An open lock is not sold again; a closed one opens when the wallet pays.
void FF_Control::ClickBuyHelp(int hID) {
    // The range test stands first because it guards the lockOpen lookup, and the open test comes
    // before payment so that nothing is charged twice.
    if (hID < 0 || hID > 1 || lockOpen[size_t(hID)]) return;
    if (flow.payForHelp(0, priceOfHelp, true)) setLock(hID, true);
}

// There is no range check here; callers must pass 0 or 1. The lock object covers its photo, so it
// is active while the lock is closed.
void FF_Control::setLock(int hID, bool open) {
    lockOpen[size_t(hID)] = open;
    if (GameObject* l = locks[size_t(hID)].get()) l->setActive(!open);
}

void FF_Control::slideButtons(Vec2 to) {
    GameObject* c = btnContainer.get();
    if (!c) return;
    ui::RectTransform* rt = ui::rectOf(c);
    // The slide still running is stopped first, or two tweens would pull the container to
    // different places. The new one starts from wherever the buttons are now.
    tween::kill(c);
    tween::to(c, kSlideSeconds, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->setPosition(v); }, to)
        .ease(tween::Ease::OutQuad);
}

void FF_Control::ProgressToReset() { flow.offerReset(*this, &FF_Control::ConfirmReplay); }

void FF_Control::ConfirmReplay(int buttonIndex) { flow.resetIfYes(buttonIndex); }

// Lives came back: the blend on screen comes back as it was; without one
// the level named by the progress loads.
void FF_Control::MakeResumeFromNoLife() {
    if (!flow.resumeShownLevel(aLevelReady)) CheckCurrentStage(true);
}

// "Try again" shows the start card, whose button loads the level again
// from the blend; "Cancel" goes home.
void FF_Control::ErrorWhenDownload(int buttonIndex) {
    if (!flow.retryAfterError(buttonIndex)) return;
    // The failure may have come from a source photo after the blend was ready, so the flag is
    // cleared to keep the old board from being resumed.
    aLevelReady = false;
    flow.hidePanels();
    CheckCurrentStage(false);
}

void FF_Control::ClickQuit() { MyUtils::toAScene("Home"); }

void FF_Control::play(int clip) {
    audio::AudioSource* s = sound.get();
    // A missing source, clip or index means silence, so the game plays on without sounds.
    if (!s || clip < 0 || clip >= int(clips.size()) || !clips[size_t(clip)]) return;
    s->playOneShot(clips[size_t(clip)]);
}

}  // namespace ostrel
